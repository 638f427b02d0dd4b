/*
 * Keeps the components in a map from serial number to handle and makes the edits on it. An edit
 * checks its arguments, adds through Create or removes through ZUVHistory, and sends its events,
 * creations after the component exists and deletions while it is still linked. Removed components
 * can stay in the map as null objects, which List skips but Find returns. Clear bypasses both the
 * history and the events.
 */
#include "host/plm/ZUVProductStructure.h"

#include <charconv>

#include "host/feature/undo/ZUVHistory.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/plm/ZUVPLMModelerEvents.h"

namespace {

/// Tells of an instance, then of its occurrences.
void SendInstanceEvents(ZUVPLMActionType action, const ZUVIPLMNavInstance_var& instance) {
    // Comes before the listing, so that any occurrences it makes are part of the Occurrence event.
    ZUVRootOccurrenceMgr::CreateAndUnfold(instance);
    ZUVListValZUVBaseUnknown_var occurrences;
    for (const auto& occurrence : ZUVOccurrenceServices::ListOccurrences(instance)) occurrences.Append(occurrence);
    ZUVPLMModelerEventProvider::Send({action, ZUVPLMEntityType::Instance, {instance}});
    ZUVPLMModelerEventProvider::Send({action, ZUVPLMEntityType::Occurrence, std::move(occurrences)});
}

}  // namespace

ZUVProductStructure& ZUVProductStructure::Get() {
    // Never destroyed: a static handle of any library may ask for it until the process ends.
    static auto* const structure = new ZUVProductStructure;
    return *structure;
}

template <class T, class... Arguments>
ZUVHandle<T> ZUVProductStructure::Create(std::string_view name, Arguments&&... arguments) {
    // The name also serves as the first title. Serial numbers only grow, so the key order of the
    // map is the creation order that List promises.
    ZUVHandle<T> component = Add<T>({_nextSerial++, name, name}, std::forward<Arguments>(arguments)...);
    ZUVHistory::RecordCreation(component);
    return component;
}

ZUVPLMReference_var ZUVProductStructure::CreateReference(std::string_view name, ZUVPLMReference::Kind kind,
                                                         int resourceCode, ZUVPLMReference_var simulatedProduct) {
    // No simulated product at all is accepted; a handle to a removed one is refused.
    if (simulatedProduct && simulatedProduct->IsNull()) return nullptr;
    return Create<ZUVPLMReference>(name, kind, resourceCode, std::move(simulatedProduct));
}

bool ZUVProductStructure::CanPlace(const ZUVPLMReference_var& father, const ZUVPLMReference_var& child) {
    const auto isLiveProduct = [](const ZUVPLMReference_var& reference) {
        return reference && !reference->IsNull() && reference->GetKind() == ZUVPLMReference::Kind::Product;
    };
    // The liveness tests come first, as they guard the dereferences. The last test keeps the
    // structure free of cycles: once B is placed in A, placing A in B is refused because A
    // contains B.
    return isLiveProduct(father) && isLiveProduct(child) && !child->Contains(*father);
}

ZUVPLMInstance_var ZUVProductStructure::CreateInstance(std::string_view name, const ZUVPLMReference_var& father,
                                                       const ZUVPLMReference_var& child) {
    if (!CanPlace(father, child)) return nullptr;
    const ZUVPLMInstance_var instance = Create<ZUVPLMInstance>(name, father, child);
    father->AnnounceChange();
    SendInstanceEvents(ZUVPLMActionType::Create, instance);
    return instance;
}

ZUVPLMRepReference_var ZUVProductStructure::CreateRepresentation(const ZUVPLMReference_var& owner, ZUVPLMRepRole role,
                                                                 std::string_view name) {
    if (!owner || owner->IsNull()) return nullptr;
    // An owner named Wheel and the discipline Design give Wheel_Design, and the attachment below
    // becomes Wheel_Design.1. The role must be read here, before the next statement moves it away.
    const ZUVUnicodeString repName =
        name.empty() ? owner->GetIdentity().name + "_" + role.discipline : ZUVUnicodeString(name);
    const ZUVPLMRepReference_var representation = Create<ZUVPLMRepReference>(repName, owner, std::move(role));
    // Without storage the representation would count as not loaded in GetPLMComponentsInSession.
    // It is made before the event, so listeners already find it there.
    representation->CreateStorage();
    const ZUVPLMRepInstance_var instance = Create<ZUVPLMRepInstance>(repName + ".1", representation);
    ZUVPLMModelerEventProvider::Send({ZUVPLMActionType::Create, ZUVPLMEntityType::RepInstance, {instance}});
    return representation;
}

