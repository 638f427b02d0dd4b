#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "interfaces/instruction/QORIBmTest.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

/// A test is also the sequence of its cases, but nothing can be created in it that way.
class QOREBmeTest final : public Forwarder<QORIBmTest, QORIBmeCoreTest>, public virtual QORIBmSequence {
    HRESULT GetTestExpression(ZUVUnicodeString& text) override { return Forward(&Core::GetTestExpression, text); }
    HRESULT SetTestExpression(const ZUVUnicodeString& text) override { return Forward(&Core::SetTestExpression, text); }
    HRESULT InsertCase(QORIBmCase_var& newCase, const ZUVUnicodeString& condition, int position) override {
        return Forward(&Core::InsertCase, newCase, condition, position);
    }
    HRESULT InsertDefaultCase(QORIBmCase_var& defaultCase, bool create) override {
        return Forward(&Core::InsertDefaultCase, defaultCase, create);
    }
    HRESULT ListCases(ZUVListValZUVBaseUnknown_var& cases) override { return Forward(&Core::ListCases, cases); }
    HRESULT CountCases(int& count, bool& hasDefault) override { return Forward(&Core::CountCases, count, hasDefault); }

    HRESULT ListInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) override {
        return Forward(&QORIBmeCoreSequence::ListInstructions, instructions, iid, recursive);
    }
    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return Forward(&QORIBmeCoreSequence::ListVisibleProcedures, procedures, sort);
    }
    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var&, bool) override { return S_OK; }

    HRESULT CreateActivityRunDefault(QORIBmActivityRun_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateActivityRun(const QORIBmActivity_var&, QORIBmActivityRun_var&, int, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateLocalActivityRunWithProxy(const ZUVUnicodeString&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                                            QORIBmLocalActivityRun_var&, int, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateLocalActivityRunOfType(QORIBmLocalActivityRun_var&, int, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateLocalActivityRun(const QORIBmActivityProxy_var&, QORIBmLocalActivityRun_var&, int,
                                   const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateServiceCallDefault(QORIBmServiceCall_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateServiceCall(const QORIBmService_var&, QORIBmServiceCall_var&, int) override { return E_NOTIMPL; }
    HRESULT CanCallService(const QORIBmService_var&, bool&) override { return E_NOTIMPL; }
    HRESULT CreateWaitDefault(QORIBmWait_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateWait(const ZUVUnicodeString&, QORIBmWait_var&, int, const double*) override { return E_NOTIMPL; }
    HRESULT CreateWaitWithExpression(const ZUVUnicodeString&, const ZUVUnicodeString*, QORIBmWait_var&, int) override {
        return E_NOTIMPL;
    }
    HRESULT CreateCustom(QORIBmCustom_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateSequence(QORIBmSequence_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateParallelism(QORIBmParallelism_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateConditionDefault(QORIBmCondition_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateCondition(const ZUVUnicodeString&, QORIBmCondition_var&, int, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateTestDefault(QORIBmTest_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateTest(const ZUVUnicodeString&, QORIBmTest_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateLoopDefault(QORIBmLoop_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateLoop(const ZUVUnicodeString&, QORBmLoopType, QORIBmLoop_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateForDefault(QORIBmFor_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateFor(QORBmForType, const ZUVUnicodeString&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                      QORIBmFor_var&, int) override {
        return E_NOTIMPL;
    }
    HRESULT CreateGoto(QORIBmGoto_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateGotoToLabel(const ZUVUnicodeString&, QORIBmGoto_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateAssignementDefault(QORIBmAssignement_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateAssignement(const QORIBmDataEntity_var&, const ZUVUnicodeString&, QORIBmAssignement_var&,
                              int) override {
        return E_NOTIMPL;
    }
    HRESULT CreateAssignementFromText(const ZUVUnicodeString&, const ZUVUnicodeString&, QORIBmAssignement_var&,
                                      int) override {
        return E_NOTIMPL;
    }
    HRESULT CreatePulse(QORIBmPulse_var&, int) override { return E_NOTIMPL; }
    HRESULT CreatePulseWithValue(const QORIBmDataEntity_var&, const ZUVUnicodeString&, QORIBmPulse_var&, int) override {
        return E_NOTIMPL;
    }
    HRESULT CreatePulseWithValues(const ZUVUnicodeString&, const ZUVUnicodeString&, QORIBmPulse_var&, int) override {
        return E_NOTIMPL;
    }
    HRESULT CreateControlTimer(QORIBmControlTimer_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateBreak(QORIBmBreak_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateReturn(QORIBmReturn_var&, int) override { return E_NOTIMPL; }
    HRESULT CreateSynchro(QORIBmSynchro_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateParallelRun(QORIBmParallelRun_var&, int, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT CreateParallelWait(QORIBmParallelWait_var&, int, const ZUVString*) override { return E_NOTIMPL; }
};

class QOREBmeTestInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        ZUVUnicodeString tested;
        const QORIBmTest_var test = this;
        QOR_ASSERT_AS("hMeTest != NULL_var", test != NULL_var);
        if (FAILED(test->GetTestExpression(tested))) return Described(description, kUnknown);
        return Described(description, "Test( " + tested + " )");
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeTest, "QORBmeTest", BOA(QORIBmTest), TIE(QORIBmSequence));
ZUV_EXTENSION(QOREBmeTestInstruction, "QORBmeTest", BOA(QORIBmInstruction));
