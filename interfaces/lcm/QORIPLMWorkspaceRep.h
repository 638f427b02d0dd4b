#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIPLMWorkspaceRep);
/// The workspace that the older behaviour model keeps in a representation. While that model is not installed, nothing
/// is found (S_FALSE) and nothing can be made (E_NOTIMPL).
class QORIPLMWorkspaceRep : public virtual ZUVBaseUnknown {
public:
    /// S_OK when the workspace was made now, S_FALSE when it existed.
    virtual HRESULT FindOrCreateWorkspace(const ZUVString& initClass, ZUVBaseUnknown_var& workspace) = 0;
    virtual HRESULT FindWorkspace(ZUVBaseUnknown_var& workspace) = 0;
    virtual HRESULT GetWorkspaceInitClass(ZUVString& initClass) = 0;
    /// The representation that holds the older model's workspace.
    virtual HRESULT QueryWorkspaceRep(ZUVBaseUnknown_var& representation) = 0;
};
