/*
 * Implements the containers of a document, plain ones and those that own features. Make picks the
 * class from the type dictionary, and DefineLateType enters the late type in a separate step. A
 * feature container holds strong references in `_members` and plain pointers to the root sets
 * among them, so both must be updated together. Links are resolved through a map that is filled by
 * AddLinkable, or by a listing of the members when an identifier is missing. Deletion passes from
 * a feature container to its members, and then to the base class, which drops the map.
 */
#include "host/feature/storage/ZUVContainer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/undo/ZUVHistory.h"

namespace {

constexpr std::string_view kContainerType = "ZUVContainer";
constexpr std::string_view kFeatureContainerType = "ZUVFeatCont";
constexpr int kClosingContainer = 1;

std::string_view ContainerBaseOf(std::string_view superType) { return superType.empty() ? kContainerType : superType; }

class ZUVRootSetExt final : public ZUVICbiRootSet {};

[[maybe_unused]] const HRESULT kRootSetTypeDefined = ZUVObject::DefType("ZUVCbiRootSet", "ZUVFeature");

}  // namespace

ZUV_COMPONENT(ZUVContainer, "ZUVBaseUnknown", ZUVILinkableObject);
ZUV_COMPONENT(ZUVFeatCont, kContainerType, ZUVIContainer, ZUVInit, ZUVICbiNavContainer, ZUVICatalogManager);
ZUV_EXTENSION(ZUVContainerAdhesion, kContainerType, BOA(ZUVIContainer), BOA(LifeCycleObject));
ZUV_EXTENSION(ZUVRootSetExt, "ZUVCbiRootSet", BOA(ZUVICbiRootSet));

ZUVContainer::ZUVContainer(ZUVDocument& document, std::string_view name, std::string_view lateType,
                           std::string_view superType)
    : ZUVObject(lateType), _document(&document), _name(name), _superType(superType) {}

ZUVContainer_var ZUVContainer::Make(ZUVDocument& document, std::string_view name, std::string_view lateType,
                                    std::string_view superType) {
    const ZUVMetaClass* type = ZUVDictionary::FindType(ContainerBaseOf(superType));
    if (!type || !type->IsAKindOf(kContainerType) || lateType.empty()) return nullptr;
    // A late type that already has a super class must descend from the requested base, and then
    // decides the class itself: if it derives from ZUVFeatCont while the super type is empty, a
    // feature container is made.
    if (const ZUVMetaClass* const known = ZUVDictionary::FindType(lateType); known && known->GetSuperClass()) {
        if (!known->IsAKindOf(type->IsA())) return nullptr;
        // From here on the more derived type counts, for the choice of class below.
        type = known;
    } else if (type->IsAKindOf(lateType)) {
        // Defining the late type under a base that descends from it would close a circle in the
        // type tree.
        return nullptr;
    }
    if (type->IsAKindOf(kFeatureContainerType)) return ZUVMake<ZUVFeatCont>(document, name, lateType, superType);
    return ZUVMake<ZUVContainer>(document, name, lateType, superType);
}

void ZUVContainer::DefineLateType() const {
    // A late type that has its super class already is left as it is, so calling this again does no
    // harm.
    if (!GetMetaObject().GetSuperClass()) DefType(IsA(), ContainerBaseOf(_superType));
}

ZUVDocument& ZUVContainer::Document() const { return *_document; }

std::vector<ZUVFeature_var> ZUVContainer::ListFeatures() const { return {}; }

void ZUVContainer::Remove() {
    const ZUVRemovalScope removal;
    // ListFeatures returns its own vector of strong references, so the loop does not depend on
    // `_members` while features are removed.
    for (const ZUVFeature_var& feature : ListFeatures()) feature->RemoveThroughLifeCycle(kClosingContainer);
    ZUVHistory::RemoveComponent(this);
}

ZUVBaseUnknown_var ZUVContainer::FindLinkable(const ZUVString& identifier) {
    // A miss lists the members at most once per document version: after a failed search at version
    // 7, further misses cost just a map lookup until the version moves on or
    // ForgetMissingLinkables clears the mark.
    if (!_linkables.contains(identifier) && _listedVersion != _document->GetVersion()) {
        // Set before the listing, so that a lookup made during it does not start another.
        _listedVersion = _document->GetVersion();
        const ZUVIContainer_var listing = this;
        for (const ZUVBaseUnknown_var& member : listing->ListMembers("ZUVILinkableObject")) AddLinkable(member);
    }
    const auto found = _linkables.find(identifier);
    return found == _linkables.end() ? nullptr : found->second;
}

void ZUVContainer::AddLinkable(const ZUVILinkableObject_var& member) {
    const ZUVString identifier = ZUVLinkIdentifierOf(member);
    // A deleted container has given up its map for good; an entry added now would hold on to its
    // member again.
    if (identifier.empty() || GetComponentState() == ComponentState::Deleted) return;
    ZUVBaseUnknown_var& entry = _linkables[identifier];
    // The first live member of an identifier keeps the entry. Another takes its place only once
    // that one answers IsNull, as after a removal.
    if (!entry || entry->IsNull()) entry = member;
}

