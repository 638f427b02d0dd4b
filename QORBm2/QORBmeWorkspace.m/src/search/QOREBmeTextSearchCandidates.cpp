// The kinds of entity that have searchable fields of their own, and those fields in the order of testing.

#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreCondition.h"
#include "core/instruction/QORIBmeCoreControlTimer.h"
#include "core/instruction/QORIBmeCoreFor.h"
#include "core/instruction/QORIBmeCoreLoop.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/QORBm2Interfaces.h"
#include "language/QORBmeGrdAstNode.h"
#include "search/QORBmTextSearchFields.h"

namespace {

using Field = QORBmTextSearchField;
using Matcher = QORBmTextSearchMatcher;
using SearchField::Expression, SearchField::Read, SearchField::Text, SearchField::ValuePart, SearchField::VariablePart;

/// A run without target is an ordinary state of editing: it has no such field, and its arguments are still searched.
template <class Run, class Target, HRESULT (Run::*getTarget)(ZUVHandle<Target>&)>
HRESULT RunTarget(const ZUVBaseUnknown_var& object, Matcher& matcher) {
    const ZUVHandle<Run> run = object;
    QOR_EXPECT(run);
    ZUVHandle<Target> target;
    const HRESULT result = (run.Get()->*getTarget)(target);
    if (result == E_PENDING) return S_FALSE;
    QOR_TRY(result);
    return matcher.NameOf(target);
}

/// The same for a call, which fails to give a service that is missing or out of reach.
HRESULT CalledProcedure(const ZUVBaseUnknown_var& object, Matcher& matcher) {
    const QORIBmServiceCall_var call = object;
    QOR_EXPECT(call);
    QORIBmService_var service;
    if (FAILED(call->GetServiceReference(service)) || !service) return S_FALSE;
    QORIBmMainProcedure_var mainProcedure;
    QOR_TRY(service->GetMainProcedure(mainProcedure));
    const QORIBmProcedure_var procedure = mainProcedure;
    QOR_EXPECT(procedure);
    return matcher.NameOf(procedure);
}

HRESULT RunArguments(const ZUVBaseUnknown_var& object, Matcher& matcher) {
    const QORIBmeCoreRun_var run = CoreOf(object);
    QOR_EXPECT(run);
    for (int index = 1, count = run->GetArgumentCount(); index <= count; ++index) {
        QORIBmeCoreExpression_var argument;
        QOR_TRY(run->GetArgumentExpression(index, argument));
        QOR_CHECK(matcher.Expression(argument));
    }
    return S_FALSE;
}

HRESULT ForIndexName(const ZUVBaseUnknown_var& loop, Matcher& matcher) {
    ZUVUnicodeString name;
    RETURN_IF_FAILED(Read(CoreOf(loop), &QORIBmeCoreFor::GetIndexName, name));
    return matcher.ExpressionText(name);
}

HRESULT GroupMembers(const ZUVBaseUnknown_var& group, Matcher& matcher) {
    QORBmeHeldNode<QORBmeGrdAstNode> definition;
    RETURN_IF_FAILED(Read(CoreOf(group), &QORIBmeCoreGroupIO::GetGroupExpression, definition));
    return matcher.Tree(definition.Get());
}

constexpr Field kActivityRunFields[] = {
    {"ACTIVITYRUN_OBJ", RunTarget<QORIBmActivityRun, QORIBmActivity, &QORIBmActivityRun::GetActivity>},
    {"ACTIVITYRUN_ARG_EXPR", RunArguments},
};
constexpr Field kAssignementFields[] = {
    {"ASSIGN_VARIABLE", VariablePart<&QORIBmeCoreAssignement::GetExpression>},
    {"ASSIGN_VALUE", ValuePart<&QORIBmeCoreAssignement::GetExpression>},
};
constexpr Field kCaseFields[] = {
    {"CASE_EXPR", Expression<&QORIBmeCoreCase::GetCaseExpression>},
};
constexpr Field kConditionFields[] = {
    {"CONDITION_EXPR", Expression<&QORIBmeCoreCondition::GetExpression>},
};
constexpr Field kControlTimerFields[] = {
    {"CTIMER_VARIABLE", VariablePart<&QORIBmeCoreControlTimer::GetExpression>},
};
constexpr Field kForFields[] = {
    {"FOR_INDEX", ForIndexName},
    {"FOR_FROM", Expression<&QORIBmeCoreFor::GetFromExpression>},
    {"FOR_TO", Expression<&QORIBmeCoreFor::GetToExpression>},
};
constexpr Field kGroupIOFields[] = {
    SearchField::kDataEntityName,
    {"GROUP_DEFINITION", GroupMembers},
};
constexpr Field kLoopFields[] = {
    {"LOOP_EXPR", Expression<&QORIBmeCoreLoop::GetExpression>},
};
constexpr Field kParallelRunFields[] = {
    {"PARALLELRUN_JOBID", Text<&QORIBmParallelRun::GetJobID>},
    {"PARALLELRUN_OBJ", RunTarget<QORIBmParallelRun, QORIBmProcedure, &QORIBmParallelRun::GetProcedure>},
    {"PARALLELRUN_ARG_EXPR", RunArguments},
};
constexpr Field kParallelWaitFields[] = {
    {"PARALLELWAIT_JOBID", Text<&QORIBmParallelWait::GetJobID>},
};
constexpr Field kPulseFields[] = {
    {"PULSE_VARIABLE", VariablePart<&QORIBmeCorePulse::GetPulseExpression>},
    {"PULSE_VALUE", ValuePart<&QORIBmeCorePulse::GetPulseExpression>},
    {"PULSE_DELAY", Expression<&QORIBmeCorePulse::GetDelayExpressionObject>},
    {"PULSE_DURATION", Expression<&QORIBmeCorePulse::GetDurationExpressionObject>},
};
constexpr Field kServiceCallFields[] = {
    {"SERVICECALL_OBJ", CalledProcedure},
    {"SERVICECALL_ARG_EXPR", RunArguments},
};
constexpr Field kTestFields[] = {
    {"TEST_EXPR", Expression<&QORIBmeCoreTest::GetExpression>},
};
constexpr Field kWaitFields[] = {
    {"WAIT_COND", Expression<&QORIBmeCoreWait::GetConditionExpression>},
    {"WAIT_TIMEOUT", Expression<&QORIBmeCoreWait::GetTimeOutExpression>},
};

class QOREBmeTextSearchActivityRun final : public InstructionCandidate<kActivityRunFields> {};
class QOREBmeTextSearchAssignement final : public InstructionCandidate<kAssignementFields> {};
class QOREBmeTextSearchCase final : public InstructionCandidate<kCaseFields> {};
class QOREBmeTextSearchCondition final : public InstructionCandidate<kConditionFields> {};
class QOREBmeTextSearchControlTimer final : public InstructionCandidate<kControlTimerFields> {};
class QOREBmeTextSearchFor final : public InstructionCandidate<kForFields> {};
class QOREBmeTextSearchLoop final : public InstructionCandidate<kLoopFields> {};
class QOREBmeTextSearchParallelRun final : public InstructionCandidate<kParallelRunFields> {};
class QOREBmeTextSearchParallelWait final : public InstructionCandidate<kParallelWaitFields> {};
class QOREBmeTextSearchPulse final : public InstructionCandidate<kPulseFields> {};
class QOREBmeTextSearchServiceCall final : public InstructionCandidate<kServiceCallFields> {};
class QOREBmeTextSearchTest final : public InstructionCandidate<kTestFields> {};
class QOREBmeTextSearchWait final : public InstructionCandidate<kWaitFields> {};

class QOREBmeTextSearchGroupIO final : public DataEntityCandidate {
public:
    QOREBmeTextSearchGroupIO() : DataEntityCandidate(kGroupIOFields) {}
};

}  // namespace

ZUV_EXTENSION(QOREBmeTextSearchActivityRun, "QORBmeActivityRun", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchAssignement, "QORBmeAssignement", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchCase, "QORBmeCase", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchCondition, "QORBmeCondition", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchControlTimer, "QORBmeControlTimer", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchFor, "QORBmeFor", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchLoop, "QORBmeLoop", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchParallelRun, "QORBmeParallelRun", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchParallelWait, "QORBmeParallelWait", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchPulse, "QORBmePulse", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchServiceCall, "QORBmeServiceCall", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchTest, "QORBmeTest", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchWait, "QORBmeWait", BOA(QORIBmTextSearchCandidate));
ZUV_EXTENSION(QOREBmeTextSearchGroupIO, "QORBmeGroupIO", BOA(QORIBmTextSearchCandidate));
