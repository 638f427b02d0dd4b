#pragma once

// The objects of the product structure. Applications see them through their interfaces; the classes are for the host.
// `ZUVProductStructure` makes, finds and removes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVObject.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/plm/ZUVPLMNavigation.h"

struct ZUVFileError;
ZUV_FORWARD(ZUVPLMComponent);
ZUV_FORWARD(ZUVPLMReference);
ZUV_FORWARD(ZUVPLMInstance);
ZUV_FORWARD(ZUVPLMRepReference);
ZUV_FORWARD(ZUVPLMRepInstance);

/// Numbers the components of a structure in creation order, for good.
using ZUVPLMSerial = std::uint64_t;

/// What every component is made with.
struct ZUVPLMIdentity {
    ZUVPLMSerial serial = 0;
    ZUVUnicodeString name;
    ZUVUnicodeString title;  ///< The alias, which begins as the name.
};

/// The base of the four kinds of component.
class ZUV_HOST_EXPORT ZUVPLMComponent : public ZUVObject,
                                        public virtual ZUVIPLMComponent,
                                        public virtual ZUVIVbrObject,
                                        public virtual ZUVIAlias,
                                        public virtual ZUVILinkableObject {
public:
    const ZUVPLMIdentity& GetIdentity() const { return _identity; }
    /// The text that links, documents and file names know the component by.
    ZUVString GetIdentifier() const;

    ZUVPLMID GetPLMID() const override;
    std::optional<ZUVUnicodeString> GetValue(std::string_view attribute) const override;
    ZUVListValZUVUnicodeString ListIdentifyingAttributes() const override;
    bool SupportsType(std::string_view knowledgeType) const override { return IsAKindOf(knowledgeType); }
    void SetAlias(const ZUVUnicodeString& alias) override;
    ZUVUnicodeString GetAlias() override { return _identity.title; }

    ZUVDocument_var GetDocument() override { return nullptr; }
    ZUVIContainer_var GetStorageContainer() override { return nullptr; }
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) override;

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

protected:
    ZUVPLMComponent(std::string_view lateType, ZUVPLMIdentity identity);

private:
    ZUVPLMIdentity _identity;
};

/// A product, a library or a simulation.
class ZUV_HOST_EXPORT ZUVPLMReference final : public ZUVPLMComponent, public virtual ZUVIPLMNavReference {
public:
    enum class Kind { Product, Library, Simulation };
    /// The resource code of the products that are worked on, and are no resources.
    static constexpr int kManufacturedProductCode = 20;

    ZUVPLMReference(ZUVPLMIdentity identity, Kind kind, int resourceCode, ZUVPLMReference_var simulatedProduct);

    Kind GetKind() const { return _kind; }
    /// The kind of resource that a product is; the manufacturing services give the codes their meaning.
    int GetResourceCode() const { return _resourceCode; }
    void SetResourceCode(int code);
    /// What a simulation simulates, if anything.
    const ZUVPLMReference_var& GetSimulatedProduct() const { return _simulatedProduct; }
    std::vector<ZUVPLMRepReference_var> ListRepresentations() const;
    /// Whether `other` is this reference or lies somewhere in it.
    bool Contains(const ZUVPLMReference& other) const;

    /// Tells the listeners that the reference has changed, and again whenever the change is undone or redone.
    void AnnounceChange();
    /// The same for a change that is no part of the history.
    void SendChangeEvent();

    ZUVList<ZUVIPLMNavInstance_var> ListChildren() const override;
    ZUVList<ZUVIPLMNavInstance_var> ListInstances() const override;
    ZUVList<ZUVIPLMNavRepInstance_var> ListRepInstances() const override;
    bool SupportsType(std::string_view knowledgeType) const override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    friend class ZUVPLMInstance;
    friend class ZUVPLMRepInstance;

    Kind _kind;
    int _resourceCode;
    ZUVPLMReference_var _simulatedProduct;
    // Each instance enters these lists when it is made and leaves them when it is gone for good.
    std::vector<ZUVPLMInstance*> _children;
    std::vector<ZUVPLMInstance*> _uses;
    std::vector<ZUVPLMRepInstance*> _repInstances;
};

/// The use of one product in another.
class ZUV_HOST_EXPORT ZUVPLMInstance final : public ZUVPLMComponent, public virtual ZUVIPLMNavInstance {
public:
    ZUVPLMInstance(ZUVPLMIdentity identity, ZUVPLMReference_var father, ZUVPLMReference_var reference);

    ZUVIPLMNavReference_var GetFather() const override { return _father; }
    ZUVIPLMNavReference_var GetReference() const override { return _reference; }
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    ZUVPLMReference_var _father;
    ZUVPLMReference_var _reference;
};

/// What a representation is for.
struct ZUVPLMRepRole {
    static constexpr std::string_view kBehaviorDiscipline = "Behavior";
    static constexpr std::string_view kLogicalUsage = "Logical";
    static constexpr std::string_view kReviewDiscipline = "Review";

