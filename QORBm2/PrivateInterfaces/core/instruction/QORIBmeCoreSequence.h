/*
 * Gives callers one abstract interface to fill, list and walk the instructions of a sequence. The
 * creation calls share a shape: the result is an HRESULT, the new instruction comes back through a
 * handle, and the caller states its position. A walk passes a visitor along with a set of objects
 * already visited; the same set has to travel through nested walks, because a fresh one forgets
 * what was seen. CreateLocalActivityRun differs from the other creation calls in that it works
 * within a larger creation, whose QORBmeCreatedObjects the caller supplies.
 */
#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

// Declared by name only, which is enough because the methods take both by reference. Code that
// builds or uses such an object needs its full definition.
class QORBmeCoreInstructionVisitor;
class QORBmeCreatedObjects;
ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmActivityRun);
ZUV_FORWARD(QORIBmAssignement);
ZUV_FORWARD(QORIBmBreak);
ZUV_FORWARD(QORIBmCondition);
ZUV_FORWARD(QORIBmControlTimer);
ZUV_FORWARD(QORIBmCustom);
ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmFor);
ZUV_FORWARD(QORIBmGoto);
ZUV_FORWARD(QORIBmLocalActivityRun);
ZUV_FORWARD(QORIBmLoop);
ZUV_FORWARD(QORIBmParallelRun);
ZUV_FORWARD(QORIBmParallelWait);
ZUV_FORWARD(QORIBmParallelism);
ZUV_FORWARD(QORIBmPulse);
ZUV_FORWARD(QORIBmReturn);
ZUV_FORWARD(QORIBmSequence);
ZUV_FORWARD(QORIBmService);
ZUV_FORWARD(QORIBmServiceCall);
ZUV_FORWARD(QORIBmSynchro);
ZUV_FORWARD(QORIBmTest);
ZUV_FORWARD(QORIBmWait);