void ZUVProductStructure::Remove(ZUVPLMInstance& instance) {
    if (instance.IsNull()) return;
    // The father is still read from the instance after RemoveComponent, so the call keeps a handle
    // of its own.
    const ZUVPLMInstance_var removed = &instance;
    // Must precede the removal, while the occurrences of the instance can still be listed.
    SendInstanceEvents(ZUVPLMActionType::Delete, removed);
    ZUVHistory::RemoveComponent(removed);
    ZUVPLMReference_var(removed->GetFather())->AnnounceChange();
}

void ZUVProductStructure::Remove(ZUVPLMRepReference& representation) {
    if (representation.IsNull()) return;
    // Fetched before anything is removed, as both the event and the first removal need it. The
    // attachment goes before the representation it points to.
    const ZUVPLMRepInstance_var instance = representation.GetInstance();
    ZUVPLMModelerEventProvider::Send({ZUVPLMActionType::Delete, ZUVPLMEntityType::RepInstance, {instance}});
    ZUVHistory::RemoveComponent(instance);
    ZUVHistory::RemoveComponent(&representation);
    representation.GetOwner()->AnnounceChange();
}

ZUVPLMComponent_var ZUVProductStructure::Find(ZUVPLMSerial serial) const {
    const auto found = _components.find(serial);
    return found == _components.end() ? nullptr : found->second;
}

void ZUVProductStructure::Clear() {
    // The documents close first, while all that their links lead through is still there.
    for (const ZUVPLMRepReference_var& representation : List<ZUVPLMRepReference>()) {
        representation->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted);
    }
    // The map is emptied before the walk, so a component that calls Forget during its state change
    // cannot erase from the map being iterated.
    for (const auto& [serial, component] : std::exchange(_components, {})) {
        // The map may also hold components removed earlier and the representations handled above,
        // so the old state is asked for instead of assumed to be Alive.
        component->ChangeComponentState(component->GetComponentState(), ComponentState::Deleted);
    }
    // Numbering starts afresh, so a serial number kept from before the call may later name another
    // component.
    _nextSerial = 1;
}

ZUVBaseUnknown_var ZUVProductStructure::FindComponent(std::string_view identifier) const {
    ZUVPLMSerial serial = 0;
    const char* const end = identifier.data() + identifier.size();
    // The whole text must be hexadecimal: 1f finds component 31, while 1g stops at the g and finds
    // nothing. Empty or overflowing text leaves the serial at 0, which no component has, so that
    // finds nothing either.
    return std::from_chars(identifier.data(), end, serial, 16).ptr == end ? Find(serial) : nullptr;
}

ZUVBaseUnknown_var ZUVProductStructure::GetAggregatingReference(const ZUVBaseUnknown_var& instance) const {
    if (const ZUVIPLMNavInstance_var productInstance = instance) return productInstance->GetFather();
    if (const ZUVIPLMNavRepInstance_var repInstance = instance) return repInstance->GetFather();
    return nullptr;
}

HRESULT ZUVPLMComponentInterfacesServices::GetPLMComponentOf(const ZUVBaseUnknown_var& object,
                                                             ZUVIPLMComponent_var& component) {
    // The representation takes precedence: an object for which Of gives one is answered with it,
    // and any other object must itself be a component.
    const ZUVPLMRepReference_var representation = ZUVPLMRepReference::Of(object);
    component = representation ? ZUVIPLMComponent_var(representation) : ZUVIPLMComponent_var(object);
    return component ? S_OK : E_FAIL;
}

ZUVListPtrZUVIPLMComponent ZUVPLMComponentInterfacesServices::GetPLMComponentsInSession() {
    ZUVListPtrZUVIPLMComponent components;
    for (const ZUVPLMComponent_var& component : ZUVProductStructure::Get().List<ZUVPLMComponent>()) {
        const ZUVPLMRepReference_var representation = component;
        // Only representations can be unloaded, which shows as missing storage. All other live
        // components count as being in the session.
        if (!representation || representation->GetStorage()) components.Append(component);
    }
    return components;
}
