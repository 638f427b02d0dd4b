#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmWorkspace);

ZUV_DECLARE_INTERFACE(QORIBmRecoveryTools);

/// The host's repair of damaged workspaces, driven by the recovery patterns found under a path.
class QORBM2_EXPORT QORIBmRecoveryTools : public virtual ZUVBaseUnknown {
public:
    /// Appends the names of the patterns.
    virtual HRESULT ListRecoveryPatterns(const ZUVUnicodeString& path, ZUVListValZUVUnicodeString& names) = 0;
    /// S_OK when a pattern would change the workspace, S_FALSE when none would.
    virtual HRESULT MatchRecoveryPatterns(const QORIBmWorkspace_var& workspace, const ZUVUnicodeString& path) = 0;
    virtual HRESULT ApplyRecoveryPatterns(const QORIBmWorkspace_var& workspace, const ZUVUnicodeString& path) = 0;
};

/// Holds the host's component "QORBmRecoveryToolsImpl".
class QORBM2_EXPORT QORBmRecoveryTools {
public:
    QORBmRecoveryTools() = delete;

    /// Borrowed. Null for the whole process when the host had no such component at the first call.
    static QORIBmRecoveryTools* Get();
};
