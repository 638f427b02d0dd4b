// A feature's life and its place in the tree. Its attributes are in ZUVFeatureAttributes.cpp.

#include "host/feature/model/ZUVFeature.h"

#include <algorithm>
#include <array>
#include <memory>

#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/link/ZUVInverseIndex.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/undo/ZUVHistory.h"

// Runs a feature's life from creation to deletion and keeps the tree of fathers and children
// consistent. A change of existence or place is a swap of standings: `ExchangeStanding` installs
// the new one and hands back the old, `ChangeStanding` then records and announces it, and
// `StandingChange` repeats the swap in either direction. Removal goes down the tree through each
// dependant's life cycle and leaves a feature in the state `Removed`. Deletion, which takes it out
// of its document and container, follows when the record of its removal is discarded.
ZUV_COMPONENT(ZUVFeature, "ZUVBaseUnknown", ZUVISpecObject, ZUVILinkableObject);
ZUV_EXTENSION(ZUVSpecLifeCycleObjectExt, "ZUVFeature", BOA(LifeCycleObject));

namespace {

/// Life cycles call one another down the tree. From this depth on, a tree is removed from its leaves up instead.
constexpr int kDeepestNestedRemoval = 100;

constinit std::uint32_t gNewestFeatureTag = 0;
// The number of `Remove` calls now open, whichever features they belong to. It is already 1 while
// the outermost call lists its dependants.
constinit int gRemovalNesting = 0;

}  // namespace

/// Creation, placing, moving, detaching and removal: undo and redo both swap the standing with the other one.
class ZUVFeature::StandingChange final : public ZUVChange {
public:
    // Built once the feature has its new standing, with `other` the one it left: the flags below
    // compare the two.
    StandingChange(ZUVFeature& feature, Standing other) : _feature(&feature), _other(std::move(other)) {}

    HRESULT Undo() override { return Swap(); }
    HRESULT Redo() override { return Swap(); }

    // Once the record goes, the standing in `_other` cannot come back. If that is the one in which
    // the feature exists, after a removal or an undone creation, the feature is deleted. A
    // creation that still holds has an absent `_other` and leaves its feature alone.
    void Discard() override {
        if (HasRemoved() && !IsDeleted())
            _feature->ChangeComponentState(ComponentState::Removed, ComponentState::Deleted);
    }

private:
    bool IsDeleted() const { return _feature->GetComponentState() == ComponentState::Deleted; }
    bool HasRemoved() const { return _togglesExistence && !_other.isRemoved; }

    HRESULT Swap() {
        if (IsDeleted()) return S_FALSE;
        // The values written to a feature in the transaction that made it have no record of their own: an undone
        // creation takes them along, so that the removed feature holds none, as when it was made, and its redo gives
        // them back once the feature is in the model again.
        if (_isCreation && !_feature->_isRemoved) {
            _takenValues = std::make_unique<std::vector<ZUVAttributeSet::Entry>>();
            _feature->_attributes.ExchangeEntries(*_takenValues);
            _feature->NoteValuesExchanged();
        }
        // The exchange leaves the standing just given up in `_other`, so the same call serves the
        // next undo or redo, and the announcement below can compare old and new.
        _feature->ExchangeStanding(_other);
        if (_takenValues && !_feature->_isRemoved) {
            _feature->_attributes.ExchangeEntries(*_takenValues);
            _feature->NoteValuesExchanged();
            _takenValues = nullptr;
        }
        _feature->AnnounceStanding(_other);
        return S_OK;
    }

    Ref _feature;
    // The flags go in the tail of the standing: each creation, placing and move is one such record.
    [[no_unique_address]] Standing _other;
    // Fixed at construction, because each later swap turns the comparison round. A creation (other
    // removed, feature present) sets both flags, a removal sets only this one, and a move sets
    // neither. Both read `_feature` and `_other`, so they must be declared after them.
    bool _togglesExistence = _other.isRemoved != _feature->_isRemoved;
    bool _isCreation = _other.isRemoved && !_feature->_isRemoved;
    std::unique_ptr<std::vector<ZUVAttributeSet::Entry>> _takenValues;  ///< While the creation is undone.
};