HRESULT ZUVContainer::ChangeComponentState(ComponentState from, ComponentState to) {
    // Dropping the references below may release the last one to this container while the method
    // still runs.
    const ZUVContainer_var keptAlive = this;
    const HRESULT result = ZUVObject::ChangeComponentState(from, to);
    // The map is emptied before its former contents are destroyed, so code that runs as members
    // are released finds it empty rather than half torn down.
    if (to == ComponentState::Deleted) std::exchange(_linkables, {});
    return result;
}

void ZUVFeatCont::AddMember(const ZUVFeature_var& feature) {
    _members.push_back(feature);
    if (feature->GetType().IsRootSet()) _rootSets.push_back(feature.Get());
}

void ZUVFeatCont::OnMemberDeleted(const ZUVFeature& feature) {
    // The root sets are plain pointers, so this one must go before the sweep below can release the
    // feature.
    std::erase(_rootSets, &feature);
    // Sweeping once the deleted ones pass half keeps the cost per deletion low. With 5 members the
    // limit is 2, so the third deletion sweeps; a single member has the limit 0 and is swept at
    // once.
    if (++_deletedCount <= _members.size() / 2) return;
    std::erase_if(_members,
                  [](const ZUVFeature_var& member) { return member->GetComponentState() == ComponentState::Deleted; });
    _deletedCount = 0;
}

std::vector<ZUVFeature_var> ZUVFeatCont::ListFeatures() const {
    std::vector<ZUVFeature_var> features;
    features.reserve(_members.size());
    // Removed members stay in `_members` and are skipped here, so they keep their old place if
    // they come back.
    std::ranges::copy_if(_members, std::back_inserter(features), [](const auto& member) { return !member->IsNull(); });
    return features;
}

int ZUVFeatCont::ListMembersHere(std::string_view name, ZUVListValZUVBaseUnknown_var& members) {
    members.RemoveAll();
    if (!ZUVDictionary::IsKnown(name)) return 0;
    const std::optional<IID> iid = ZUVDictionary::FindInterfaceId(name);
    for (const ZUVFeature_var& feature : ListFeatures()) {
        // A name with an interface identifier selects by interface, one without by type.
        if (iid ? feature->Answers(*iid) : feature->IsAKindOf(name)) members.Append(feature);
    }
    return members.Size();
}

void ZUVFeatCont::Init(bool isLoaded) {
    ZUVICbiRootSet_var rootSet;
    if (!isLoaded || FAILED(GetRootSet(rootSet))) return;
    const ZUVICbiDelegate_var delegates = rootSet;
    IID named;
    // The root set merely names an interface; the delegate runs only if this container answers to
    // it.
    if (!delegates || FAILED(delegates->GetInitDelegateIID(named)) || !Answers(named)) return;
    if (const ZUVICbiInitDelegate_var delegate = this) delegate->Init();
}

HRESULT ZUVFeatCont::GetRootSet(ZUVICbiRootSet_var& rootSet) {
    // Searched from the back, so the root set added last wins, and an older one takes over while
    // that one is removed.
    const auto newest =
        std::find_if(_rootSets.rbegin(), _rootSets.rend(), [](const ZUVFeature* each) { return !each->IsNull(); });
    rootSet = newest == _rootSets.rend() ? nullptr : *newest;
    return rootSet ? S_OK : E_FAIL;
}

HRESULT ZUVFeatCont::OpenCatalog(std::string_view catalogName) {
    return OkIf(ZUVFeatureCatalog::Open(catalogName) != nullptr);
}

HRESULT ZUVFeatCont::ChangeComponentState(ComponentState from, ComponentState to) {
    const ZUVFeatCont_var keptAlive = this;
    if (to == ComponentState::Deleted) {
        // The members are taken out first, so that a call to OnMemberDeleted meanwhile cannot
        // alter the vector being walked. The local vector keeps them alive until the loop ends.
        for (const ZUVFeature_var& member : std::exchange(_members, {})) {
            member->ChangeComponentState(member->GetComponentState(), to);
        }
    }
    return ZUVContainer::ChangeComponentState(from, to);
}

ZUVListValZUVBaseUnknown_var ZUVOmcQ9ContainerAdapter::ListMembers(std::string_view name) {
    ZUVListValZUVBaseUnknown_var members;
    ListMembersHere(name, members);
    return members;
}

int ZUVOmcQ9ContainerAdapter::ListMembersHere(std::string_view, ZUVListValZUVBaseUnknown_var& members) {
    members.RemoveAll();
    return 0;
}

void ZUVContainerAdhesion::remove(int) {
    if (const ZUVContainer_var container = this) container->Remove();
}

HRESULT SpecBindNativeFormat(std::string_view lateType) {
    const ZUVMetaClass* const type = ZUVDictionary::FindType(lateType);
    return OkIf(type && type->IsAKindOf(kContainerType));
}
