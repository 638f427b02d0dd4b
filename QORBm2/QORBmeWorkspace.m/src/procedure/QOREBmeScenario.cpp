#include "core/procedure/QORIBmeCoreScenario.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "service/QORBmSimulationWorkspaceServices.h"
#include "shared/public/QORBmeForwarder.h"

/// A scenario. It stands in for its main procedure, which clients edit through it.
class QOREBmeScenario final : public Forwarder<QORIBmScenario, QORIBmeCoreScenario>, public virtual QORIBmProcedure {
public:
    HRESULT InstantiateBehaviorOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                            QORIBmBehaviorInstance_var& instance) override {
        return Forward(&Core::InstantiateBehaviorOfOccurrence, occurrence, instance);
    }
    HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) override {
        return Forward(&Core::ListBehaviorInstances, instances);
    }
    HRESULT FindBehaviorInstanceOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                             QORIBmBehaviorInstance_var& instance) override {
        return Forward(&Core::FindBehaviorInstanceOfOccurrence, occurrence, instance);
    }
    HRESULT RemoveBehaviorInstance(const ZUVBaseUnknown_var& instance) override {
        return Forward(&Core::RemoveBehaviorInstance, instance);
    }
    HRESULT GetMainProcedure(QORIBmScenarioProcedure_var& procedure) override {
        return Forward(&Core::GetMainProcedure, procedure);
    }
    HRESULT GetSimulationScenario(ZUVISimScenario_var& scenario) override {
        return QORBmSimulationWorkspaceServices::GetQuandroScenarioFromLogicalScenario(this, scenario);
    }
    HRESULT GetSimulationContext(ZUVBaseUnknown_var& context) override {
        return QORBmSimulationWorkspaceServices::GetQuandroContextFromLogicalScenario(this, context);
    }
    HRESULT GetSimulationScenarioAlias(ZUVUnicodeString& alias, bool fallBackToOwnAlias) override {
        return QORBmSimulationWorkspaceServices::GetQuandroScenarioAliasFromLogicalScenario(this, alias,
                                                                                            fallBackToOwnAlias);
    }

    // Nothing runs a scenario, and it has no place among procedures.

    HRESULT GetFather(QORIBmProcedure_var&) override { return E_UNEXPECTED; }
    HRESULT SetName(const ZUVUnicodeString&, bool) override { return E_UNEXPECTED; }
    HRESULT GetName(ZUVUnicodeString&) override { return E_UNEXPECTED; }
    HRESULT FindOrAttachProxy(const ZUVUnicodeString&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                              QORIBmActivityProxy_var&) override {
        return E_UNEXPECTED;
    }
    HRESULT GetProxy(QORIBmActivityProxy_var&) override { return E_UNEXPECTED; }
    HRESULT CreateIO(const ZUVUnicodeString&, QORBmDataType, QORBmIODirection, QORIBmIO_var&) override {
        return E_UNEXPECTED;
    }
    HRESULT ListOfIO(ZUVListValZUVBaseUnknown_var&) override { return E_UNEXPECTED; }
    HRESULT GetRunInstructions(ZUVListValZUVBaseUnknown_var&, bool) override { return E_UNEXPECTED; }
    HRESULT GetDefaultRunLateType(ZUVString&) override { return E_UNEXPECTED; }
    HRESULT AttachProxy(const ZUVUnicodeString&, QORIBmActivityProxy_var&) override { return E_UNEXPECTED; }
    HRESULT MoveInOwningList(QORBmMoveDirection) override { return E_UNEXPECTED; }
    HRESULT MoveRelative3(const ZUVBaseUnknown_var&) override { return E_UNEXPECTED; }
    HRESULT MoveRelative2(const ZUVBaseUnknown_var&) override { return E_UNEXPECTED; }
    HRESULT GetParentProcedure(QORIBmProcedure_var& parent) override {
        parent = nullptr;
        return S_FALSE;
    }

    // Its content is that of its main procedure.

    HRESULT CreateSubProcedure(const ZUVUnicodeString& name, QORIBmProcedure_var& procedure, const ZUVString* lateType,
                               bool append) override {
        return HandOn(&QORIBmProcedure::CreateSubProcedure, name, procedure, lateType, append);
    }
    HRESULT ListSubProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        return HandOn(&QORIBmProcedure::ListSubProcedures, procedures);
    }
    HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                const ZUVString* lateType) override {
        return HandOn(&QORIBmProcedure::CreateLocalActivity, name, activity, lateType);
    }
    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) override {
        return HandOn(&QORIBmProcedure::ListLocalActivities, activities);
    }
    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* lateType) override {
        return HandOn(&QORIBmProcedure::CreateVar, name, type, variable, lateType);
    }
    HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) override {
        return HandOn(&QORIBmProcedure::ListVars, variables);
    }
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* lateType) override {
        return HandOn(&QORIBmProcedure::CreateConst, name, type, value, constant, lateType);
    }
    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) override {
        return HandOn(&QORIBmProcedure::ListConsts, constants);
    }
    HRESULT ListVisibleDataEntities(ZUVListValZUVBaseUnknown_var& entities, const IID& iid) override {
        return HandOn(&QORIBmProcedure::ListVisibleDataEntities, entities, iid);
    }
    HRESULT GetMainInstruction(QORIBmSequence_var& sequence) override {
        return HandOn(&QORIBmProcedure::GetMainInstruction, sequence);
    }
    HRESULT ListGates(ZUVListValZUVBaseUnknown_var& gates) override {
        return HandOn(&QORIBmProcedure::ListGates, gates);
    }
    HRESULT SetSpawnable(bool spawnable) override { return HandOn(&QORIBmProcedure::SetSpawnable, spawnable); }
    bool IsSpawnable() override { return HandOnOrAssert(&QORIBmProcedure::IsSpawnable); }
    bool CanBeSpawnable() override { return HandOnOrAssert(&QORIBmProcedure::CanBeSpawnable); }
    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return HandOnOrAssert(&QORIBmProcedure::ListSpawnableProcedures, procedures, sort);
    }
    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return HandOnOrAssert(&QORIBmProcedure::ListVisibleProcedures, procedures, sort);
    }
    HRESULT VisitEntities(QORBmObjectSet& callers, bool skipCommented, QORBmCallKinds kinds) override {
        return HandOnOrAssert(&QORIBmProcedure::VisitEntities, callers, skipCommented, kinds);
    }
    HRESULT VisitInstructions(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) override {
        return HandOnOrAssert(&QORIBmProcedure::VisitInstructions, called, skipCommented, kinds);
    }

