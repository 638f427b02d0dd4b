#include "shared/QORBmeCreatedObjects.h"

#include "host/feature/model/LifeCycleObject.h"

void RemoveObject(const ZUVBaseUnknown_var& object) {
    if (const LifeCycleObject_var lifeCycle = object) lifeCycle->remove();
}

void QORBmeCreatedObjects::Add(const ZUVBaseUnknown_var& object) {
    if (object) _objects.Append(object);
}

HRESULT QORBmeCreatedObjects::Finish(HRESULT result) {
    if (FAILED(result)) Rollback();
    _objects.RemoveAll();
    return result;
}

void QORBmeCreatedObjects::Rollback() {
    for (const ZUVBaseUnknown_var& object : std::exchange(_objects, {})) RemoveObject(object);
}
