#pragma once

#include "QORBm2Export.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"

ZUV_FORWARD(QORBmeCatalogEventSubscriber);
ZUV_FORWARD(QORBmeResourceEventSubscriber);

/// Keeps the engine in step with changes that bypass it, undo and redo among them. Its subscribers move the change
/// counters at once; at the end of each transaction it lets them refresh and announce what they collected.
/// A process has one, which the host's history keeps alive.
class QORBmeUndoRedoEventNotifier final : public ZUVOmbUndoRedoObserver {
public:
    /// Creates and subscribes the notifier, once in a process.
    QORBM2_EXPORT static HRESULT Subscribe();
    /// The same, and makes the workspace's feature container report to it. E_UNEXPECTED after the cancellation.
    QORBM2_EXPORT static HRESULT SubscribeWorkspace(const ZUVBaseUnknown_var& workspace);

    ~QORBmeUndoRedoEventNotifier() override;

    HRESULT ObserverUpdate(ZUVOmbUndoRedoEventID event) override;
    const QORBmeCatalogEventSubscriber_var& GetFeaturesSubscriber() const { return _features; }

private:
    HRESULT CreateSubscribers();

    QORBmeCatalogEventSubscriber_var _features;
    QORBmeCatalogEventSubscriber_var _simulations;
    QORBmeCatalogEventSubscriber_var _proxies;
    QORBmeResourceEventSubscriber_var _resources;
};

/// Ends the notifier for good, and answers 0. The host calls it when the process ends.
QORBM2_EXPORT int _CancelGlobalSubscription(int exitCode);
