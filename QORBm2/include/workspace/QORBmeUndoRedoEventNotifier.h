#pragma once

#include "QORBm2Export.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"

ZUV_FORWARD(QORBmeCatalogEventSubscriber);
ZUV_FORWARD(QORBmeResourceEventSubscriber);

/// Keeps the engine in step with changes that bypass it, undo and redo among them. Its subscribers move the change
/// counters at once; at the end of each transaction it lets them refresh and announce what they collected.
/// A process has one, made once: a subscription that the host refuses is tried again by the next call.
class QORBmeUndoRedoEventNotifier final : public ZUVOmbUndoRedoObserver {
public:
    /// Creates and subscribes the notifier, once in a process; answers the host's code for the subscription, or
    /// E_UNEXPECTED when a subscriber cannot be made.
    QORBM2_EXPORT static HRESULT Subscribe();
    /// The same, and makes the workspace's feature container report to it, also when the host refuses the
    /// subscription. E_UNEXPECTED after the cancellation.
    QORBM2_EXPORT static HRESULT SubscribeWorkspace(const ZUVBaseUnknown_var& workspace);

    HRESULT ObserverUpdate(ZUVOmbUndoRedoEventID event) override;
    const QORBmeCatalogEventSubscriber_var& GetFeaturesSubscriber() const { return _features; }

private:
    /// Makes the process's notifier and its subscribers, unless they exist.
    static HRESULT Make();
    HRESULT CreateSubscribers();

    QORBmeCatalogEventSubscriber_var _features;
    QORBmeCatalogEventSubscriber_var _simulations;
    QORBmeCatalogEventSubscriber_var _proxies;
    QORBmeResourceEventSubscriber_var _resources;
};

/// Ends the notifier for good, and answers 0. The host calls it when the process ends.
QORBM2_EXPORT int _CancelGlobalSubscription(int exitCode);
