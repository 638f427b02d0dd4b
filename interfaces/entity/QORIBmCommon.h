#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

/// What every object of a behaviour model answers, workspaces included.
ZUV_DECLARE_INTERFACE(QORIBmCommon);
class QORIBmCommon : public virtual ZUVBaseUnknown {
public:
    /// False once the object was removed or its document closed.
    virtual bool IsAlive() = 0;
    /// The owning workspace, borrowed; null when there is none.
    virtual ZUVBaseUnknown* GetWorkspace() = 0;
    /// The interface of the nearest ancestor that answers it, counted; S_FALSE when none does.
    virtual HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) = 0;
    /// As QueryInterfaceOnParents, asking the object itself first.
    virtual HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) = 0;
    /// Whether the object, or anything below it, has an error.
    virtual HRESULT IsInError(bool& inError) = 0;
    /// Whether the object, or anything below it, has an error or a warning.
    virtual HRESULT IsInErrorOrWarning(bool& inErrorOrWarning) = 0;
    /// The level of the reported problem; the message is written only when there is one.
    virtual HRESULT GetErrorStatus(QORBmErrorLevel& level, ZUVUnicodeString& message) = 0;
    /// The persistent identifier; empty with S_FALSE for a workspace.
    virtual HRESULT GetRoidString(ZUVString& roid) = 0;
};