ZUVFeature::ZUVFeature(const ZUVFeatureType& type, ZUVUnicodeString name, ZUVFeatCont& container, std::uint64_t id)
    : ZUVObject(type.GetLateType()),
      _featureType(type),
      _name(std::move(name)),
      _container(&container),
      _id(id),
      _tag(++gNewestFeatureTag) {
    _attributes.Reserve(type.GetUsualAttributeCount());
}

ZUVFeature::~ZUVFeature() {
    // The kept texts are filed under this feature and must not outlive it. The container member
    // still exists here, so the document can be reached.
    if (_keepsTexts) Document()._keptTexts.Drop(*this);
}

ZUVFeature_var ZUVFeature::Create(const ZUVFeatureType& type, const ZUVUnicodeString& name, ZUVFeatCont& container) {
    const ZUVFeature_var feature = Restore(type, name, container, container.Document().NewFeatureId());
    const Standing absent{.isRemoved = true};
    feature->_creationMark = ZUVHistory::GetCreationMark();
    ZUVHistory::Record(std::make_unique<StandingChange>(*feature, absent));
    feature->AnnounceStanding(absent);
    return feature;
}

// When the identifier is taken, the new object is released on return and the container never hears
// of it. Otherwise the raw pointer returned relies on the container's membership to stay valid.
ZUVFeature* ZUVFeature::Restore(const ZUVFeatureType& type, ZUVUnicodeString name, ZUVFeatCont& container,
                                std::uint64_t id) {
    const ZUVFeature_var feature = ZUVMake<ZUVFeature>(type, std::move(name), container, id);
    if (!container.Document()._features.Insert(id, *feature)) return nullptr;
    container.AddMember(feature);
    return feature.Get();
}

// The list size is the index after the last child: with three children present, the new one goes
// in at 3. Calling `ExchangeStanding` directly is what leaves out the record and the announcement.
void ZUVFeature::RestoreFather(ZUVFeature& father, Key key) {
    Standing standing{.father = &father,
                      .key = key,
                      .index = static_cast<std::uint32_t>(father.GetListSize(key)),
                      .bond = key ? Bond::Owned : Bond::Provisional};
    ExchangeStanding(standing);
}

ZUVLinkTarget ZUVFeature::AsLinkTarget() const { return ZUVLinkTarget::OfFeature(Document().GetId(), _id); }

ZUVDocument_var ZUVFeature::GetDocument() { return &Document(); }

HRESULT ZUVFeature::GetRoidIdentifier(std::vector<std::uint8_t>& identifier) {
    const ZUVLinkTarget target = AsLinkTarget();
    identifier.assign(target.identifier.Bytes().begin(), target.identifier.Bytes().end());
    return S_OK;
}

std::vector<ZUVISpecObject_var> ZUVFeature::ListReferrers() const {
    return ZUVInverseIndex::FindPointingAt(AsLinkTarget());
}

ZUVFeature* ZUVFeature::Father() const {
    // The life cycles of the descendants of a detached feature still have to find their way up.
    return _bond != Bond::Former || _isBeingRemoved || _isRemoved ? _father.Get() : nullptr;
}

std::size_t ZUVFeature::GetIndex() const {
    const ZUVChildList* const siblings = _owningKey ? _father->_attributes.Get<ZUVChildList>(_owningKey) : nullptr;
    return siblings ? siblings->IndexOf(*this) : 0;
}

void ZUVFeature::AppendChildrenTo(auto& list) const {
    for (const ZUVAttributeSet::Entry& entry : _attributes.Entries()) {
        const auto* const children = std::get_if<ZUVChildList>(&entry.value);
        for (std::size_t i = 0; children && i < children->size(); ++i) list.emplace_back(&(*children)[i]);
    }
}

std::vector<ZUVISpecObject_var> ZUVFeature::ListChildren() const {
    std::vector<ZUVISpecObject_var> children;
    AppendChildrenTo(children);
    return children;
}

