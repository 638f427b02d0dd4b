#include "host/component/ZUVCallbackManager.h"

#include <utility>

#include "host/component/ZUVRegistration.h"

ZUV_COMPONENT(ZUVNotification, "ZUVBaseUnknown");

ZUVCallback ZUVCallbackManager::AddCallback(ZUVBaseUnknown* subscriber, std::string_view event,
                                            ZUVSubscriberMethod method, void* clientData) {
    if (!subscriber) return 0;
    _subscriptions[++_newest] =
        std::make_shared<Subscription>(Subscription{subscriber, std::string(event), std::move(method), clientData});
    return _newest;
}

void ZUVCallbackManager::RemoveCallback(ZUVCallback callback) { _subscriptions.erase(callback); }

void ZUVCallbackManager::RemoveSubscriberCallbacks(const ZUVBaseUnknown* subscriber) {
    std::erase_if(_subscriptions, [&](const auto& entry) { return entry.second->subscriber == subscriber; });
}

void ZUVCallbackManager::DispatchCallbacks(std::string_view event, ZUVNotification* notification) {
    // Any call may change the subscriptions, so each is held while it runs and the next is looked up afresh.
    const ZUVCallback last = _newest;
    auto next = _subscriptions.begin();
    while (next != _subscriptions.end() && next->first <= last) {
        const auto [callback, subscription] = *next;
        if (subscription->event == event) {
            subscription->method._call(*subscription->subscriber, subscription->event.c_str(), this, notification,
                                       subscription->clientData, callback);
        }
        next = _subscriptions.upper_bound(callback);
    }
}
