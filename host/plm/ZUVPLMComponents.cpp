/*
 * Implements the components of the product structure and keeps the links between them. Instances
 * hold their references by handle and enter themselves in the references' lists as plain pointers,
 * which they take out again when they are deleted; until then a removed component stays listed and
 * is filtered out on reading. Edits to aliases and resource codes go into the undo history as
 * actions that reverse themselves. A representation switches between a document and its text
 * through Load and Unload, and both report the change through the root occurrence of its owner.
 */
#include "host/plm/ZUVPLMComponents.h"

#include <cstdio>
#include <functional>
#include <unordered_set>

#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVDocumentFormat.h"
#include "host/feature/undo/ZUVHistory.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/plm/ZUVPLMModelerEvents.h"
#include "host/plm/ZUVProductStructure.h"

ZUV_COMPONENT(ZUVPLMComponent, "ZUVBaseUnknown", ZUVIPLMComponent, ZUVIVbrObject, ZUVIAlias, ZUVILinkableObject);
ZUV_COMPONENT(ZUVPLMReference, "ZUVPLMComponent", ZUVIPLMNavReference);
ZUV_COMPONENT(ZUVPLMInstance, "ZUVPLMComponent", ZUVIPLMNavInstance);
ZUV_COMPONENT(ZUVPLMRepInstance, "ZUVPLMComponent", ZUVIPLMNavRepInstance);
ZUV_COMPONENT(ZUVPLMRepReference, "ZUVPLMComponent", ZUVIPLMNavRepReference, ZUVIPsiRepresentationReference,
              ZUVIOmbRelationSource);

namespace {

constexpr std::string_view kNameAttribute = "PLM_ExternalID";
constexpr std::string_view kFirstRevision = "A";

// Runs while static objects are initialised, for the sake of the DefType calls; the value itself
// is not read. Each late type derives from a registered component and so shares what is attached
// to that component.
[[maybe_unused]] const bool kPLMLateTypesDefined = [] {
    using namespace ZUVPLMLateType;
    for (const auto type : {kProduct, kLibrary, kSimulation}) ZUVObject::DefType(type, "ZUVPLMReference");
    for (const auto type : {kProductRep, kReviewRep, kLibraryRep, kSimulationRep}) {
        ZUVObject::DefType(type, "ZUVPLMRepReference");
    }
    ZUVObject::DefType(kInstance, "ZUVPLMInstance");
    return true;
}();

/// A change that the same action undoes and redoes.
class PLMToggle final : public ZUVChange {
public:
    explicit PLMToggle(std::function<void()> action) : _action(std::move(action)) {}

    // Undo and redo run the same action, so it must either reverse itself, like a swap, or be fit
    // to repeat, like an event.
    HRESULT Undo() override { return Redo(); }
    HRESULT Redo() override {
        _action();
        return S_OK;
    }

private:
    std::function<void()> _action;
};

// Runs the action once right away and records it afterwards, so callers must not apply the change
// themselves.
void DoAndRecord(std::function<void()> action) {
    auto change = std::make_unique<PLMToggle>(std::move(action));
    change->Redo();
    ZUVHistory::Record(std::move(change));
}

template <class T>
void AssignWithUndo(ZUVBaseUnknown_var owner, T& member, T value) {
    // The swap leaves the old value in the action, ready for the next run: with a code of 20 set
    // to 5, the member becomes 5 and the action holds 20, and an undo swaps them back. The owner
    // is held because the action refers to a member inside it.
    DoAndRecord([owner = std::move(owner), &member, value = std::move(value)]() mutable { std::swap(member, value); });
}

// The lists also contain components that are removed but not deleted, as these may come back;
// callers get to see only the live ones.
template <class Handle, class Component>
ZUVList<Handle> ListLive(const std::vector<Component*>& components) {
    ZUVList<Handle> live;
    for (Component* const component : components) {
        if (!component->IsNull()) live.Append(component);
    }
    return live;
}

std::string_view ReferenceTypeOf(ZUVPLMReference::Kind kind) {
    switch (kind) {
        case ZUVPLMReference::Kind::Library: return ZUVPLMLateType::kLibrary;
        case ZUVPLMReference::Kind::Simulation: return ZUVPLMLateType::kSimulation;
        default: return ZUVPLMLateType::kProduct;
    }
}

std::string_view RepresentationTypeOf(const ZUVPLMReference& owner, const ZUVPLMRepRole& role) {
    // The discipline goes before the kind of owner, so a review of a simulation is a review
    // representation.
    if (role.discipline == ZUVPLMRepRole::kReviewDiscipline) return ZUVPLMLateType::kReviewRep;
    switch (owner.GetKind()) {
        case ZUVPLMReference::Kind::Library: return ZUVPLMLateType::kLibraryRep;
        case ZUVPLMReference::Kind::Simulation: return ZUVPLMLateType::kSimulationRep;
        default: return ZUVPLMLateType::kProductRep;
    }
}

}  // namespace