/// The feature and all that it owns, in pre-order.
std::vector<ZUVFeature_var> ZUVFeature::ListSubtree() {
    // A stack gives the pre-order without recursion, however deep the tree. Children are pushed in
    // order and then reversed, so that the first is popped first: for R with children A and B, and
    // C below A, the result is R, A, C, B.
    std::vector<ZUVFeature_var> subtree;
    for (std::vector<ZUVFeature*> pending{this}; !pending.empty();) {
        subtree.emplace_back(pending.back());
        pending.pop_back();
        const std::size_t firstChild = pending.size();
        subtree.back()->AppendChildrenTo(pending);
        std::reverse(pending.begin() + firstChild, pending.end());
    }
    return subtree;
}

bool ZUVFeature::IsAncestorOf(const ZUVFeature& other) const {
    for (const ZUVFeature* ancestor = other.Father(); ancestor; ancestor = ancestor->Father()) {
        if (ancestor == this) return true;
    }
    return false;
}

bool ZUVFeature::CanAdopt(const ZUVFeature* child) const {
    if (!child || child == this || child->IsNull() || child->_bond == Bond::Owned) return false;
    if (&child->Document() != &Document()) return false;

    // Building a deep tree from the top must not climb it at every step.
    const auto holdsChildren = [](const auto& entry) { return std::holds_alternative<ZUVChildList>(entry.value); };
    // Provisional children stand in no child list, yet `Father` answers for them too, so their
    // count must be 0 as well before the climb can be skipped.
    const bool isLeaf =
        child->_provisionalChildCount == 0 && std::ranges::none_of(child->_attributes.Entries(), holdsChildren);
    return isLeaf || !child->IsAncestorOf(*this);
}

// An owned feature is refused with `E_INVALIDARG`, by way of `CanAdopt`; one that already has a
// provisional father may be given another.
HRESULT ZUVFeature::SetProvisionalFather(const ZUVISpecObject_var& father) {
    if (IsNull()) return E_ACCESSDENIED;
    ZUVFeature* const adopter = Of(father);
    if (!adopter || adopter->IsNull() || !adopter->CanAdopt(this)) return E_INVALIDARG;
    ChangeStanding({.father = adopter, .bond = Bond::Provisional});
    return S_OK;
}

// The bond decides how far this goes: a provisional child is removed from the model, while an
// owned one is only detached and lives on with this feature as its former father.
HRESULT ZUVFeature::RemoveChild(const ZUVISpecObject_var& child) {
    ZUVFeature* const feature = Of(child);
    if (!feature || feature->_father.Get() != this || feature->_bond == Bond::Former) return S_FALSE;
    if (IsNull()) return E_ACCESSDENIED;
    if (feature->_bond == Bond::Provisional) {
        feature->Remove(0);
    } else {
        feature->Detach();
    }
    return S_OK;
}

void ZUVFeature::Place(ZUVFeature& child, Key key, std::size_t index) {
    child.ChangeStanding({.father = this, .key = key, .index = static_cast<std::uint32_t>(index), .bond = Bond::Owned});
}

void ZUVFeature::Detach() { ChangeStanding({.father = _father, .bond = Bond::Former}); }

void ZUVFeature::Remove(int closeContext) {
    if (IsNull() || _isBeingRemoved) return;
    // Declared before the scopes so as to be destroyed after them: the last one writes
    // `_isBeingRemoved` back into this object, and the end of the removal scope may delete the
    // feature.
    const ZUVFeature_var keptAlive = this;
    const ZUVRemovalScope removal;
    const auto nesting = ZUVScopedValue(gRemovalNesting, gRemovalNesting + 1);
    // Stops a life cycle that calls back from removing the feature twice. It also makes `Father`
    // answer a former father again, so a former father that now lies below would close a circle
    // and an upward climb would not end; the check below cuts that tie first.
    const auto underWay = ZUVScopedValue(_isBeingRemoved, true);

    // A former father may have come to lie below the feature since.
    if (_bond == Bond::Former && !_father->_isBeingRemoved && IsAncestorOf(*_father)) ChangeStanding({});

    for (const ZUVFeature_var& dependant : ListRemovedWithIt()) dependant->RemoveThroughLifeCycle(closeContext);
    // The former father stays named, so that the way up remains known after the removal. By now
    // the dependants have gone, and their records precede this one, so an undo in reverse order
    // brings the feature back before them.
    ChangeStanding({.father = _father, .bond = _father ? Bond::Former : Bond::None, .isRemoved = true});
}

