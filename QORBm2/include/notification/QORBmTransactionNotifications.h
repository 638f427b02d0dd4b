#pragma once

// The notifications that follow a transaction, its undo and its redo.

#include <utility>

#include "QORBm2Export.h"
#include "host/component/ZUVCallbackManager.h"

ZUV_FORWARD(QORIBmWorkspace);

/// What has just happened to a transaction.
enum class QORBmTransactionStep { Committed = 1, Undone = 2, Redone = 3 };

/// Tells that a transaction has created or changed a resource of the product structure.
class QORBM2_EXPORT QORBmResourceNotification final : public ZUVNotification {
public:
    using Kind = QORBmTransactionStep;

    /// Subscribes a method to these notifications, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr);
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber);

    explicit QORBmResourceNotification(Kind kind) : _kind(kind) {}

    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

/// Tells that a transaction has changed something in a workspace; one is sent for each such workspace.
class QORBM2_EXPORT QORBmWorkspaceNotification final : public ZUVNotification {
public:
    using Kind = QORBmTransactionStep;

    /// Subscribes a method to these notifications, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr);
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber);

    QORBmWorkspaceNotification(Kind kind, QORIBmWorkspace_var workspace)
        : _kind(kind), _workspace(std::move(workspace)) {}

    Kind GetKind() const { return _kind; }
    QORIBmWorkspace_var GetWorkspace() const { return _workspace; }

private:
    Kind _kind;
    QORIBmWorkspace_var _workspace;
};