private:
    /// Empty when there is none.
    QORIBmProcedure_var MainProcedure() {
        QORIBmScenarioProcedure_var procedure;
        GetMainProcedure(procedure);
        return procedure;
    }

    /// Calls an operation of the main procedure; E_UNEXPECTED when there is none.
    template <class Operation>
    HRESULT HandOn(Operation operation, auto&&... arguments) {
        const QORIBmProcedure_var procedure = MainProcedure();
        return procedure ? (*procedure.*operation)(arguments...) : E_UNEXPECTED;
    }

    /// The same with the soft assertion for the operations that find or visit: without a main procedure there is
    /// nothing to find, so a question answers false and a listing or a visit S_OK, having added nothing.
    template <class Result, class... Parameters>
    Result HandOnOrAssert(Result (QORIBmProcedure::*operation)(Parameters...), auto&&... arguments) {
        if (const QORIBmProcedure_var procedure = MainProcedure()) return (*procedure.*operation)(arguments...);
        ZUV_SOFT_ASSERTION();
        if constexpr (std::is_same_v<Result, bool>) {
            return false;
        } else {
            return S_OK;
        }
    }
};

ZUV_EXTENSION(QOREBmeScenario, "QORBmeScenario", BOA(QORIBmScenario), TIE(QORIBmProcedure));