void ZUVFeature::RemoveThroughLifeCycle(int closeContext) {
    if (IsNull() || _isBeingRemoved) return;
    const ZUVFeature_var keptAlive = this;
    // Holds off the final deletion while an override of `remove` runs. The direct call of `Remove`
    // after it makes sure of the removal even if the override never reached the base life cycle,
    // and does nothing if it did.
    const ZUVRemovalScope removal;
    if (const LifeCycleObject_var lifeCycle = this) lifeCycle->remove(closeContext);
    Remove(closeContext);
}

std::vector<ZUVFeature_var> ZUVFeature::ListRemovedWithIt() {
    std::vector<ZUVFeature_var> dependants;
    if (gRemovalNesting < kDeepestNestedRemoval) {
        AppendChildrenTo(dependants);
    } else {
        // Reversing the pre-order puts every descendant ahead of its ancestors: R, A, C, B becomes
        // B, C, A, R, and the last, this feature itself, is dropped. Each is then childless when
        // its turn comes, so the nesting grows no further with the depth of the tree.
        dependants = ListSubtree();
        std::ranges::reverse(dependants);
        dependants.pop_back();
    }
    // Provisional children are only counted, not listed, so finding them takes a pass over the
    // whole document. The count spares most removals that pass.
    if (_provisionalChildCount > 0) {
        for (const ZUVFeature_var& feature : Document().ListFeatures()) {
            if (feature->GetProvisionalFather() == this) dependants.push_back(feature);
        }
    }
    return dependants;
}

ZUVFeature_var ZUVFeature::DeepCopy(ZUVFeatCont& container) {
    const std::vector<ZUVFeature_var> sources = ListSubtree();
    std::unordered_map<const ZUVFeature*, ZUVFeature_var> copies;
    // All copies are made before any attribute is copied, so that the map is complete when
    // features of the subtree refer to one another, in whatever order.
    for (const ZUVFeature_var& source : sources) {
        copies.emplace(source.Get(), Create(source->_featureType, source->_name, container));
    }
    for (const ZUVFeature_var& source : sources) copies.at(source.Get())->CopyAttributesOf(*source, copies);
    return copies.at(this);
}

// The order matters: the exchange turns `standing` into the previous one, which the record and the
// announcement both need.
void ZUVFeature::ChangeStanding(Standing standing) {
    ExchangeStanding(standing);
    ZUVHistory::Record(std::make_unique<StandingChange>(*this, standing));
    AnnounceStanding(standing);
}

void ZUVFeature::ExchangeStanding(Standing& other) {
    // The index has to be read before `LeaveFather` clears the father and key. The new index
    // counts the siblings without this feature, as it is inserted after leaving: moving A to 2 in
    // A, B, C gives B, C from the erasure and then B, C, A, and the previous index 0 undoes it.
    Standing previous{_father, _owningKey, static_cast<std::uint32_t>(GetIndex()), _bond, _isRemoved};
    LeaveFather();

    _bond = other.bond;
    _father = std::move(other.father);
    _owningKey = other.key;
    if (_bond == Bond::Owned) {
        _father->_attributes.Obtain<ZUVChildList>(_owningKey).Insert(other.index, *this);
        NoteMembership(true);
    }
    if (_bond == Bond::Provisional) ++_father->_provisionalChildCount;

    _isRemoved = other.isRemoved;
    other = std::move(previous);
    // Comes last, when the tree and `other` are settled, since a change of component state can
    // lead to further work on the feature.
    if (_isRemoved != other.isRemoved) {
        ChangeComponentState(GetComponentState(), _isRemoved ? ComponentState::Removed : ComponentState::Alive);
    }
}

