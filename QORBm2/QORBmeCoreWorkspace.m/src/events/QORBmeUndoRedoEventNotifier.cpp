#include "workspace/QORBmeUndoRedoEventNotifier.h"

#include "core/workspace/QORIBmeCoreContainer.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "events/QORBmeEventSubscribers.h"
#include "host/base/ZUVSystem.h"
#include "host/feature/storage/ZUVIContainer.h"

namespace {

constexpr int kNotifierExitLevel = 3;

constinit QORBmeUndoRedoEventNotifier* gNotifier = nullptr;
constinit bool gNotifierWasSubscribed = false;

}  // namespace

HRESULT QORBmeUndoRedoEventNotifier::Subscribe() {
    if (gNotifierWasSubscribed) return S_OK;

    const auto notifier = ZUVMake<QORBmeUndoRedoEventNotifier>();
    RETURN_IF_FAILED(notifier->CreateSubscribers());
    RETURN_IF_FAILED(ZUVOmbUndoRedoObserverServices::ObserverSubscription(notifier, ZUVOmbObserverType::Transactions));
    gNotifier = notifier.Get();
    gNotifierWasSubscribed = true;
    ZUVCallOnExit(_CancelGlobalSubscription, kNotifierExitLevel);
    return S_OK;
}

HRESULT QORBmeUndoRedoEventNotifier::SubscribeWorkspace(const ZUVBaseUnknown_var& object) {
    RETURN_IF_FAILED(Subscribe());
    QOR_EXPECT(gNotifier);
    const QORIBmeWorkspace_var workspace = object;
    QOR_EXPECT(workspace);
    const QORIBmeCoreContainer_var container = workspace->GetFeatureContainer();
    QOR_EXPECT(container);
    QOR_TRY(container->Init(*gNotifier));
    return S_OK;
}

QORBmeUndoRedoEventNotifier::~QORBmeUndoRedoEventNotifier() {
    if (gNotifier == this) gNotifier = nullptr;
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
    if (const ZUVOmbUndoRedoObserver_var notifier = std::exchange(gNotifier, nullptr)) {
        ZUVOmbUndoRedoObserverServices::ObserverCancelSubscription(notifier, ZUVOmbObserverType::Transactions);
    }
    return 0;
}
