#pragma once

// The implementation objects of containers.

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVObject.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/storage/ZUVIContainer.h"

ZUV_FORWARD(ZUVContainer);
ZUV_FORWARD(ZUVFeatCont);
ZUV_FORWARD(ZUVFeature);

/// A container whose members, if any, an extension of its late type lists.
class ZUV_HOST_EXPORT ZUVContainer : public ZUVObject, public ZUVILinkableObject {
public:
    /// Use `Make`.
    ZUVContainer(ZUVDocument& document, std::string_view name, std::string_view lateType, std::string_view superType);

    /// A container of the class that the types call for; empty when they are no container types or do not fit.
    static ZUVContainer_var Make(ZUVDocument& document, std::string_view name, std::string_view lateType,
                                 std::string_view superType);
    /// Enters the late type in the dictionary, once the container is there to stay.
    void DefineLateType() const;

    ZUVDocument& Document() const;
    const ZUVString& GetName() const { return _name; }
    const ZUVString& GetSuperType() const { return _superType; }
    /// The live features, in creation order.
    virtual std::vector<ZUVFeature_var> ListFeatures() const;
    /// Removes the container with its features.
    void Remove();

    /// The member of that identifier, which may be a removed one.
    ZUVBaseUnknown_var FindLinkable(const ZUVString& identifier);
    void AddLinkable(const ZUVILinkableObject_var& member);
    void ForgetMissingLinkables() { _listedVersion.reset(); }

    ZUVDocument_var GetDocument() override { return _document; }
    /// E_NOTIMPL: links lead into containers, never to them.
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>&) override { return E_NOTIMPL; }
    ZUVIContainer_var GetStorageContainer() override { return this; }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    ZUVDocument_var _document;
    ZUVString _name;
    ZUVString _superType;
    std::unordered_map<ZUVString, ZUVBaseUnknown_var> _linkables;
    std::optional<std::uint64_t> _listedVersion;  ///< Of the document, when the members were last asked for.
};

/// A container of features, which it keeps alive until they are deleted.
class ZUV_HOST_EXPORT ZUVFeatCont final : public ZUVContainer,
                                          public ZUVOmcQ9ContainerAdapter,
                                          public ZUVInit,
                                          public ZUVICbiNavContainer,
                                          public ZUVICatalogManager {
public:
    using ZUVContainer::ZUVContainer;

    void AddMember(const ZUVFeature_var& feature);
    void OnMemberDeleted(const ZUVFeature& feature);

    std::vector<ZUVFeature_var> ListFeatures() const override;
    int ListMembersHere(std::string_view name, ZUVListValZUVBaseUnknown_var& members) override;
    /// After a load, runs the init delegate that the root set names.
    void Init(bool isLoaded) override;
    ZUVIContainer_var GetRootContainer() override { return nullptr; }
    HRESULT GetRootSet(ZUVICbiRootSet_var& rootSet) override;
    HRESULT OpenCatalog(std::string_view catalogName) override;

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    std::vector<ZUVFeature_var> _members;  ///< Deleted ones stay until they are the greater part.
    std::size_t _deletedCount = 0;
    std::vector<ZUVFeature*> _rootSets;
};
