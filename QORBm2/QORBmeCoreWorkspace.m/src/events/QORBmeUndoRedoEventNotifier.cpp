#include "workspace/QORBmeUndoRedoEventNotifier.h"

#include "core/workspace/QORIBmeCoreContainer.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "events/QORBmeEventSubscribers.h"
#include "host/base/ZUVSystem.h"
#include "host/feature/storage/ZUVIContainer.h"

namespace {

constexpr int kNotifierExitLevel = 3;

constinit bool gNotifierWasSubscribed = false;

/// The notifier from its creation until it is cancelled. Never destroyed with the statics: the exit callback ends it.
ZUVHandle<QORBmeUndoRedoEventNotifier>& TheNotifier() {
    static auto* const notifier = new ZUVHandle<QORBmeUndoRedoEventNotifier>;
    return *notifier;
}

}  // namespace

HRESULT QORBmeUndoRedoEventNotifier::Subscribe() {
    if (gNotifierWasSubscribed) return S_OK;
    RETURN_IF_FAILED(Make());
    const HRESULT subscription =
        ZUVOmbUndoRedoObserverServices::ObserverSubscription(TheNotifier(), ZUVOmbObserverType::Transactions);
    RETURN_IF_FAILED(subscription);
    gNotifierWasSubscribed = true;
    ZUVCallOnExit(_CancelGlobalSubscription, kNotifierExitLevel);
    return subscription;
}

HRESULT QORBmeUndoRedoEventNotifier::SubscribeWorkspace(const ZUVBaseUnknown_var& object) {
    if (!gNotifierWasSubscribed) {
        RETURN_IF_FAILED(Make());
        // The container follows its document all the same; the next call tries the subscription again.
        Subscribe();
    }
    const ZUVHandle<QORBmeUndoRedoEventNotifier> notifier = TheNotifier();
    QOR_EXPECT(notifier);
    const QORIBmeWorkspace_var workspace = object;
    QOR_EXPECT(workspace);
    const QORIBmeCoreContainer_var container = workspace->GetFeatureContainer();
    QOR_EXPECT(container);
    QOR_TRY(container->Init(*notifier));
    return S_OK;
}

HRESULT QORBmeUndoRedoEventNotifier::Make() {
    // Its subscribers stay bound to their catalogs for good, so that a refused subscription is tried again with them.
    if (TheNotifier()) return S_OK;
    const auto notifier = ZUVMake<QORBmeUndoRedoEventNotifier>();
    RETURN_IF_FAILED(notifier->CreateSubscribers());
    TheNotifier() = notifier;
    return S_OK;
}

HRESULT QORBmeUndoRedoEventNotifier::ObserverUpdate(ZUVOmbUndoRedoEventID event) {
    if (!TransactionStepOf(event)) return S_OK;
    _resources->Flush(event);
    _features->Flush(event);
    _simulations->Flush(event);
    _proxies->Flush(event);
    return S_OK;
}

HRESULT QORBmeUndoRedoEventNotifier::CreateSubscribers() {
    _resources = ZUVMake<QORBmeResourceEventSubscriber>();
    _features = QORBmeCoreFeaturesEventSubscriber::Create();
    QOR_EXPECT(_features);
    // Without it every change searches its workspace, which is slower but as right.
    QORBmeRootSetEventSubscriber::Create();
    _simulations = QORBmeSimRepModelerEventSubscriber::Create();
    QOR_EXPECT(_simulations);
    _proxies = QORBmeProxyEventSubscriber::Create();
    QOR_EXPECT(_proxies);
    return S_OK;
}

int _CancelGlobalSubscription(int) {
    if (const ZUVOmbUndoRedoObserver_var notifier = std::exchange(TheNotifier(), NULL_var)) {
        ZUVOmbUndoRedoObserverServices::ObserverCancelSubscription(notifier, ZUVOmbObserverType::Transactions);
    }
    return 0;
}