ZUVPLMComponent::ZUVPLMComponent(std::string_view lateType, ZUVPLMIdentity identity)
    : ZUVObject(lateType), _identity(std::move(identity)) {}

ZUVString ZUVPLMComponent::GetIdentifier() const {
    char digits[2 * sizeof(ZUVPLMSerial) + 1];
    // Padded to eight digits, so serial 26 becomes "0000001A". Larger serials grow to at most
    // sixteen digits, which the buffer holds together with the final null.
    std::snprintf(digits, sizeof digits, "%08llX", static_cast<unsigned long long>(_identity.serial));
    return digits;
}

ZUVPLMID ZUVPLMComponent::GetPLMID() const {
    // Nothing is ever revised here, so the three identifiers coincide.
    const ZUVString identifier = GetIdentifier();
    return {identifier, identifier, identifier, IsA()};
}

// The name is fixed, while "V_Name" follows the alias. Only references and representation
// references have a revision; an instance answers that attribute, like an unknown one, with no
// value.
std::optional<ZUVUnicodeString> ZUVPLMComponent::GetValue(std::string_view attribute) const {
    if (attribute == kNameAttribute) return _identity.name;
    if (attribute == "V_Name") return _identity.title;
    const bool isReference = Answers(IID_ZUVIPLMNavReference) || Answers(IID_ZUVIPLMNavRepReference);
    if (attribute == "revision" && isReference) return kFirstRevision;
    return std::nullopt;
}

ZUVListValZUVUnicodeString ZUVPLMComponent::ListIdentifyingAttributes() const { return {kNameAttribute}; }

void ZUVPLMComponent::SetAlias(const ZUVUnicodeString& alias) {
    // Only the title changes, so the name and the identifier survive a renaming. A removed
    // component ignores the call.
    if (!IsNull()) AssignWithUndo(this, _identity.title, alias);
}

HRESULT ZUVPLMComponent::GetRoidIdentifier(std::vector<std::uint8_t>& identifier) {
    const ZUVString text = GetIdentifier();
    identifier.assign(text.Bytes().begin(), text.Bytes().end());
    return S_OK;
}

HRESULT ZUVPLMComponent::ChangeComponentState(ComponentState from, ComponentState to) {
    // Handles to this component may be dropped during the change of state, so this one keeps it
    // alive until the method returns.
    const ZUVBaseUnknown_var keptAlive = this;
    const HRESULT result = ZUVBaseUnknown::ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) ZUVProductStructure::Get().Forget(*this);
    return result;
}

ZUVPLMReference::ZUVPLMReference(ZUVPLMIdentity identity, Kind kind, int resourceCode,
                                 ZUVPLMReference_var simulatedProduct)
    : ZUVPLMComponent(ReferenceTypeOf(kind), std::move(identity)),
      _kind(kind),
      _resourceCode(resourceCode),
      _simulatedProduct(std::move(simulatedProduct)) {}