/// The list of a sequence, the factory of every instruction kind and the start of the walks. Positions, late types and
/// failed creations are as QORIBmSequence describes them. Operations shared with QORIBmSequence are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreSequence, "{A20CEB93-8F93-44A5-BEED-CFC228F11377}");
class QORIBmeCoreSequence : public virtual ZUVBaseUnknown {
public:
    // The list holds base handles whatever iid asks for, so a caller still has to obtain the
    // specific interface from an element before using it.
    virtual HRESULT ListInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
    virtual HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    // Position has no default here, so the caller must state it. Check its base in QORIBmSequence
    // before passing on a number from elsewhere: QORBmePlace counts from 0, the arguments of a run
    // from 1. The late type is a pointer, so null can express that none is proposed.
    virtual HRESULT CreateActivityRunDefault(QORIBmActivityRun_var& run, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateActivityRun(const QORIBmActivity_var& activity, QORIBmActivityRun_var& run, int position,
                                      const ZUVString* lateType) = 0;
    // The three texts have the same type, so the compiler accepts them in any order; keep proxy
    // type, client id, catalog.
    virtual HRESULT CreateLocalActivityRunWithProxy(const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                                    const ZUVUnicodeString& catalog, QORIBmLocalActivityRun_var& run,
                                                    int position, const ZUVString* lateType) = 0;
    /// A run of the activity that the proxy stands for.
    virtual HRESULT CreateLocalActivityRunWithTarget(const QORIBmActivityProxy_var& localActivity,
                                                     QORIBmLocalActivityRun_var& run, int position,
                                                     const ZUVString* lateType) = 0;
    virtual HRESULT CreateServiceCallDefault(QORIBmServiceCall_var& call, int position) = 0;
    // IsServiceCallable answers beforehand whether the service fits here. Its answer is in the
    // flag, so a successful HRESULT alone does not mean yes.
    virtual HRESULT CreateServiceCall(const QORIBmService_var& service, QORIBmServiceCall_var& call, int position) = 0;
    /// Whether a call placed here may have the service as its target.
    virtual HRESULT IsServiceCallable(const QORIBmService_var& service, bool& callable) = 0;
    virtual HRESULT CreateWaitDefault(QORIBmWait_var& wait, int position) = 0;
    // The time-out is a pointer, which keeps "none given" (null) apart from a time-out of 0.0. It
    // comes last, after the position.
    virtual HRESULT CreateWait(const ZUVUnicodeString& condition, QORIBmWait_var& wait, int position,
                               const double* timeOut) = 0;
    // Here the time-out is a text, again optional through null, and it stands before the handle,
    // not last as in CreateWait.
    virtual HRESULT CreateWaitWithExpression(const ZUVUnicodeString& condition, const ZUVUnicodeString* timeOut,
                                             QORIBmWait_var& wait, int position) = 0;
    virtual HRESULT CreateCustom(QORIBmCustom_var& custom, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateSequence(QORIBmSequence_var& sequence, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateParallelism(QORIBmParallelism_var& parallelism, int position) = 0;
    virtual HRESULT CreateConditionDefault(QORIBmCondition_var& instruction, int position,
                                           const ZUVString* lateType) = 0;
    virtual HRESULT CreateCondition(const ZUVUnicodeString& condition, QORIBmCondition_var& instruction, int position,
                                    const ZUVString* lateType) = 0;
    virtual HRESULT CreateLoopDefault(QORIBmLoop_var& loop, int position) = 0;
    virtual HRESULT CreateLoop(const ZUVUnicodeString& condition, QORBmLoopType type, QORIBmLoop_var& loop,
                               int position) = 0;
    virtual HRESULT CreateForDefault(QORIBmFor_var& loop, int position) = 0;
    // The bounds are texts, not numbers: a loop from 1 to 10 passes "1" and "10". Index name, from
    // and to share one type, so swapping them still compiles.
    virtual HRESULT CreateFor(QORBmForType type, const ZUVUnicodeString& indexName, const ZUVUnicodeString& from,
                              const ZUVUnicodeString& to, QORIBmFor_var& loop, int position) = 0;
    virtual HRESULT CreateGoto(QORIBmGoto_var& jump, int position) = 0;
    // The label is plain text, not an instruction handle, so the signature cannot ensure that such
    // a label exists.
    virtual HRESULT CreateGotoToLabel(const ZUVUnicodeString& label, QORIBmGoto_var& jump, int position) = 0;
    virtual HRESULT CreateAssignementDefault(QORIBmAssignement_var& assignment, int position) = 0;
    // Names the variable by text; CreateAssignement takes the entity itself. The value is a text
    // in both.
    virtual HRESULT CreateAssignementFromText(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                              QORIBmAssignement_var& assignment, int position) = 0;
    virtual HRESULT CreateAssignement(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                      QORIBmAssignement_var& assignment, int position) = 0;
    virtual HRESULT CreatePulse(QORIBmPulse_var& pulse, int position) = 0;
    virtual HRESULT CreatePulseWithValue(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                         QORIBmPulse_var& pulse, int position) = 0;
    // Despite the plural, it takes one variable and one value; it differs from
    // CreatePulseWithValue in naming the variable by text.
    virtual HRESULT CreatePulseWithValues(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                          QORIBmPulse_var& pulse, int position) = 0;
    virtual HRESULT CreateControlTimer(QORIBmControlTimer_var& control, int position) = 0;
    virtual HRESULT CreateBreak(QORIBmBreak_var& instruction, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateReturn(QORIBmReturn_var& instruction, int position) = 0;
    // Takes no partner; two synchros are joined through ConnectTo of QORIBmeCoreSynchro.
    virtual HRESULT CreateSynchro(QORIBmSynchro_var& synchro, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateTestDefault(QORIBmTest_var& test, int position) = 0;
    // Takes only the tested expression; cases are added through InsertCase and InsertDefaultCase
    // of QORIBmeCoreTest.
    virtual HRESULT CreateTest(const ZUVUnicodeString& expression, QORIBmTest_var& test, int position) = 0;
    virtual HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    // Takes no procedure to run, so the caller has to set the target on the returned run.
    virtual HRESULT CreateParallelRun(QORIBmParallelRun_var& run, int position, const ZUVString* lateType) = 0;
    virtual HRESULT CreateParallelWait(QORIBmParallelWait_var& wait, int position, const ZUVString* lateType) = 0;
    /// Inserts a pasted feature; the reference is the front object that it goes before or after.
    virtual HRESULT PasteInstruction(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                     const ZUVBaseUnknown_var& reference) = 0;
    /// Leads the visitor through the sequence; S_FALSE when it was visited already. With skipSelf the sequence is
    /// neither visited nor marked.
    virtual HRESULT VisitInstructions(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited,
                                      bool skipSelf) = 0;
    /// VisitInstructions with an empty visited set.
    virtual HRESULT AcceptWithFreshVisitedSet(QORBmeCoreInstructionVisitor& visitor) = 0;
    /// Adds the procedures, or for service calls the services, that the instructions call directly.
    virtual HRESULT CollectCalledProcedures(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) = 0;
    /// A bare local activity run, as one step of the caller's creation.
    virtual HRESULT CreateLocalActivityRun(QORBmeCreatedObjects& created, QORIBmLocalActivityRun_var& run, int position,
                                           const ZUVString* lateType) = 0;
};
