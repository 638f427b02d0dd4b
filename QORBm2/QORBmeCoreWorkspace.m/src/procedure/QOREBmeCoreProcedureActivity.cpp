// A procedure as an activity, and its removal.

#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreParallelRun.h"
#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "core/procedure/QORIBmeCoreMainProcedure.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "host/component/ZUVRegistration.h"
#include "notification/QORBmProcedureNotification.h"
#include "procedure/QORExtIBmeCoreActivity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

HRESULT NotifyAboutProcedure(QORBmProcedureNotification::Kind kind, const ZUVBaseUnknown_var& core) {
    const ZUVBaseUnknown_var front = FrontOf(core);
    QOR_EXPECT(front);
    QORBmProcedureNotificationDispatcher::Dispatch(kind, front);
    return S_OK;
}

/// Whether a feature is a run that starts the procedure through an external action or a trigger.
bool StartsIndirectly(const ZUVBaseUnknown_var& feature, const ZUVBaseUnknown_var& procedure) {
    const QORIBmeCoreInstructionQuery_var query = feature;
    return query &&
           (feature->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreActivityRun) ||
            feature->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreLocalActivityRun)) &&
           query->ListReferencedProcedures().Locate(procedure) != 0;
}

}  // namespace

/// Renames a procedure together with its service, and finds the instructions that start it.
class QOREBmeCoreProcedureActivity final : public QORExtIBmeCoreActivity {
public:
    QOREBmeCoreProcedureActivity() : QORExtIBmeCoreActivity(Key::ProcedureDataSet) {}

    HRESULT SetName(const ZUVUnicodeString& name, bool notify) override {
        RETURN_IF_FAILED(QORExtIBmeCoreActivity::SetName(name, notify));
        RETURN_IF_FAILED(RenameService());
        return notify ? NotifyAboutProcedure(QORBmProcedureNotification::Kind::Renamed, this) : S_OK;
    }

    HRESULT VisitReferencingEntities(QORBmEntityVisitor& visitor, QORBmCallKinds kinds) override {
        using enum QORBmCallKinds;
        bool goOn = true;
        if (Includes(kinds, ActivityRuns)) QOR_TRY(VisitActivityRuns(visitor, goOn));
        if (goOn && Includes(kinds, ParallelRuns)) QOR_TRY(VisitParallelRuns(visitor, goOn));
        if (goOn && Includes(kinds, IndirectRuns)) QOR_TRY(VisitRunInstructions(visitor, goOn));
        if (goOn && Includes(kinds, ServiceCalls)) QOR_TRY(VisitServiceCalls(visitor, goOn));
        return S_OK;
    }

private:
    HRESULT RenameService() {
        QORBmeProcedureType type{};
        QOR_TRY(QORIBmeCoreProcedure_var(this)->GetProcedureType(type));
        if (type != QORBmeProcedureType::Service) return S_OK;

        QORIBmService_var front;
        QOR_TRY(QORIBmeCoreMainProcedure_var(this)->GetService(front));
        const QORIBmeCoreService_var service = CoreOf(front);
        QOR_EXPECT(service);
        QOR_TRY(service->SetName(QORIBmeCoreEntity_var(this)->GetID()));
        return S_OK;
    }

    HRESULT VisitParallelRuns(QORBmEntityVisitor& visitor, bool& goOn) {
        return VisitReferrers(this, IID_QORIBmeCoreParallelRun, visitor, goOn);
    }

    // No stored link leads back from these runs, so the whole workspace is searched.
    HRESULT VisitRunInstructions(QORBmEntityVisitor& visitor, bool& goOn) {
        const auto workspace = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreWorkspace>(this);
        QOR_EXPECT(workspace);
        const ZUVBaseUnknown_var procedure = FrontOf(this);
        goOn = QORBmeCoreOsmServices::VisitChildren(workspace, [&](const ZUVBaseUnknown_var& feature) {
            if (!StartsIndirectly(feature, procedure)) return TreeWalk::Continue;
            const ZUVBaseUnknown_var run = FrontOf(feature);
            // One run that cannot be shown does not hide the others.
            if (!run) {
                ZUV_SOFT_ASSERTION();
                return TreeWalk::Continue;
            }
            return visitor.Visit(run) ? TreeWalk::Continue : TreeWalk::Stop;
        });
        return S_OK;
    }

    HRESULT VisitServiceCalls(QORBmEntityVisitor& visitor, bool& goOn) {
        goOn = true;
        const ZUVISpecObject_var service = QORBmeAttributes(this).Feature(Key::ProcedureService);
        if (!service) return S_OK;
        return VisitReferrers(service, IID_QORIBmeCoreServiceCall, visitor, goOn, WithoutFront::Fail);
    }
};

ZUV_EXTENSION(QOREBmeCoreProcedureActivity, "QORBmeCoreProcedure", BOA(QORIBmeCoreActivity));

/// Tells the clients before and after a procedure is removed.
class QOREBmeCoreProcedureLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void NotifyRemoval() override {
        NotifyAboutProcedure(QORBmProcedureNotification::Kind::BeforeRemove, this);
        QOREBmeCoreEntityLifeCycle::NotifyRemoval();
    }

    void AfterRemoval() override { NotifyAboutProcedure(QORBmProcedureNotification::Kind::AfterRemove, this); }
};

ZUV_EXTENSION(QOREBmeCoreProcedureLifeCycle, "QORBmeCoreProcedure", BOA(LifeCycleObject));