void ZUVFeature::LeaveFather() {
    if (_bond == Bond::Provisional) --_father->_provisionalChildCount;
    // A deleted father has let go of its children already.
    if (_bond == Bond::Owned && _father->IsSet(_owningKey)) {
        ZUVChildList& siblings = _father->_attributes.Obtain<ZUVChildList>(_owningKey);
        siblings.Erase(siblings.IndexOf(*this));
        NoteMembership(false);
        // An emptied list is erased so that the attribute counts as unset. `siblings` refers into
        // that entry and must not be used after this.
        if (siblings.size() == 0) _father->_attributes.Erase(_owningKey);
    }
    _bond = Bond::None;
    _father = nullptr;
    _owningKey = nullptr;
}

void ZUVFeature::NoteMembership(bool isMember) {
    if (_father->_keepsTexts) Document()._keptTexts.Note(*_father, _owningKey, *this, isMember);
}

bool ZUVFeature::IsInFathersList() const {
    // A father that was deleted has let go of its children, which still name it.
    const ZUVChildList* const siblings = _father->_attributes.Get<ZUVChildList>(_owningKey);
    // The slot of a child that was let go is stale, so the index may exceed the list, wrap round
    // to a huge number or meet another child. Hence the bounds test before the access and the
    // comparison after it.
    const std::size_t index = siblings ? siblings->IndexOf(*this) : 0;
    return siblings && index < siblings->size() && &(*siblings)[index] == this;
}

void ZUVFeature::NoteWrite(Key key) {
    if (key->IsWatched() && _bond == Bond::Owned && _father->_keepsTexts && IsInFathersList())
        Document()._keptTexts.Note(*_father, _owningKey, *this, true, key);
}

void ZUVFeature::NoteValuesExchanged() {
    // The feature may both keep texts of its own members and supply texts to its father's, so both
    // sides are told.
    if (_keepsTexts) Document()._keptTexts.Forget(*this);
    if (_bond == Bond::Owned && _father->_keepsTexts && IsInFathersList())
        Document()._keptTexts.Note(*_father, _owningKey, *this, true);
}

void ZUVFeature::AnnounceStanding(const Standing& previous) {
    // Existence is tested first: the removal of an owned feature is announced for the feature
    // itself, not for its father, although the bond changes too.
    if (_isRemoved != previous.isRemoved) {
        Announce();
        ZUVDocument& document = Document();
        const std::array<ZUVBaseUnknown_var, 2> path{_container, this};
        ZUVSpecNotification notification(path);
        document._callbacks.DispatchCallbacks(_isRemoved ? document.GetRemovalEvent() : document.GetCreationEvent(),
                                              &notification);
    } else if (_bond == Bond::Owned) {
        _father->Announce();
    } else if (previous.bond == Bond::Owned) {
        previous.father->Announce();
    } else {
        Announce();
    }
}

void ZUVFeature::Announce() {
    _featureType.NoteAttributeCount(_attributes.Entries().size());
    // Raised before the event is fired, so that whoever handles it sees the new version.
    ++Document()._version;
    _featureType.FireEvent(this);
}

// `Deleted` is final: any later change answers `S_FALSE`. The reference taken here keeps the
// object alive while the document and the container let go of it.
HRESULT ZUVFeature::ChangeComponentState(ComponentState from, ComponentState to) {
    if (GetComponentState() == ComponentState::Deleted) return S_FALSE;
    const ZUVFeature_var keptAlive = this;
    const HRESULT result = ZUVObject::ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) {
        LeaveFather();
        DropChildrenAndLinks();
        Document()._features.Erase(_id);
        _container->OnMemberDeleted(*this);
    }
    return result;
}

// The end of the chain for a feature without a life cycle of its own: `RemoveThroughLifeCycle`
// calls this, and `Remove` in turn calls `RemoveThroughLifeCycle` on each dependant.
void ZUVSpecLifeCycleObjectExt::remove(int closeContext) {
    if (ZUVFeature* const feature = ZUVCast<ZUVFeature>(this)) feature->Remove(closeContext);
}
