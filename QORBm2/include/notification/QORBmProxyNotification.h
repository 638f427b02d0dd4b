#pragma once

#include <utility>

#include "QORBm2Export.h"
#include "notification/QORBmNotificationChannel.h"

ZUV_FORWARD(QORIBmProxy);

/// Tells that a proxy is created, changed or removed.
class QORBM2_EXPORT QORBmProxyNotification final : public ZUVNotification {
public:
    enum class Kind {
        Created = 0,  ///< Instantiated or pasted.
        AfterRemove = 1,
        DisplayNameChanged = 2,
        TimeChanged = 3,
        DescriptionChanged = 4,
        IconChanged = 5,
        MotionChanged = 6,  ///< A moving object, the anchor or the trajectory table.
        BeforeRemove = 7,
    };

    /// Subscribes a method to these notifications, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr);
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber);

    Kind GetKind() const { return _kind; }
    void GetProxy(QORIBmProxy_var& proxy) const { proxy = _proxy; }

private:
    friend class QORBmProxyNotificationDispatcher;

    QORBmProxyNotification(Kind kind, QORIBmProxy_var proxy) : _kind(kind), _proxy(std::move(proxy)) {}

    Kind _kind;
    QORIBmProxy_var _proxy;
};

/// Sends the proxy notifications.
class QORBM2_EXPORT QORBmProxyNotificationDispatcher final
    : public QORBmNotificationChannel<QORBmProxyNotificationDispatcher> {
public:
    static constexpr const char* kEvent = "QORBmProxyNotificationDispatcherDISPATCHER_QORBmProxy_EVENTEvt";

    static QORBmProxyNotificationDispatcher& GetDispatcher();
    static const char* DISPATCHER_QORBmProxy_EVENT() { return kEvent; }
    /// An object that is no proxy is sent as an empty handle.
    static void Dispatch(QORBmProxyNotification::Kind kind, const ZUVBaseUnknown_var& proxy);
};
