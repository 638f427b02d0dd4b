/*
 * Declares two final notification channels, each deriving from the channel template instantiated
 * with itself, whose static Dispatch lets a caller send by kind without holding a dispatcher.
 */
#pragma once

#include "notification/QORBmNotificationChannel.h"
#include "notification/QORBmTransactionNotifications.h"

/// Sends the resource notifications.
class QORBmResourceNotificationDispatcher final : public QORBmNotificationChannel<QORBmResourceNotificationDispatcher> {
public:
    // A constant of the class, so code templated on the dispatcher type can read it without an
    // instance.
    static constexpr const char* kEvent = "QORBmResourceNotificationDispatcherDISPATCHER_QORBmResource_EVENTEvt";

    static QORBmResourceNotificationDispatcher& GetDispatcher();
    static void Dispatch(QORBmResourceNotification::Kind kind);
};

/// Sends the workspace notifications.
class QORBmWorkspaceNotificationDispatcher final
    : public QORBmNotificationChannel<QORBmWorkspaceNotificationDispatcher> {
public:
    static constexpr const char* kEvent = "QORBmWorkspaceNotificationDispatcherDISPATCHER_QORBmWorkspace_EVENTEvt";

    static QORBmWorkspaceNotificationDispatcher& GetDispatcher();
    // Takes the workspace too, as the kind alone does not tell which one is concerned.
    static void Dispatch(QORBmWorkspaceNotification::Kind kind, const QORIBmWorkspace_var& workspace);
};
