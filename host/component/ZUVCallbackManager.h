#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

/// What an event tells its subscribers. It lives for one dispatch: a subscriber copies what it wants to keep.
class ZUVNotification : public virtual ZUVBaseUnknown {};

/// Identifies a subscription within its manager; never 0.
using ZUVCallback = int;

/// The member function of a subscriber that an event is delivered to, written `&MyView::OnEvent`.
class ZUVSubscriberMethod {
public:
    template <class Subscriber>
    ZUVSubscriberMethod(void (Subscriber::*method)(const char* event, void* publisher, ZUVNotification* notification,
                                                   void* clientData, ZUVCallback callback))
        : _call([method](ZUVBaseUnknown& subscriber, auto... arguments) {
              (As<Subscriber>(subscriber).*method)(arguments...);
          }) {}

private:
    friend class ZUVCallbackManager;

    /// Throws `std::bad_cast` when the subscriber is no `Subscriber`, as a reference cast does.
    template <class Subscriber>
    static Subscriber& As(ZUVBaseUnknown& subscriber) {
        if constexpr (std::is_final_v<Subscriber>) {
            Subscriber* const typed = ZUVCastToFinal<Subscriber>(subscriber);
            if (!typed) throw std::bad_cast();
            return *typed;
        } else {
            return dynamic_cast<Subscriber&>(subscriber);
        }
    }

    std::function<void(ZUVBaseUnknown&, const char*, void*, ZUVNotification*, void*, ZUVCallback)> _call;
};

/// Delivers named events to their subscribers: at once, and in order of subscription.
class ZUV_HOST_EXPORT ZUVCallbackManager {
public:
    ZUVCallbackManager() = default;
    ZUVCallbackManager(const ZUVCallbackManager&) = delete;
    ZUVCallbackManager& operator=(const ZUVCallbackManager&) = delete;

    /// The subscriber is not counted: it removes its callbacks before it goes. A null one is refused with 0.
    ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, std::string_view event, ZUVSubscriberMethod method,
                            void* clientData = nullptr);
    void RemoveCallback(ZUVCallback callback);
    void RemoveSubscriberCallbacks(const ZUVBaseUnknown* subscriber);

    /// A callback that is removed meanwhile is not called; one that is added meanwhile hears only later events.
    /// Subscribers get this manager as the publisher.
    void DispatchCallbacks(std::string_view event, ZUVNotification* notification);

private:
    struct Subscription {
        ZUVBaseUnknown* subscriber;
        std::string event;
        ZUVSubscriberMethod method;
        void* clientData;
    };

    std::map<ZUVCallback, std::shared_ptr<const Subscription>> _subscriptions;
    ZUVCallback _newest = 0;
};
