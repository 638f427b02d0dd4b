#pragma once

// The interfaces of containers. Every container answers `ZUVIContainer` and `ZUVILinkableObject`; a feature container
// also `ZUVInit`, `ZUVICbiNavContainer` and `ZUVICatalogManager`.

#include <string>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/feature/model/LifeCycleObject.h"

ZUV_DECLARE_INTERFACE(ZUVIContainer);

/// A named part of a document.
class ZUVIContainer : public virtual ZUVBaseUnknown {
public:
    /// The live members that answer the interface, or are a kind of the type, of that name; in creation order.
    virtual ZUVListValZUVBaseUnknown_var ListMembers(std::string_view name) = 0;
    /// The same, into a list whose content is replaced; answers their number.
    virtual int ListMembersHere(std::string_view name, ZUVListValZUVBaseUnknown_var& members) = 0;
};

/// The listing of a container that has no members of its own.
class ZUV_HOST_EXPORT ZUVOmcQ9ContainerAdapter : public virtual ZUVIContainer {
public:
    /// A new list, filled by `ListMembersHere`.
    ZUVListValZUVBaseUnknown_var ListMembers(std::string_view name) override;
    int ListMembersHere(std::string_view name, ZUVListValZUVBaseUnknown_var& members) override;
};

/// The base of the extension that gives a container its members.
class ZUV_HOST_EXPORT ZUVContainerAdhesion : public ZUVOmcQ9ContainerAdapter, public virtual LifeCycleObject {
public:
    /// Removes the container from its document.
    void remove(int closeContext = 0) override;
};

ZUV_DECLARE_INTERFACE(ZUVInit);

/// Called on a container once it has been created or loaded.
class ZUVInit : public virtual ZUVBaseUnknown {
public:
    virtual void Init(bool isLoaded) = 0;
    virtual ZUVIContainer_var GetRootContainer() = 0;
};

ZUV_DECLARE_INTERFACE(ZUVINewStream);

/// A container that stores bytes of its own in its document.
class ZUVINewStream : public virtual ZUVBaseUnknown {
public:
    /// Appends the bytes to be stored, and says whether they differ from those stored last.
    virtual HRESULT WriteStream(std::string& stream, bool& isModified) = 0;
    /// Called after a load, before `ZUVInit::Init`.
    virtual HRESULT OnStreamLoaded() = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICatalogManager);

/// Opens feature catalogs for a container.
class ZUVICatalogManager : public virtual ZUVBaseUnknown {
public:
    /// Makes the catalog's types known to the dictionary. S_FALSE, and no harm, when there is no such catalog.
    virtual HRESULT OpenCatalog(std::string_view catalogName) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICbiRootSet);

/// Answered by the features whose type derives from "ZUVCbiRootSet".
class ZUVICbiRootSet : public virtual ZUVBaseUnknown {};

ZUV_DECLARE_INTERFACE(ZUVICbiSpecializedFactory);

/// Makes the root sets of one application's containers.
class ZUVICbiSpecializedFactory : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var& rootSet) = 0;
    /// An application may answer E_NOTIMPL.
    virtual HRESULT Reserved() = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICbiNavContainer);

/// Leads from a feature container to its root set.
class ZUVICbiNavContainer : public virtual ZUVBaseUnknown {
public:
    /// The newest live root set; E_FAIL and an empty handle when there is none.
    virtual HRESULT GetRootSet(ZUVICbiRootSet_var& rootSet) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICbiDelegate);

/// How a root set names its container's workspace and delegates.
class ZUVICbiDelegate : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetCCPDelegateIID(IID& iid) = 0;
    /// The identifier of an interface of the container that extends `ZUVICbiInitDelegate`.
    virtual HRESULT GetInitDelegateIID(IID& iid) = 0;
    virtual HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace) = 0;
    virtual HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICbiInitDelegate);

/// The base of the interfaces that initialise a feature container, once, after it was loaded.
class ZUVICbiInitDelegate : public virtual ZUVBaseUnknown {
public:
    virtual void Init() = 0;
};

/// Says that the containers of a late type are stored in the native format, which is the only one that the host has.
/// S_FALSE when the late type is no container type.
ZUV_HOST_EXPORT HRESULT SpecBindNativeFormat(std::string_view lateType);
