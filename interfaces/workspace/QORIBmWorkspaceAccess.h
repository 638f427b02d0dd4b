#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmWorkspace);

ZUV_DECLARE_INTERFACE(QORIBmWorkspaceAccess);
/// The way from a representation to its workspace, be it the engine's or one of the older behaviour model.
class QORIBmWorkspaceAccess : public virtual ZUVBaseUnknown {
public:
    /// S_OK when the workspace was created now, for that init class; S_FALSE when it existed.
    virtual HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmWorkspace_var& workspace) = 0;
    /// S_FALSE when there is none.
    virtual HRESULT FindWorkspace(QORIBmWorkspace_var& workspace) = 0;
    /// The init class stored in the workspace; without one, the older model's answer.
    virtual HRESULT GetWorkspaceInitClass(ZUVString& initClass) = 0;
    /// Always answered by the older model.
    virtual HRESULT QueryWorkspaceRep(ZUVBaseUnknown_var& workspaceRep) = 0;
};
