#include "linkage/QORBmPLMModelerEventListener.h"

#include "host/component/ZUVRegistration.h"

ZUV_COMPONENT(QORBmPLMModelerEventListener, "ZUVBaseUnknown", ZUVIPLMModelerEventListener);
ZUV_COMPONENT(QORBmPLMModelerEventListenerAsync, "ZUVBaseUnknown", ZUVIPLMModelerEventListener);

namespace {

template <class Listener>
HRESULT SubscribeProcessListener() {
    static Listener listener;
    RETURN_IF_FAILED(ZUVPLMModelerEventProvider::GetEventRegister().Subscribe(kProductModeler, listener));
    return S_OK;
}

void ProcessEachEntity(const ZUVList<ZUVPLMModelerEvent>& events, auto process) {
    for (const ZUVPLMModelerEvent& event : events) {
        for (const ZUVBaseUnknown_var& entity : event.entities) {
            if (entity) process(event.action, event.entityType, entity);
        }
    }
}

}  // namespace

HRESULT QORBmPLMModelerEventListener::InitListener() {
    return SubscribeProcessListener<QORBmPLMModelerEventListener>();
}

QORBmPLMModelerEventListener::QORBmPLMModelerEventListener() {
    SetEventFilter({{ZUVPLMEntityType::Instance, ZUVPLMEntityType::RepInstance}, {ZUVPLMActionType::Delete}});
    SetCommitMode(ZUVPLMCommitMode::Immediate);
}

void QORBmPLMModelerEventListener::ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) {
    ProcessEachEntity(events, [](const auto&... entity) { _Process(entity...); });
}

HRESULT QORBmPLMModelerEventListenerAsync::InitListener() {
    return SubscribeProcessListener<QORBmPLMModelerEventListenerAsync>();
}

QORBmPLMModelerEventListenerAsync::QORBmPLMModelerEventListenerAsync() {
    SetEventFilter({{ZUVPLMEntityType::Instance}, {ZUVPLMActionType::Create}});
    SetCommitMode(ZUVPLMCommitMode::AtCommit);
}

void QORBmPLMModelerEventListenerAsync::ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) {
    ProcessEachEntity(events, [](const auto&... entity) { _Process(entity...); });
}
