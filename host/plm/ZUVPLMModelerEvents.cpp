/*
 * Passes each event to the listeners in one shared list of bare pointers. Send delivers twice, at
 * once for immediate listeners and from a ZUVHistory::BeforeCommit callback for the others, and
 * Deliver selects by mode and by the listener's own filter. An event without entities reaches
 * nobody.
 */
#include "host/plm/ZUVPLMModelerEvents.h"

#include <algorithm>

#include "host/feature/undo/ZUVHistory.h"

namespace {

template <class T>
bool IsListed(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// A listener that has set no filter accepts nothing, as both lists start empty.
bool ZUVPLMModelerEventListenerAdaptor::Accepts(const ZUVPLMModelerEvent& event) const {
    return IsListed(_filter.entityTypes, event.entityType) && IsListed(_filter.actions, event.action);
}

HRESULT ZUVPLMModelerEventRegister::Subscribe(std::string_view modeler, ZUVIPLMModelerEventListener& listener) {
    if (modeler != kProductModeler) return E_INVALIDARG;
    if (IsListed(_listeners, &listener)) return S_FALSE;
    _listeners.push_back(&listener);
    return S_OK;
}

HRESULT ZUVPLMModelerEventRegister::Unsubscribe(std::string_view modeler, ZUVIPLMModelerEventListener& listener) {
    if (modeler != kProductModeler) return E_INVALIDARG;
    return OkIf(std::erase(_listeners, &listener) > 0);
}

ZUVPLMModelerEventRegister& ZUVPLMModelerEventProvider::GetEventRegister() {
    // Never destroyed: listeners unsubscribe from the static destructors of any library.
    static auto* const eventRegister = new ZUVPLMModelerEventRegister;
    return *eventRegister;
}

void ZUVPLMModelerEventProvider::Send(ZUVPLMModelerEvent event) {
    Deliver(event, ZUVPLMCommitMode::Immediate);
    // The event is moved only here because the delivery above still reads it.
    ZUVHistory::BeforeCommit([event = std::move(event)]() mutable {
        // Only creations are trimmed: the objects of a Delete event may well be null by the
        // commit, and listeners must still hear of them.
        if (event.action == ZUVPLMActionType::Create) {
            event.entities.RemoveIf([](const ZUVBaseUnknown_var& entity) { return entity->IsNull(); });
        }
        Deliver(event, ZUVPLMCommitMode::AtCommit);
    });
}

void ZUVPLMModelerEventProvider::Deliver(const ZUVPLMModelerEvent& event, ZUVPLMCommitMode mode) {
    if (event.entities.empty()) return;
    const auto& subscribed = GetEventRegister()._listeners;
    // Over a copy, as a listener may subscribe or unsubscribe others.
    for (ZUVIPLMModelerEventListener* const listener : std::vector(subscribed)) {
        // The live list is searched before the pointer is used, because a listener that an earlier
        // one unsubscribed may be destroyed by now.
        if (IsListed(subscribed, listener) && listener->GetCommitMode() == mode && listener->Accepts(event)) {
            listener->ProcessEvent({event});
        }
    }
}