void ZUVPLMReference::SetResourceCode(int code) {
    // Before and after, as listeners to resources hear only of what is a resource at the time.
    AnnounceChange();
    // All three steps are recorded, so an undo or redo also sends one event before the swap and
    // one after it.
    AssignWithUndo(this, _resourceCode, code);
    AnnounceChange();
}

std::vector<ZUVPLMRepReference_var> ZUVPLMReference::ListRepresentations() const {
    std::vector<ZUVPLMRepReference_var> representations;
    for (const ZUVPLMRepInstance* const instance : _repInstances) {
        // The attachment decides: a representation is left out while its instance is removed.
        if (!instance->IsNull()) representations.push_back(instance->GetRepresentation());
    }
    return representations;
}

// Searches upwards from `other` through its uses until it meets this reference. If A places B and
// B places C, asking A about C visits C, B and then A. Without children the only thing a reference
// can contain is itself.
bool ZUVPLMReference::Contains(const ZUVPLMReference& other) const {
    if (_children.empty()) return &other == this;
    std::unordered_set<const ZUVPLMReference*> seen{&other};
    for (std::vector pending{&other}; !pending.empty();) {
        const ZUVPLMReference* const reference = pending.back();
        pending.pop_back();
        if (reference == this) return true;
        for (const ZUVPLMInstance* const use : reference->_uses) {
            const ZUVPLMReference_var father = use->GetFather();
            // The use is tested first, so a removed use does not mark its father as seen and hide
            // a live use in the same father. The set also keeps a father that is reached by
            // several ways from being visited twice.
            if (!use->IsNull() && seen.insert(father.Get()).second) pending.push_back(father.Get());
        }
    }
    return false;
}

void ZUVPLMReference::AnnounceChange() {
    // The handle keeps the reference alive for as long as the history holds the change.
    DoAndRecord([self = ZUVPLMReference_var(this)] { self->SendChangeEvent(); });
}

void ZUVPLMReference::SendChangeEvent() {
    // Makes the root occurrence if need be, as the event carries it. Nothing is sent when there is
    // none, as for a removed reference that never had one.
    if (const ZUVBaseUnknown_var root = ZUVRootOccurrenceMgr::CreateAndUnfold(this)) {
        ZUVPLMModelerEventProvider::Send({ZUVPLMActionType::Change, ZUVPLMEntityType::Occurrence, {root}});
    }
}

ZUVList<ZUVIPLMNavInstance_var> ZUVPLMReference::ListChildren() const {
    return ListLive<ZUVIPLMNavInstance_var>(_children);
}

ZUVList<ZUVIPLMNavInstance_var> ZUVPLMReference::ListInstances() const {
    return ListLive<ZUVIPLMNavInstance_var>(_uses);
}

ZUVList<ZUVIPLMNavRepInstance_var> ZUVPLMReference::ListRepInstances() const {
    return ListLive<ZUVIPLMNavRepInstance_var>(_repInstances);
}

bool ZUVPLMReference::SupportsType(std::string_view knowledgeType) const {
    // Libraries and simulations are never resources, whatever their code. Any other type name is
    // answered from the type hierarchy.
    if (knowledgeType == "Resource") return _kind == Kind::Product && _resourceCode != kManufacturedProductCode;
    return ZUVPLMComponent::SupportsType(knowledgeType);
}

HRESULT ZUVPLMReference::ChangeComponentState(ComponentState from, ComponentState to) {
    if (to == ComponentState::Deleted) {
        // Instances that are deleted later still try to erase themselves from these lists, which
        // does nothing once the lists are empty.
        _children.clear();
        _uses.clear();
        _repInstances.clear();
    }
    return ZUVPLMComponent::ChangeComponentState(from, to);
}

