#pragma once

#include "core/workspace/QORIBmeWorkspace.h"

ZUV_DECLARE_INTERFACE(QORIBmeWorkspaceAccess, "{670319AB-C57B-4939-A497-9015CA5E74A0}");
/// The way from a representation or a simulation manager to the engine's workspace in its storage, which it loads.
class QORIBmeWorkspaceAccess : public virtual ZUVBaseUnknown {
public:
    /// S_OK when the workspace was created now; S_FALSE when it existed.
    virtual HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) = 0;
    /// S_FALSE when there is none.
    virtual HRESULT FindWorkspace(QORIBmeWorkspace_var& workspace) = 0;
    /// Creates a workspace without looking for an existing one.
    virtual HRESULT CreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) = 0;

    /// The init class stored in the workspace; S_FALSE when there is no workspace.
    HRESULT GetWorkspaceInitClass(ZUVString& initClass) {
        QORIBmeWorkspace_var workspace;
        RETURN_IF_FAILED(FindWorkspace(workspace));
        return workspace ? workspace->GetInitClass(initClass) : S_FALSE;
    }
};
