#pragma once

#include <utility>

#include "host/component/ZUVCallbackManager.h"

/// The base of a process-wide dispatcher of one event. `Dispatcher` derives from it and has `GetDispatcher()`, which
/// answers its one instance, and `kEvent`, the name of the event.
template <class Dispatcher>
class QORBmNotificationChannel : public ZUVCallbackManager {
public:
    /// The method hears every notification, at once and on the caller's thread, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr) {
        return Manager().AddCallback(subscriber, Dispatcher::kEvent, std::move(method), clientData);
    }
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber) { Manager().RemoveSubscriberCallbacks(subscriber); }

protected:
    QORBmNotificationChannel() = default;

    static void Send(ZUVNotification&& notification) { Manager().DispatchCallbacks(Dispatcher::kEvent, &notification); }

private:
    static ZUVCallbackManager& Manager() { return Dispatcher::GetDispatcher(); }
};