ZUVPLMInstance::ZUVPLMInstance(ZUVPLMIdentity identity, ZUVPLMReference_var father, ZUVPLMReference_var reference)
    : ZUVPLMComponent(ZUVPLMLateType::kInstance, std::move(identity)),
      _father(std::move(father)),
      _reference(std::move(reference)) {
    // Both references must be given, as they are used at once. The entries are plain pointers, so
    // they do not keep the instance alive and form no cycle with the handles above.
    _father->_children.push_back(this);
    _reference->_uses.push_back(this);
}

HRESULT ZUVPLMInstance::ChangeComponentState(ComponentState from, ComponentState to) {
    if (to == ComponentState::Deleted) {
        // Only deletion takes the instance out of the lists. Any other state leaves it there, so
        // that it can come back in its old position.
        std::erase(_father->_children, this);
        std::erase(_reference->_uses, this);
    }
    return ZUVPLMComponent::ChangeComponentState(from, to);
}

ZUVPLMRepReference::ZUVPLMRepReference(ZUVPLMIdentity identity, ZUVPLMReference_var owner, ZUVPLMRepRole role)
    : ZUVPLMComponent(RepresentationTypeOf(*owner, role), std::move(identity)),
      _owner(std::move(owner)),
      _role(std::move(role)) {}

ZUVPLMRepReference_var ZUVPLMRepReference::Of(const ZUVBaseUnknown_var& object) {
    if (const ZUVDocument_var document = ZUVDocument::Of(object)) return document->GetOwner();
    return object;
}

ZUVPLMRepInstance_var ZUVPLMRepReference::GetInstance() const { return _instance; }

ZUVIPLMNavOccurrence_var ZUVPLMRepReference::FindContextOccurrence() const {
    ZUVInstancePath path;
    // The path is kept as serials and looked up anew on each call, so it follows removals and
    // restorations. A representation that is not contextual has an empty path and gets the root
    // occurrence of its owner.
    for (const ZUVPLMSerial serial : _role.contextPath) path.Append(ZUVProductStructure::Get().Find(serial));
    return ZUVOccurrenceServices::FindOccurrence(ZUVRootOccurrenceMgr::CreateAndUnfold(_owner), path);
}

void ZUVPLMRepReference::CreateStorage() { _storage = ZUVDocument::Create(GetIdentifier(), this); }

HRESULT ZUVPLMRepReference::GetStoredText(std::string& text) const {
    // While a document is loaded it is the only source of the content; the stored text is then out
    // of use.
    if (_storage) return ZUVWriteDocument(*_storage, text);
    text = _storedText;
    return S_OK;
}

void ZUVPLMRepReference::SetStoredText(ZUVUnicodeString fileName, std::string text) {
    _fileName = std::move(fileName);
    _storedText = std::move(text);
}

HRESULT ZUVPLMRepReference::Load(ZUVFileError& error) {
    if (_storage) return S_FALSE;
    if (IsNull()) return E_ACCESSDENIED;
    // The representation counts as loaded before anything is initialised, as initialisation looks it up again.
    RETURN_IF_FAILED(ZUVDocument::Parse(_fileName, _storedText, GetIdentifier(), this, _storage, error));
    // Dropped only after the parse has succeeded, so a failed load keeps the text for another try.
    _storedText = std::string();
    _storage->InitAfterLoad();
    // Comes after the document's own initialisation, and only for kinds of representation that
    // answer this interface.
    if (const ZUVIPLMRepContent_var content = this) content->AfterLoad();
    _owner->SendChangeEvent();
    return S_OK;
}

HRESULT ZUVPLMRepReference::Unload() {
    if (!_storage) return S_FALSE;
    std::string text;
    // The text is taken before the document goes. If writing or unloading fails, the method
    // returns early and the representation remains loaded.
    RETURN_IF_FAILED(GetStoredText(text));
    RETURN_IF_FAILED(ZUVDocument_var(_storage)->Unload());
    _storage = nullptr;
    _storedText = std::move(text);
    _owner->SendChangeEvent();
    return S_OK;
}

