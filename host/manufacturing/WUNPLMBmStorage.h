#pragma once

// Where workspaces are stored.

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(WUNIPLMBmWorkspaceStorageAbstraction);
/// The containers of a representation. A simulation manager answers for its representation.
class WUNIPLMBmWorkspaceStorageAbstraction : public virtual ZUVBaseUnknown {
public:
    /// Tells whether the containers are in memory, after loading them when `load` is set.
    virtual HRESULT LoadStorage(bool load, bool& loaded) = 0;
    /// Fails when the storage is not loaded or the name is taken.
    virtual HRESULT CreateContainer(const ZUVUnicodeString& name, const ZUVUnicodeString& lateType,
                                    const ZUVUnicodeString& superType, ZUVBaseUnknown_var& container) = 0;
    /// S_FALSE and nothing when there is no such container in memory.
    virtual HRESULT FindContainer(const ZUVUnicodeString& name, ZUVBaseUnknown_var& container) = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMBmWorkspaceSearch);
/// Answered by feature containers.
class WUNIPLMBmWorkspaceSearch : public virtual ZUVBaseUnknown {
public:
    /// The container's workspace, in constant time; S_FALSE and nothing when it has none that answers `iid`.
    virtual HRESULT FindWorkspace(ZUVBaseUnknown_var& workspace, const IID& iid) = 0;
};