    ZUVUnicodeString discipline;
    ZUVUnicodeString usage;
    /// For a contextual representation, the instances that lead from its reference to the occurrence it describes.
    std::vector<ZUVPLMSerial> contextPath = {};

    friend bool operator==(const ZUVPLMRepRole&, const ZUVPLMRepRole&) = default;
};

/// A representation: a document while it is loaded, and that document's text while it is not.
class ZUV_HOST_EXPORT ZUVPLMRepReference final : public ZUVPLMComponent,
                                                 public virtual ZUVIPLMNavRepReference,
                                                 public virtual ZUVIPsiRepresentationReference,
                                                 public virtual ZUVIOmbRelationSource {
public:
    /// It has no content until `CreateStorage` or `SetStoredText` gives it one.
    ZUVPLMRepReference(ZUVPLMIdentity identity, ZUVPLMReference_var owner, ZUVPLMRepRole role);

    /// The representation that stores an object, or the object itself when it is one.
    static ZUVPLMRepReference_var Of(const ZUVBaseUnknown_var& object);

    const ZUVPLMReference_var& GetOwner() const { return _owner; }
    const ZUVPLMRepRole& GetRole() const { return _role; }
    /// Empty once it is gone for good.
    ZUVPLMRepInstance_var GetInstance() const;
    bool IsContextual() const { return !_role.contextPath.empty(); }
    /// The occurrence that a contextual representation describes; empty when an instance on the way is removed.
    ZUVIPLMNavOccurrence_var FindContextOccurrence() const;

    /// Empty while the representation is not loaded.
    const ZUVDocument_var& GetStorage() const { return _storage; }
    void CreateStorage();
    /// The text of the content as it is now, loaded or not.
    HRESULT GetStoredText(std::string& text) const;
    /// Gives a representation that is not loaded the content of a file.
    void SetStoredText(ZUVUnicodeString fileName, std::string text);
    /// Restores the document and lets the applications initialise it. S_FALSE when it is loaded already.
    HRESULT Load(ZUVFileError& error);
    /// S_FALSE when it is not loaded; E_ACCESSDENIED inside a transaction.
    HRESULT Unload();

    ZUVList<ZUVIPLMNavRepInstance_var> ListInstances() const override;
    ZUVListPtrZUVIPLMComponent ListPLMComponents() const override;
    /// Has the representation report relations to a resource instance ("WUN_RepToResourceInstance") with these
    /// answers to a status request, in this order, in place of the one that a contextual representation reports of
    /// itself. Each leads through the instances of the context path, as that one does.
    void SetResourceRelations(std::vector<ZUVRelationStatusAnswer> statuses);
    ZUVOmbRelationsSnapshot ListOwnRelations(std::string_view name) override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    friend class ZUVPLMRepInstance;

    ZUVPLMReference_var _owner;
    ZUVPLMRepRole _role;
    ZUVPLMRepInstance* _instance = nullptr;
    ZUVDocument_var _storage;
    ZUVUnicodeString _fileName;
    std::string _storedText;
    std::optional<std::vector<ZUVRelationStatusAnswer>> _resourceRelations;
};

/// The attachment of a representation to its owner.
class ZUV_HOST_EXPORT ZUVPLMRepInstance final : public ZUVPLMComponent, public virtual ZUVIPLMNavRepInstance {
public:
    ZUVPLMRepInstance(ZUVPLMIdentity identity, ZUVPLMRepReference_var representation);

    const ZUVPLMRepReference_var& GetRepresentation() const { return _representation; }

    ZUVIPLMNavReference_var GetFather() const override { return _representation->GetOwner(); }
    ZUVIPLMNavRepReference_var GetReference() const override { return _representation; }
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    ZUVPLMRepReference_var _representation;
};

ZUV_DECLARE_INTERFACE(ZUVIPLMRepContent);
/// Answered by a kind of representation that has more to do after a load than its document does.
class ZUVIPLMRepContent : public virtual ZUVBaseUnknown {
public:
    virtual void AfterLoad() = 0;
};

/// The late types that applications extend.
namespace ZUVPLMLateType {
inline constexpr std::string_view kProduct = "PCCMemKZDReference";
inline constexpr std::string_view kLibrary = "PCCMemZUVSysBehaviorLibReference";
inline constexpr std::string_view kSimulation = "PCCMemSIMObjSimulationReference";
inline constexpr std::string_view kInstance = "PCCMemKZDInstance";
inline constexpr std::string_view kOccurrence = "KZDOccurrence";
inline constexpr std::string_view kProductRep = "PCCMemKZDRepReference";
inline constexpr std::string_view kReviewRep = "PCCMemDMUValidationReviewRepReference";
inline constexpr std::string_view kLibraryRep = "PCCMemZUVSysBehaviorLibRepReference";
inline constexpr std::string_view kSimulationRep = "PCCMemSIMObjSimulationQ9RepReferenceGeneric";
}  // namespace ZUVPLMLateType
