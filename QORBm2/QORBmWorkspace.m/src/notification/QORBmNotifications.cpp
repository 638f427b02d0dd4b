/*
 * Connects subscribers with four sorts of notification: procedure, proxy, resource and workspace.
 * For each sort, the notification class passes subscriptions on to its dispatcher, a single
 * instance per process, and `Dispatch` wraps the kind, with the object concerned where there is
 * one, into a notification and sends it. The sorts share no dispatcher, so a subscriber to one
 * hears nothing of the others. Workspace subscriptions also bring in the undo/redo notifier.
 */
#include <utility>

#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/support/QORBmActivation.h"
#include "notification/QORBmProcedureNotification.h"
#include "notification/QORBmProxyNotification.h"
#include "notification/QORBmTransactionDispatchers.h"
#include "workspace/QORBmeUndoRedoEventNotifier.h"

ZUV_COMPONENT(QORBmProcedureNotification, "ZUVNotification");

ZUVCallback QORBmProcedureNotification::AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method,
                                                    void* clientData) {
    // The method arrives by value, so it can be moved on instead of copied.
    return QORBmProcedureNotificationDispatcher::AddCallback(subscriber, std::move(method), clientData);
}

void QORBmProcedureNotification::RemoveCallback(ZUVBaseUnknown* subscriber) {
    // The subscriber alone identifies what to remove; neither the method nor the client data is
    // passed.
    QORBmProcedureNotificationDispatcher::RemoveCallback(subscriber);
}

QORBmProcedureNotificationDispatcher& QORBmProcedureNotificationDispatcher::GetDispatcher() {
    // Built on the first call, so code that runs during static initialization can already use it.
    // The language makes this first construction happen once, even with several threads.
    static QORBmProcedureNotificationDispatcher dispatcher;
    return dispatcher;
}

void QORBmProcedureNotificationDispatcher::Dispatch(QORBmProcedureNotification::Kind kind,
                                                    const ZUVBaseUnknown_var& procedure) {
    // The notification is a temporary that ends with this statement.
    Send(QORBmProcedureNotification(kind, procedure));
}

ZUV_COMPONENT(QORBmProxyNotification, "ZUVNotification");

ZUVCallback QORBmProxyNotification::AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method,
                                                void* clientData) {
    return QORBmProxyNotificationDispatcher::AddCallback(subscriber, std::move(method), clientData);
}

void QORBmProxyNotification::RemoveCallback(ZUVBaseUnknown* subscriber) {
    QORBmProxyNotificationDispatcher::RemoveCallback(subscriber);
}

QORBmProxyNotificationDispatcher& QORBmProxyNotificationDispatcher::GetDispatcher() {
    static QORBmProxyNotificationDispatcher dispatcher;
    return dispatcher;
}

void QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind kind, const ZUVBaseUnknown_var& proxy) {
    // Proxy writes reach this through `AnnounceProxyWrite`, while creation, renaming and removal
    // call `Dispatch` directly.
    Send(QORBmProxyNotification(kind, proxy));
}

ZUV_COMPONENT(QORBmResourceNotification, "ZUVNotification");

ZUVCallback QORBmResourceNotification::AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method,
                                                   void* clientData) {
    return QORBmResourceNotificationDispatcher::AddCallback(subscriber, std::move(method), clientData);
}

void QORBmResourceNotification::RemoveCallback(ZUVBaseUnknown* subscriber) {
    QORBmResourceNotificationDispatcher::RemoveCallback(subscriber);
}

QORBmResourceNotificationDispatcher& QORBmResourceNotificationDispatcher::GetDispatcher() {
    static QORBmResourceNotificationDispatcher dispatcher;
    return dispatcher;
}

// Carries the kind alone, so a listener is not told which resource is concerned.
void QORBmResourceNotificationDispatcher::Dispatch(QORBmResourceNotification::Kind kind) {
    Send(QORBmResourceNotification(kind));
}

ZUV_COMPONENT(QORBmWorkspaceNotification, "ZUVNotification");

ZUVCallback QORBmWorkspaceNotification::AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method,
                                                    void* clientData) {
    // Runs for every subscription made while BmE is active, before the callback is added, so
    // `Subscribe` is called repeatedly. A subscription made before activation does not trigger it.
    if (QORBmeActivation::IsBmeActivated()) QORBmeUndoRedoEventNotifier::Subscribe();
    return QORBmWorkspaceNotificationDispatcher::AddCallback(subscriber, std::move(method), clientData);
}

void QORBmWorkspaceNotification::RemoveCallback(ZUVBaseUnknown* subscriber) {
    // Leaves the undo/redo notifier subscribed.
    QORBmWorkspaceNotificationDispatcher::RemoveCallback(subscriber);
}

QORBmWorkspaceNotificationDispatcher& QORBmWorkspaceNotificationDispatcher::GetDispatcher() {
    static QORBmWorkspaceNotificationDispatcher dispatcher;
    return dispatcher;
}

void QORBmWorkspaceNotificationDispatcher::Dispatch(QORBmWorkspaceNotification::Kind kind,
                                                    const QORIBmWorkspace_var& workspace) {
    Send(QORBmWorkspaceNotification(kind, workspace));
}
