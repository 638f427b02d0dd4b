// The public side of procedures, in each of their roles.

#include "core/procedure/QORIBmeCoreGateSynchroContext.h"
#include "core/procedure/QORIBmeCoreMainProcedure.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "entity/QORExtIBmActivity.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "shared/public/QORBmeForwarder.h"

/// What every procedure answers, whatever its role.
class QOREBmeProcedure final : public QORExtIBmActivity, public Forwarder<QORIBmProcedure, QORIBmeCoreProcedure> {
public:
    HRESULT CreateSubProcedure(const ZUVUnicodeString& name, QORIBmProcedure_var& procedure, const ZUVString* lateType,
                               bool append) override {
        return Forward(&Core::CreateSubProcedure, name, procedure, lateType, append);
    }
    HRESULT ListSubProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        return Forward(&Core::ListSubProcedures, procedures);
    }
    HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                const ZUVString* lateType) override {
        return Forward(&Core::CreateLocalActivity, name, activity, lateType);
    }
    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) override {
        return Forward(&Core::ListLocalActivities, activities);
    }
    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* lateType) override {
        return Forward(&Core::CreateVar, name, type, variable, lateType);
    }
    HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) override { return Forward(&Core::ListVars, variables); }
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* lateType) override {
        return Forward(&Core::CreateConst, name, type, value, constant, lateType);
    }
    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) override {
        return Forward(&Core::ListConsts, constants);
    }
    HRESULT ListVisibleDataEntities(ZUVListValZUVBaseUnknown_var& entities, const IID& iid) override {
        return Forward(&Core::ListVisibleDataEntities, entities, iid);
    }
    HRESULT GetMainInstruction(QORIBmSequence_var& sequence) override {
        return Forward(&Core::GetMainInstruction, sequence);
    }
    HRESULT MoveInOwningList(QORBmMoveDirection direction) override {
        return Forward(&Core::MoveInOwningList, direction);
    }
    HRESULT MoveRelative3(const ZUVBaseUnknown_var& sibling) override { return Forward(&Core::MoveRelative3, sibling); }
    HRESULT MoveRelative2(const ZUVBaseUnknown_var& sibling) override { return Forward(&Core::MoveRelative2, sibling); }
    HRESULT GetParentProcedure(QORIBmProcedure_var& parent) override {
        return Forward(&Core::GetParentProcedure, parent);
    }
    HRESULT ListGates(ZUVListValZUVBaseUnknown_var& gates) override {
        return Forward(&QORIBmeCoreGateSynchroContext::ListGates, gates);
    }
    HRESULT SetSpawnable(bool spawnable) override { return Forward(&Core::SetSpawnable, spawnable); }
    bool IsSpawnable() override { return Forward(&Core::IsSpawnable); }
    bool CanBeSpawnable() override { return Forward(&Core::CanBeSpawnable); }
    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return Forward(&Core::ListSpawnableProcedures, procedures, sort);
    }
    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return Forward(&Core::ListVisibleProcedures, procedures, sort);
    }
    HRESULT VisitEntities(QORBmObjectSet& callers, bool skipCommented, QORBmCallKinds kinds) override {
        return Forward(&Core::VisitEntities, callers, skipCommented, kinds);
    }
    HRESULT VisitInstructions(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) override {
        return Forward(&Core::VisitInstructions, called, skipCommented, kinds);
    }
};

ZUV_EXTENSION(QOREBmeProcedure, "QORBmeProcedure", TIE(QORIBmProcedure));

/// What a top-level procedure of a behaviour answers besides.
class QOREBmeMainProcedure final : public Forwarder<QORIBmMainProcedure, QORIBmeCoreMainProcedure> {
public:
    HRESULT CreateServiceWithProcedureName(QORBmServiceType type, QORIBmService_var& service) override {
        return Forward(&Core::CreateDefaultService, type, service);
    }
    HRESULT GetService(QORIBmService_var& service) override { return Forward(&Core::GetService, service); }
    HRESULT SetType4() override { return Forward(&Core::SetType4); }
    HRESULT SetType8() override { return Forward(&Core::SetType8); }
    HRESULT SetType1() override { return Forward(&Core::SetType1); }
    HRESULT GetModelDisplayPath(ZUVUnicodeString& path) override { return Forward(&Core::GetModelDisplayPath, path); }
    HRESULT GetMainProcedureType(QORBmMainProcedureType& type) override {
        return Forward(&Core::GetMainProcedureType, type);
    }
    HRESULT CreateService(const ZUVUnicodeString& name, QORBmServiceType type, QORIBmService_var& service) override {
        return Forward(&Core::CreateService, name, type, service);
    }
};

ZUV_EXTENSION(QOREBmeMainProcedure, "QORBmeMainProcedure", BOA(QORIBmMainProcedure));

/// Marks a top-level procedure of a library.
class QOREBmeLibraryProcedure final : public virtual QORIBmLibraryProcedure {};

ZUV_EXTENSION(QOREBmeLibraryProcedure, "QORBmeLibraryProcedure", BOA(QORIBmLibraryProcedure));

/// What the main procedure of a scenario answers besides.
class QOREBmeScenarioProcedure final : public Forwarder<QORIBmScenarioProcedure, QORIBmeCoreScenarioProcedure> {
public:
    HRESULT GetScenario(QORIBmScenario_var& scenario) override { return Forward(&Core::GetScenario, scenario); }
    HRESULT GetScenarioSimulationAlias(ZUVUnicodeString& alias, bool fallBackToOwnAlias) override {
        QORIBmScenario_var scenario;
        QOR_TRY(GetScenario(scenario));
        QOR_EXPECT(scenario);
        return scenario->GetSimulationScenarioAlias(alias, fallBackToOwnAlias);
    }
};

ZUV_EXTENSION(QOREBmeScenarioProcedure, "QORBmeScenarioProcedure", BOA(QORIBmScenarioProcedure));
