#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"
#include "host/plm/ZUVPLMID.h"

/// The workspaces of the session. Each operation adds to its set, in the order of the session's components.
class QORBM2_EXPORT QORBmSessionServices {
public:
    /// Whose workspaces are wanted. Any other value stands for `All`.
    enum class WorkspaceFilter { OlderModel = 0, Engine = 1, All = 2 };

    /// The workspaces.
    static HRESULT FindLoadedWorkspaces(ZUVOmxOrderedOSet<ZUVBaseUnknown_var>& workspaces, WorkspaceFilter filter);
    /// The representations that store them.
    static HRESULT FindLoadedRepresentationsWithWorkspace(ZUVOmxOrderedOSet<ZUVBaseUnknown_var>& representations,
                                                          WorkspaceFilter filter);
    /// The identifiers of those representations.
    static HRESULT FindLoadedRepresentationsWithWorkspace(ZUVOmxOrderedOSet<ZUVPLMID>& identifiers,
                                                          WorkspaceFilter filter);
};
