// What the host asks of front entities of every kind: the entity interface, links, removal and model events.

#include "entity/QORBmePredicates.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/view/ZUVModelEvents.h"
#include "interfaces/behavior/QORIBmeNewCCP.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

bool CoreAllows(ZUVBaseUnknown* front, bool (QORIBmeCoreEntity::*question)()) {
    auto* const core = ZUVCast<QORIBmeCoreEntity>(CoreOf(front));
    return core && (core->*question)();
}

class QOREBmeEntity final : public QORExtIBmEntity {};

class QOREBmeModelEvents final : public ZUVExtIModelEvents {};

class QOREBmeEntityLinkable final : public Forwarder<ZUVLinkableObjectImplementation, QORIBmeCoreEntity> {
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) override {
        return Forward(&Core::GetRoidIdentifier, identifier);
    }

    ZUVIContainer_var GetStorageContainer() override {
        if (const QORIBmeCoreEntity_var core = CoreOf(this)) return core->GetStorageContainer();
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
};

/// Removes the core object, whatever the caller's close context.
class QOREBmeLifeCycle : public virtual LifeCycleObject {
    void remove(int) override { RemoveObject(LiveCoreOf(this)); }
};

class QOREBmeEntityRemovable final : public QOREBmeLifeCycle {};

}  // namespace

bool QORIsBmeEntityLinkable(ZUVBaseUnknown* object) { return CoreAllows(object, &QORIBmeCoreEntity::IsLinkable); }

bool QORIsBmeEntityRemovable(ZUVBaseUnknown* object) { return CoreAllows(object, &QORIBmeCoreEntity::IsRemovable); }

bool QORIsBmeEntityCCPable(ZUVBaseUnknown* object) { return CoreAllows(object, &QORIBmeCoreEntity::IsCCPable); }

bool QORIsQORIBmeNewCCP(ZUVBaseUnknown* object) { return object && object->Answers(IID_QORIBmeNewCCP); }

ZUV_EXTENSION(QOREBmeEntity, "QORBmeEntity", BOA(QORIBmEntity));
ZUV_EXTENSION(QOREBmeModelEvents, ZUVLateTypes("QORBmeEntity", "QORBmeCoreWorkspace"), TIE(ZUVIModelEvents));
ZUV_EXTENSION(QOREBmeEntityLinkable, "QORBmeEntity", BOA_IF(ZUVILinkableObject, QORIsBmeEntityLinkable));
ZUV_EXTENSION(QOREBmeEntityRemovable, "QORBmeExternalIO", BOA_IF(LifeCycleObject, QORIsBmeEntityRemovable));
ZUV_EXTENSION(QOREBmeLifeCycle,
              ZUVLateTypes("QORBmeMainProcedure", "QORBmeSubProcedure", "QORBmeSubSequence", "QORBmeScenario",
                           "QORBmeCustom", "QORBmeParallelism", "QORBmeCondition", "QORBmeBreak", "QORBmeReturn",
                           "QORBmeLoop", "QORBmeFor", "QORBmeWait", "QORBmeLocalActivity", "QORBmeActivityRun",
                           "QORBmeParallelRun", "QORBmeParallelWait", "QORBmeLocalActivityRun", "QORBmeSynchro",
                           "QORBmeAssignement", "QORBmeLocalVar", "QORBmeConst", "QORBmeIO", "QORBmeGroupIO",
                           "QORBmeServiceCall", "QORBmeExternalIOMapping", "QORBmeGoto", "QORBmeTest", "QORBmeCase",
                           "QORBmePulse", "QORBmeTimer", "QORBmeControlTimer", "QORBmeExternalBlock",
                           "QORBmeExternalBlockRecordIO"),
              BOA(LifeCycleObject));
