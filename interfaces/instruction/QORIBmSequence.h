#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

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
ZUV_FORWARD(QORIBmService);
ZUV_FORWARD(QORIBmServiceCall);
ZUV_FORWARD(QORIBmSynchro);
ZUV_FORWARD(QORIBmTest);
ZUV_FORWARD(QORIBmWait);

/// An ordered list of instructions, and their factory. Loops, for-loops and tests are sequences too. A position is
/// 0-based; kAppend or the count appends, and anything else outside the list is E_FAIL. A late type, when given, must
/// be a kind of the instruction's own. A failed creation leaves nothing behind and an empty handle.
ZUV_DECLARE_INTERFACE(QORIBmSequence);
class QORIBmSequence : public virtual ZUVBaseUnknown {
public:
    /// Appends the instructions that answer the interface, each before its own sub-instructions.
    virtual HRESULT ListInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) = 0;
    /// Appends the procedures that a run placed here may call, sorted by alias when asked.
    virtual HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    /// A run without activity.
    virtual HRESULT CreateActivityRunDefault(QORIBmActivityRun_var& run, int position = kAppend,
                                             const ZUVString* lateType = nullptr) = 0;
    /// A run of the activity; without a late type, the activity's default run late type is used.
    virtual HRESULT CreateActivityRun(const QORIBmActivity_var& activity, QORIBmActivityRun_var& run,
                                      int position = kAppend, const ZUVString* lateType = nullptr) = 0;
    /// A local activity run with that proxy attached; with none when the type is empty.
    virtual HRESULT CreateLocalActivityRunWithProxy(const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                                    const ZUVUnicodeString& catalog, QORIBmLocalActivityRun_var& run,
                                                    int position = kAppend, const ZUVString* lateType = nullptr) = 0;
    /// A local activity run without target or proxy.
    virtual HRESULT CreateLocalActivityRunOfType(QORIBmLocalActivityRun_var& run, int position = kAppend,
                                                 const ZUVString* lateType = nullptr) = 0;
    /// A run of the activity that the proxy stands for.
    virtual HRESULT CreateLocalActivityRun(const QORIBmActivityProxy_var& localActivity,
                                           QORIBmLocalActivityRun_var& run, int position = kAppend,
                                           const ZUVString* lateType = nullptr) = 0;
    /// A call without service.
    virtual HRESULT CreateServiceCallDefault(QORIBmServiceCall_var& call, int position = kAppend) = 0;
    /// A call of a behaviour instance's service; E_INVALIDARG when it cannot be called from here.
    virtual HRESULT CreateServiceCall(const QORIBmService_var& service, QORIBmServiceCall_var& call,
                                      int position = kAppend) = 0;
    /// Whether a call placed here may have the service as its target.
    virtual HRESULT CanCallService(const QORIBmService_var& service, bool& callable) = 0;
    /// A wait on "true" without time-out.
    virtual HRESULT CreateWaitDefault(QORIBmWait_var& wait, int position = kAppend) = 0;
    /// A wait; the time-out is in seconds.
    virtual HRESULT CreateWait(const ZUVUnicodeString& condition, QORIBmWait_var& wait, int position = kAppend,
                               const double* timeOut = nullptr) = 0;
    /// A wait whose time-out, when given, is an expression.
    virtual HRESULT CreateWaitWithExpression(const ZUVUnicodeString& condition, const ZUVUnicodeString* timeOut,
                                             QORIBmWait_var& wait, int position = kAppend) = 0;
    /// An instruction whose meaning is its client's.
    virtual HRESULT CreateCustom(QORIBmCustom_var& custom, int position = kAppend,
                                 const ZUVString* lateType = nullptr) = 0;
    /// An empty sub-sequence.
    virtual HRESULT CreateSequence(QORIBmSequence_var& sequence, int position = kAppend,
                                   const ZUVString* lateType = nullptr) = 0;
    /// A parallelism without branches.
    virtual HRESULT CreateParallelism(QORIBmParallelism_var& parallelism, int position = kAppend) = 0;
    /// An if-then-else with an empty condition.
    virtual HRESULT CreateConditionDefault(QORIBmCondition_var& instruction, int position = kAppend,
                                           const ZUVString* lateType = nullptr) = 0;
    /// An if-then-else with its two empty branches.
    virtual HRESULT CreateCondition(const ZUVUnicodeString& condition, QORIBmCondition_var& instruction,
                                    int position = kAppend, const ZUVString* lateType = nullptr) = 0;
    /// A test on "true" without cases.
    virtual HRESULT CreateTestDefault(QORIBmTest_var& test, int position = kAppend) = 0;
    /// A test without cases.
    virtual HRESULT CreateTest(const ZUVUnicodeString& expression, QORIBmTest_var& test, int position = kAppend) = 0;
    /// A do-while loop on "true".
    virtual HRESULT CreateLoopDefault(QORIBmLoop_var& loop, int position = kAppend) = 0;
    /// A loop with an empty body.
    virtual HRESULT CreateLoop(const ZUVUnicodeString& condition, QORBmLoopType type, QORIBmLoop_var& loop,
                               int position = kAppend) = 0;
    /// A for-loop of "i" from "0" to "0".
    virtual HRESULT CreateForDefault(QORIBmFor_var& loop, int position = kAppend) = 0;
    /// A for-loop with its index and an empty body.
    virtual HRESULT CreateFor(QORBmForType type, const ZUVUnicodeString& indexName, const ZUVUnicodeString& from,
                              const ZUVUnicodeString& to, QORIBmFor_var& loop, int position = kAppend) = 0;
    /// A goto without target.
    virtual HRESULT CreateGoto(QORIBmGoto_var& jump, int position = kAppend) = 0;
    /// A goto to the label, which need not exist yet.
    virtual HRESULT CreateGotoToLabel(const ZUVUnicodeString& label, QORIBmGoto_var& jump, int position = kAppend) = 0;
    /// An assignment without variable or value.
    virtual HRESULT CreateAssignementDefault(QORIBmAssignement_var& assignment, int position = kAppend) = 0;
    /// An assignment; an empty variable or value is left unset.
    virtual HRESULT CreateAssignement(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                      QORIBmAssignement_var& assignment, int position = kAppend) = 0;
    /// An assignment whose variable is given as it is written in expressions.
    virtual HRESULT CreateAssignementFromText(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                              QORIBmAssignement_var& assignment, int position = kAppend) = 0;
    /// A pulse without variable or value.
    virtual HRESULT CreatePulse(QORIBmPulse_var& pulse, int position = kAppend) = 0;
    /// An endless pulse without delay.
    virtual HRESULT CreatePulseWithValue(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                         QORIBmPulse_var& pulse, int position = kAppend) = 0;
    /// A pulse whose variable is given as it is written in expressions.
    virtual HRESULT CreatePulseWithValues(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                          QORIBmPulse_var& pulse, int position = kAppend) = 0;
    /// A timer control without timer.
    virtual HRESULT CreateControlTimer(QORIBmControlTimer_var& control, int position = kAppend) = 0;
    /// A break; it is in error outside a loop, a for-loop or a test.
    virtual HRESULT CreateBreak(QORIBmBreak_var& instruction, int position = kAppend,
                                const ZUVString* lateType = nullptr) = 0;
    /// A return from the procedure.
    virtual HRESULT CreateReturn(QORIBmReturn_var& instruction, int position = kAppend) = 0;
    /// An unconnected synchro.
    virtual HRESULT CreateSynchro(QORIBmSynchro_var& synchro, int position = kAppend,
                                  const ZUVString* lateType = nullptr) = 0;
    /// Appends the procedures that a parallel run placed here may start.
    virtual HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    /// A parallel run without procedure.
    virtual HRESULT CreateParallelRun(QORIBmParallelRun_var& run, int position = kAppend,
                                      const ZUVString* lateType = nullptr) = 0;
    /// A parallel wait without job identifier.
    virtual HRESULT CreateParallelWait(QORIBmParallelWait_var& wait, int position = kAppend,
                                       const ZUVString* lateType = nullptr) = 0;
};
