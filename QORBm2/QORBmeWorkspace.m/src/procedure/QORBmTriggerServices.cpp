#include "service/QORBmTriggerServices.h"

#include "core/entity/QORIBmeEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/instruction/QORIBmActivityRun.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "linkage/QORBmBehaviorLinkageUtility.h"
#include "schema/ZUVKeySetJRFTvlTriggers.h"
#include "shared/QORBmeSchema.h"

namespace {

constexpr const char* kTriggerKeySet = "JRFTvlTriggers";
constexpr const char* kTriggerType = "JRFTvlTrigger";
constexpr const char* kSpawnTaskType = "JRFTvlSpawnTask";

HRESULT AppendSpawnedProcedure(const ZUVISpecObject& spawnTask, ZUVListValZUVBaseUnknown_var& procedures) {
    const ZUVISpecAttrKey* const key = ZUVKeySetJRFTvlTriggers::GetKeyJRFTvlSpawnTaskSpawnTask(&spawnTask);
    ZUVBaseUnknown_var spawned;
    if (key) spawnTask.GetExternalLink(key, spawned);
    if (!spawned) return S_OK;

    const QORIBmProxy_var proxy = spawned;
    QOR_EXPECT(proxy);
    QORIBmEntity_var procedure;
    proxy->GetLogicEntity(procedure);
    if (procedure) procedures.Append(procedure);
    return S_OK;
}

}  // namespace

const ZUVISpecAttrKey* ZUVKeySetJRFTvlTriggers::GetKeyJRFTvlTriggerActions(const ZUVISpecAttrAccess* access) {
    static constinit ZUVSpecAttrKeyDescriptor actions{kTriggerKeySet, kTriggerType, "Actions"};
    return ResolveKey(actions, access);
}

const ZUVISpecAttrKey* ZUVKeySetJRFTvlTriggers::GetKeyJRFTvlSpawnTaskSpawnTask(const ZUVISpecAttrAccess* access) {
    static constinit ZUVSpecAttrKeyDescriptor spawnTask{kTriggerKeySet, kSpawnTaskType, "SpawnTask"};
    return ResolveKey(spawnTask, access);
}

HRESULT QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(ZUVBaseUnknown* instruction,
                                                                            ZUVListValZUVBaseUnknown_var& procedures) {
    const QORIBmActivityRun_var run = instruction;
    QOR_EXPECT(run);
    QORIBmActivity_var activity;
    run->GetActivity(activity);
    if (!activity) return S_OK;

    const QORIBmEntity_var entity = activity;
    QOR_EXPECT(entity);
    QORIBmProxy_var proxy;
    QOR_TRY(entity->GetAttachedProxy(kTriggerType, proxy));
    if (!proxy) return S_OK;

    const ZUVISpecAttrAccess_var trigger = proxy;
    QOR_EXPECT(trigger);
    const ZUVISpecAttrKey* const actions = ZUVKeySetJRFTvlTriggers::GetKeyJRFTvlTriggerActions(trigger.Get());
    if (!actions) return S_OK;
    for (const ZUVISpecObject_var& action : trigger->ListSpecObjects(actions)) {
        if (action && action->IsAKindOf(kSpawnTaskType)) RETURN_IF_FAILED(AppendSpawnedProcedure(*action, procedures));
    }
    return S_OK;
}

bool QORBmTriggerServices::IsLinkageCandidate(const ZUVBaseUnknown_var& object, const ZUVBaseUnknown_var& behavior) {
    return QORIBmeEntity_var(behavior) && QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(object);
}
