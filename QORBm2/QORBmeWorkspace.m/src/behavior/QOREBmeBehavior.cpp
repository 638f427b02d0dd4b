#include "core/behavior/QORIBmeCoreBehavior.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmeNewCCP.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "service/QORBmRecoveryTools.h"
#include "shared/public/QORBmeExtIBmBehaviorInterface.h"

namespace {

/// The public side of a behaviour.
class QOREBmeBehavior final : public QORBmeExtIBmBehaviorInterface<QORIBmBehavior, QORIBmeCoreBehavior> {
public:
    HRESULT CopyMainProcedure(const QORIBmProcedure_var& source, QORIBmMainProcedure_var& copy) override;
    HRESULT CreateMainProcedure(const ZUVUnicodeString& name, QORIBmMainProcedure_var& procedure,
                                const ZUVString* proposedLateType, bool append) override {
        return Forward(&Core::CreateMainProcedure, name, procedure, proposedLateType, append);
    }
    HRESULT ListMainProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        return Forward(&Core::ListMainProcedures, procedures);
    }
    HRESULT ListMainProceduresOfType(QORBmMainProcedureType type, ZUVListValZUVBaseUnknown_var& procedures) override {
        return Forward(&Core::ListMainProceduresOfType, type, procedures);
    }
    HRESULT GetMainProcedure(QORIBmProcedure_var& procedure) override {
        return Forward(&Core::GetMainProcedure, procedure);
    }
    HRESULT ListMainInstructions(ZUVListValZUVBaseUnknown_var& instructions, const char* className) override {
        return Forward(&Core::ListMainInstructions, instructions, className);
    }
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                     QORIBmExternalIO_var& io, const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateIO, name, type, direction, io, proposedLateType);
    }
    HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction, QORIBmGroupIO_var& group,
                          const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateGroupIO, name, direction, group, proposedLateType);
    }
    HRESULT ListGroupIOs(ZUVListValZUVBaseUnknown_var& groups) override { return Forward(&Core::ListGroupIOs, groups); }
    HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateLocalActivity, name, activity, proposedLateType);
    }
    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) override {
        return Forward(&Core::ListLocalActivities, activities);
    }
    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateVar, name, type, variable, proposedLateType);
    }
    HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) override { return Forward(&Core::ListVars, variables); }
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateConst, name, type, value, constant, proposedLateType);
    }
    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) override {
        return Forward(&Core::ListConsts, constants);
    }
    HRESULT GetFather(ZUVBaseUnknown_var& container) override { return Forward(&Core::GetFather, container); }
    HRESULT GetWorkspaceInitClass(ZUVString& initClass) override {
        return Forward(&Core::GetWorkspaceInitClass, initClass);
    }
    HRESULT NotImplemented() override { return Forward(&Core::NotImplemented); }
    HRESULT HasAssociatedRep(bool& hasAssociatedRep) override {
        return Forward(&Core::HasAssociatedRep, hasAssociatedRep);
    }
    HRESULT GetBehavioralResource(QORIBmBehavior_var& behavior, bool create) override {
        return Forward(&Core::GetBehavioralResource, behavior, create);
    }
    HRESULT GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var& instance, bool create) override {
        return Forward(&Core::GetBehaviorInstanceInResource, instance, create);
    }
    HRESULT ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                          bool onlyVisibleWorkspaces) override {
        return Forward(&Core::ListPointingBehaviorInstances, instances, onlyVisibleWorkspaces);
    }
    HRESULT GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var& behavior,
                                          QORIBmBehaviorInstance_var& instance) override {
        return Forward(&Core::GetBehaviorInstanceOfBehavior, behavior, instance);
    }
    HRESULT ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                       const QORIBmBehavior_var& behavior) override {
        return Forward(&Core::ListChildBehaviorInstances, instances, behavior);
    }
    HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) override {
        return Forward(&Core::GetAssociatedObject, object);
    }
    HRESULT GetAssociatedRep(ZUVBaseUnknown_var& owner) override { return Forward(&Core::GetAssociatedRep, owner); }
    HRESULT GetPLMComponent(ZUVIPLMComponent_var& component) override {
        return Forward(&Core::GetPLMComponent, component);
    }
    HRESULT IsPspWorkspace(bool& isPspWorkspace) override { return Forward(&Core::IsPspWorkspace, isPspWorkspace); }
    HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                        const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateTimer, name, timer, proposedLateType);
    }
    HRESULT ListTimers(ZUVListValZUVBaseUnknown_var& timers) override { return Forward(&Core::ListTimers, timers); }
    HRESULT CreateExternalBlock(const ZUVString* proposedLateType, QORIBmExternalBlock_var& block) override {
        return Forward(&Core::CreateExternalBlock, proposedLateType, block);
    }
    HRESULT ListExternalBlocks(ZUVListValZUVBaseUnknown_var& blocks) override {
        return Forward(&Core::ListExternalBlocks, blocks);
    }
    HRESULT RunLinkageCheck() override;
    HRESULT GetEntityWorkspace(QORIBmWorkspace_var& workspace) override;
};

HRESULT QOREBmeBehavior::CopyMainProcedure(const QORIBmProcedure_var& source, QORIBmMainProcedure_var& copy) {
    QOR_EXPECT(source);
    const QORIBmeNewCCP_var copier = this;
    QOR_EXPECT(copier);
    ZUVBaseUnknown_var pasted;
    QOR_TRY(copier->CopyFrom(source, pasted, PasteMode::First, /*cut=*/false));
    copy = pasted;
    QOR_EXPECT(copy);
    return S_OK;
}

HRESULT QOREBmeBehavior::RunLinkageCheck() {
    static const ZUVUnicodeString kPatternsPath = ZUVGetEnv("QORBmRecoveryPatternsPath");
    if (kPatternsPath.empty()) return Forward(&Core::RunLinkageCheck);

    const QORIBmEntity_var entity = this;
    QOR_EXPECT(entity);
    QORIBmWorkspace_var workspace;
    QOR_TRY(entity->GetOwningWorkspace(workspace));
    QORIBmRecoveryTools* const tools = QORBmRecoveryTools::Get();
    QOR_EXPECT(tools);
    QOR_TRY(tools->ApplyRecoveryPatterns(workspace, kPatternsPath));
    return S_OK;
}

HRESULT QOREBmeBehavior::GetEntityWorkspace(QORIBmWorkspace_var& workspace) {
    const QORIBmeCoreEntity_var core = LiveCoreOf(this);
    if (!core) return AnswerWithoutCore();
    workspace = core->GetWorkspace();
    QOR_EXPECT(workspace);
    return S_OK;
}

}  // namespace

ZUV_EXTENSION(QOREBmeBehavior, "QORBmeBehavior", BOA(QORIBmBehavior));