ZUVList<ZUVIPLMNavRepInstance_var> ZUVPLMRepReference::ListInstances() const {
    // The pointer stays set while the attachment is removed, so its state has to be checked too.
    if (!_instance || _instance->IsNull()) return {};
    return {_instance};
}

ZUVListPtrZUVIPLMComponent ZUVPLMRepReference::ListPLMComponents() const {
    ZUVListPtrZUVIPLMComponent components;
    for (const ZUVIPLMNavRepInstance_var& instance : ListInstances()) components.Append(instance);
    return components;
}

void ZUVPLMRepReference::SetResourceRelations(std::vector<ZUVRelationStatusAnswer> statuses) {
    _resourceRelations = std::move(statuses);
}

ZUVOmbRelationsSnapshot ZUVPLMRepReference::ListOwnRelations(std::string_view name) {
    // Without answers that were set, only a contextual representation has a relation to report. An
    // empty list that was set still counts as set, and leaves even a contextual one with no
    // relations.
    if (name != "WUN_RepToResourceInstance" || (!IsContextual() && !_resourceRelations)) return {};
    ZUVListValZUVBaseUnknown_var instances;
    for (const ZUVPLMSerial serial : _role.contextPath) instances.Append(ZUVProductStructure::Get().Find(serial));
    if (!_resourceRelations) {
        // The status is found at the time of the call: the relation is resolved if the whole
        // context path still leads to an occurrence, and broken if it does not.
        const auto status = FindContextOccurrence() ? ZUVRelationStatus::Resolved : ZUVRelationStatus::PathBroken;
        return {ZUVMake<ZUVOmbRelation>(status, ZUVListValZUVBaseUnknown_var(), std::move(instances))};
    }
    ZUVOmbRelationsSnapshot relations;
    for (const ZUVRelationStatusAnswer& status : *_resourceRelations) {
        // Each relation gets the full path: two answers and a path of three instances give two
        // relations with three instances each.
        relations.push_back(ZUVMake<ZUVOmbRelation>(status, ZUVListValZUVBaseUnknown_var(), instances));
    }
    return relations;
}

HRESULT ZUVPLMRepReference::ChangeComponentState(ComponentState from, ComponentState to) {
    // Needed here as well as in the base, because members are still used after the base call
    // returns.
    const ZUVBaseUnknown_var keptAlive = this;
    const ZUVDocument_var storage = _storage;
    const HRESULT result = ZUVPLMComponent::ChangeComponentState(from, to);
    // The document follows the representation into the new state. It starts from its own current
    // state, which may differ from `from`, and is left alone if it is there already.
    if (storage && storage->GetComponentState() != to) storage->ChangeComponentState(storage->GetComponentState(), to);
    if (to == ComponentState::Deleted) _storage = nullptr;
    return result;
}

ZUVPLMRepInstance::ZUVPLMRepInstance(ZUVPLMIdentity identity, ZUVPLMRepReference_var representation)
    : ZUVPLMComponent("ZUVPLMRepInstance", std::move(identity)), _representation(std::move(representation)) {
    // The representation must be given and must have an owner. It knows a single attachment, so a
    // second one would take the place of the first in this pointer.
    _representation->_instance = this;
    _representation->GetOwner()->_repInstances.push_back(this);
}

HRESULT ZUVPLMRepInstance::ChangeComponentState(ComponentState from, ComponentState to) {
    if (to == ComponentState::Deleted) {
        // Both plain pointers to this attachment are cleared before the base call, so neither the
        // representation nor its owner can reach it once it is deleted.
        _representation->_instance = nullptr;
        std::erase(_representation->GetOwner()->_repInstances, this);
    }
    return ZUVPLMComponent::ChangeComponentState(from, to);
}
