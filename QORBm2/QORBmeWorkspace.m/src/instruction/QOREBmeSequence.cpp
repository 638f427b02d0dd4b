#include "core/instruction/QORIBmeCoreSequence.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "schema/BmeKeys.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeSequence final : public Forwarder<QORIBmSequence, QORIBmeCoreSequence> {
    HRESULT ListInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) override {
        return Forward(&Core::ListInstructions, instructions, iid, recursive);
    }
    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return Forward(&Core::ListVisibleProcedures, procedures, sort);
    }
    HRESULT CreateActivityRunDefault(QORIBmActivityRun_var& run, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateActivityRunDefault, run, position, lateType);
    }
    HRESULT CreateActivityRun(const QORIBmActivity_var& activity, QORIBmActivityRun_var& run, int position,
                              const ZUVString* lateType) override {
        return Forward(&Core::CreateActivityRun, activity, run, position, lateType);
    }
    HRESULT CreateLocalActivityRunWithProxy(const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                            const ZUVUnicodeString& catalog, QORIBmLocalActivityRun_var& run,
                                            int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateLocalActivityRunWithProxy, proxyType, clientId, catalog, run, position, lateType);
    }
    HRESULT CreateLocalActivityRunOfType(QORIBmLocalActivityRun_var& run, int position,
                                         const ZUVString* lateType) override {
        return CreateLocalActivityRunWithProxy({}, {}, {}, run, position, lateType);
    }
    HRESULT CreateLocalActivityRun(const QORIBmActivityProxy_var& localActivity, QORIBmLocalActivityRun_var& run,
                                   int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateLocalActivityRunWithTarget, localActivity, run, position, lateType);
    }
    HRESULT CreateServiceCallDefault(QORIBmServiceCall_var& call, int position) override {
        return Forward(&Core::CreateServiceCallDefault, call, position);
    }
    HRESULT CreateServiceCall(const QORIBmService_var& service, QORIBmServiceCall_var& call, int position) override {
        return Forward(&Core::CreateServiceCall, service, call, position);
    }
    HRESULT CanCallService(const QORIBmService_var& service, bool& callable) override {
        return Forward(&Core::IsServiceCallable, service, callable);
    }
    HRESULT CreateWaitDefault(QORIBmWait_var& wait, int position) override {
        return Forward(&Core::CreateWaitDefault, wait, position);
    }
    HRESULT CreateWait(const ZUVUnicodeString& condition, QORIBmWait_var& wait, int position,
                       const double* timeOut) override {
        return Forward(&Core::CreateWait, condition, wait, position, timeOut);
    }
    HRESULT CreateWaitWithExpression(const ZUVUnicodeString& condition, const ZUVUnicodeString* timeOut,
                                     QORIBmWait_var& wait, int position) override {
        return Forward(&Core::CreateWaitWithExpression, condition, timeOut, wait, position);
    }
    HRESULT CreateCustom(QORIBmCustom_var& custom, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateCustom, custom, position, lateType);
    }
    HRESULT CreateSequence(QORIBmSequence_var& sequence, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateSequence, sequence, position, lateType);
    }
    HRESULT CreateParallelism(QORIBmParallelism_var& parallelism, int position) override {
        return Forward(&Core::CreateParallelism, parallelism, position);
    }
    HRESULT CreateConditionDefault(QORIBmCondition_var& instruction, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateConditionDefault, instruction, position, lateType);
    }
    HRESULT CreateCondition(const ZUVUnicodeString& condition, QORIBmCondition_var& instruction, int position,
                            const ZUVString* lateType) override {
        return Forward(&Core::CreateCondition, condition, instruction, position, lateType);
    }
    HRESULT CreateTestDefault(QORIBmTest_var& test, int position) override {
        return Forward(&Core::CreateTestDefault, test, position);
    }
    HRESULT CreateTest(const ZUVUnicodeString& expression, QORIBmTest_var& test, int position) override {
        return Forward(&Core::CreateTest, expression, test, position);
    }
    HRESULT CreateLoopDefault(QORIBmLoop_var& loop, int position) override {
        return Forward(&Core::CreateLoopDefault, loop, position);
    }
    HRESULT CreateLoop(const ZUVUnicodeString& condition, QORBmLoopType type, QORIBmLoop_var& loop,
                       int position) override {
        return Forward(&Core::CreateLoop, condition, type, loop, position);
    }
    HRESULT CreateForDefault(QORIBmFor_var& loop, int position) override {
        return Forward(&Core::CreateForDefault, loop, position);
    }
    HRESULT CreateFor(QORBmForType type, const ZUVUnicodeString& indexName, const ZUVUnicodeString& from,
                      const ZUVUnicodeString& to, QORIBmFor_var& loop, int position) override {
        return Forward(&Core::CreateFor, type, indexName, from, to, loop, position);
    }
    HRESULT CreateGoto(QORIBmGoto_var& jump, int position) override {
        return Forward(&Core::CreateGoto, jump, position);
    }
    HRESULT CreateGotoToLabel(const ZUVUnicodeString& label, QORIBmGoto_var& jump, int position) override {
        return Forward(&Core::CreateGotoToLabel, label, jump, position);
    }
    HRESULT CreateAssignementDefault(QORIBmAssignement_var& assignment, int position) override {
        return Forward(&Core::CreateAssignementDefault, assignment, position);
    }
    HRESULT CreateAssignement(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                              QORIBmAssignement_var& assignment, int position) override {
        return Forward(&Core::CreateAssignement, variable, value, assignment, position);
    }
    HRESULT CreateAssignementFromText(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                      QORIBmAssignement_var& assignment, int position) override {
        return Forward(&Core::CreateAssignementFromText, variable, value, assignment, position);
    }
    HRESULT CreatePulse(QORIBmPulse_var& pulse, int position) override {
        return Forward(&Core::CreatePulse, pulse, position);
    }
    HRESULT CreatePulseWithValue(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                 QORIBmPulse_var& pulse, int position) override {
        return Forward(&Core::CreatePulseWithValue, variable, value, pulse, position);
    }
    HRESULT CreatePulseWithValues(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                  QORIBmPulse_var& pulse, int position) override {
        return Forward(&Core::CreatePulseWithValues, variable, value, pulse, position);
    }
    HRESULT CreateControlTimer(QORIBmControlTimer_var& control, int position) override {
        return Forward(&Core::CreateControlTimer, control, position);
    }
    HRESULT CreateBreak(QORIBmBreak_var& instruction, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateBreak, instruction, position, lateType);
    }
    HRESULT CreateReturn(QORIBmReturn_var& instruction, int position) override {
        return Forward(&Core::CreateReturn, instruction, position);
    }
    HRESULT CreateSynchro(QORIBmSynchro_var& synchro, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateSynchro, synchro, position, lateType);
    }
    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return Forward(&Core::ListSpawnableProcedures, procedures, sort);
    }
    HRESULT CreateParallelRun(QORIBmParallelRun_var& run, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateParallelRun, run, position, lateType);
    }
    HRESULT CreateParallelWait(QORIBmParallelWait_var& wait, int position, const ZUVString* lateType) override {
        return Forward(&Core::CreateParallelWait, wait, position, lateType);
    }
};

class QOREBmeSequenceInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        if (IsAKindOf(BmeKey::KEYS.QORBmeThenSequence)) return Described(description, "then");
        if (IsAKindOf(BmeKey::KEYS.QORBmeElseSequence)) return Described(description, "else");
        if (IsAKindOf(BmeKey::KEYS.QORBmeParallelism)) return Described(description, "parallelism");
        return Described(description, "sequence");
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeSequence, "QORBmeSequence", BOA(QORIBmSequence));
ZUV_EXTENSION(QOREBmeSequenceInstruction, ZUVLateTypes("QORBmeSequence", "QORBmeParallelism"), BOA(QORIBmInstruction));
