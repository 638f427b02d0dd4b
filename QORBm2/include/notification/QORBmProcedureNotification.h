#pragma once

#include <utility>

#include "QORBm2Export.h"
#include "notification/QORBmNotificationChannel.h"

ZUV_FORWARD(QORIBmProcedure);

/// Tells that a procedure is renamed or removed.
class QORBM2_EXPORT QORBmProcedureNotification final : public ZUVNotification {
public:
    enum class Kind {
        Renamed = 0,
        Reserved = 1,      ///< Never sent by the engine.
        BeforeRemove = 2,  ///< The procedure and its dependants still exist.
        AfterRemove = 3,
    };

    /// Subscribes a method to these notifications, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr);
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber);

    Kind GetKind() const { return _kind; }
    void GetProcedure(QORIBmProcedure_var& procedure) const { procedure = _procedure; }

private:
    friend class QORBmProcedureNotificationDispatcher;

    QORBmProcedureNotification(Kind kind, QORIBmProcedure_var procedure)
        : _kind(kind), _procedure(std::move(procedure)) {}

    Kind _kind;
    QORIBmProcedure_var _procedure;
};

/// Sends the procedure notifications.
class QORBM2_EXPORT QORBmProcedureNotificationDispatcher final
    : public QORBmNotificationChannel<QORBmProcedureNotificationDispatcher> {
public:
    static constexpr const char* kEvent = "QORBmProcedureNotificationDispatcherDISPATCHER_QORBmProcedure_EVENTEvt";

    static QORBmProcedureNotificationDispatcher& GetDispatcher();
    static const char* DISPATCHER_QORBmProcedure_EVENT() { return kEvent; }
    /// An object that is no procedure is sent as an empty handle.
    static void Dispatch(QORBmProcedureNotification::Kind kind, const ZUVBaseUnknown_var& procedure);
};
