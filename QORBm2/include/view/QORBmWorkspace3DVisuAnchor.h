#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORBmWorkspace3DVisuAnchor);
ZUV_FORWARD(QORIBmWorkspace);

/// Stands for a workspace in the host's 3D view.
class QORBM2_EXPORT QORBmWorkspace3DVisuAnchor final : public virtual ZUVBaseUnknown {
public:
    /// The handle must not be empty.
    explicit QORBmWorkspace3DVisuAnchor(const QORIBmWorkspace_var& workspace);

    /// Follows the workspace into its new state, and lets go of it when it is deleted.
    HRESULT PropagateComponentState(ComponentState from, ComponentState to);

private:
    QORIBmWorkspace_var _hWorkspace;
};
