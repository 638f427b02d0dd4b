// The instructions that write: assignments, pulses and timer controls.

#include <cmath>

#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/support/QORBmSwitches.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

class Writing : public ModelFixture {
protected:
    Writing() {
        AddVariable("count", DataType::Integer);
        AddVariable("flag", DataType::Boolean);
        AddVariable("speed", DataType::Double);
        AddIO("lamp", DataType::Boolean, QORBmIODirection::Out);
        AddIO("door", DataType::Boolean, QORBmIODirection::In);
        QORIBmConst_var constant;
        EXPECT_OK(Behavior()->CreateConst("limit", DataType::Integer, "3", constant));
        EXPECT_OK(Behavior()->CreateTimer("cycle time", _timer));
        QORIBmProcedure_var procedure;
        QORIBmInstruction_var(Body())->GetProcedure(procedure);
        QORIBmIO_var parameter;
        EXPECT_OK(procedure->CreateIO("done", DataType::Boolean, QORBmIODirection::Out, parameter));
    }

    ~Writing() override { QORBmSwitches::Reset(); }

    static std::string MessageOrNone(const char* key) { return key ? Message(key) : ""; }

    QORIBmTimer_var _timer;
};

TEST_F(Writing, AnAssignmentAndAPulseEachAcceptTheirOwnTargets) {
    const struct {
        const char* variable;
        const char* value;
        const char* assigned;
        const char* pulsed;
    } cases[] = {
        {"lamp", "not door", nullptr, nullptr},
        {"door", "true", "BMError_AssignedEntityWithInvalidDirection", "BMError_PulsedEntityIncompatibleDirection"},
        {"done", "true", nullptr, "BMError_PulsedEntityIncompatibleTypeNotProcedureIO"},
        {"count", "count + 1", nullptr, "BMError_PulsedEntityIncompatibleType"},
        {"limit", "4", "BMError_AssignedEntityIsIncompatible", "BMError_PulsedEntityIncompatibleType"},
        {"$\"cycle time\"", "0.5", nullptr, "BMError_PulsedEntityIncompatibleType"},
        {"", "1", "BMError_UndefinedVariableExpression", "BMError_UndefinedVariableExpression"},
        {"lamp", "", "BMError_UndefinedValueExpression", "BMError_UndefinedValueExpression"},
    };
    for (const auto& [variable, value, assigned, pulsed] : cases) {
        SCOPED_TRACE(variable);
        QORIBmAssignement_var assignment;
        QORIBmPulse_var pulse;
        ASSERT_OK(Body()->CreateAssignementFromText(variable, value, assignment));
        ASSERT_OK(Body()->CreatePulseWithValues(variable, value, pulse));
        EXPECT_EQ(ProblemOf(assignment), MessageOrNone(assigned));
        EXPECT_EQ(ProblemOf(pulse), MessageOrNone(pulsed));
    }
}

TEST_F(Writing, APulseIsCheckedAndDescribedWithItsTimes) {
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulse(pulse));
    EXPECT_EQ(DescriptionOf(pulse), "Pulse");

    pulse->SetVariable("lamp");
    pulse->SetInvert();
    ZUVUnicodeString value;
    EXPECT_EQ(pulse->GetValue(value), E_ACCESSDENIED);
    EXPECT_EQ(DescriptionOf(pulse), "lamp := {Invert} (Delay= 0 s, Duration= Inf)");
    EXPECT_EQ(ProblemOf(pulse), "");

    pulse->ResetInvert();
    EXPECT_OK(pulse->SetDelayText("-1"));
    EXPECT_OK(pulse->SetDuration(0));
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_UndefinedValueExpression"));
    pulse->SetValue("true");
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_PulseDelayLowerThanZero"));
    pulse->SetDelayText("speed");
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_PulseDurationLowerOrEqualToZero"));
    EXPECT_EQ(pulse->SetDuration(std::nan("")), E_INVALIDARG);
    EXPECT_OK(pulse->SetDuration(2.5));
    EXPECT_EQ(DescriptionOf(pulse), "lamp := true (Delay= speed s, Duration= 2.5 s)");
    EXPECT_EQ(ProblemOf(pulse), "");
}

TEST_F(Writing, ATimerControlNeedsATimer) {
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreateControlTimer(control));
    EXPECT_EQ(DescriptionOf(control), "Start : ?");
    EXPECT_EQ(ProblemOf(control), Message("BMError_UndefinedTimerExpression"));

    control->SetTimer("speed");
    QORIBmTimer_var found;
    EXPECT_EQ(control->GetTimerEntity(found), S_FALSE);
    EXPECT_EQ(ProblemOf(control), Message("BMError_ControlledEntityIncompatibleType"));

    EXPECT_OK(control->SetTimerEntity(_timer));
    EXPECT_OK(control->SetControlType(QORBmControlTimerType::Stop));
    EXPECT_EQ(control->SetControlType(static_cast<QORBmControlTimerType>(3)), E_FAIL);
    EXPECT_EQ(DescriptionOf(control), "Stop : $\"cycle time\"");
    EXPECT_EQ(ProblemOf(control), "");
    EXPECT_OK(control->GetTimerEntity(found));
    EXPECT_EQ(control->GetTimerEntity(found), E_INVALIDARG);

    // A type that no caller can write, as a file of another version might hold it, shows no word.
    const ZUVISpecObject_var feature = CoreOf(control);
    ASSERT_OK(feature->SetInteger(feature->GetAttrKey("ControlTimerType"), 7));
    ZUVUnicodeString description = "stale";
    EXPECT_EQ(QORIBmInstruction_var(control)->GetDescription(description), S_FALSE);
    EXPECT_EQ(description, " : $\"cycle time\"");
}

TEST_F(Writing, AWriteInTheOlderFormIsNotHiddenByAnEarlierText) {
    QORIBmAssignement_var assignment;
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreateAssignementFromText("count", "1", assignment));
    ASSERT_OK(Body()->CreateControlTimer(control));
    control->SetTimer("speed");

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    EXPECT_EQ(assignment->SetVariable("count + 1"), E_INVALIDARG);
    EXPECT_OK(assignment->SetVariable("$\"cycle time\""));
    EXPECT_EQ(control->SetTimer("count"), E_INVALIDARG);
    EXPECT_OK(control->SetTimer("$\"cycle time\""));

    ZUVUnicodeString variable;
    EXPECT_OK(assignment->GetVariableText(variable));
    EXPECT_EQ(variable, "$\"cycle time\"");
    EXPECT_EQ(DescriptionOf(assignment), "cycle time := 1");
    EXPECT_EQ(DescriptionOf(control), "Start : $\"cycle time\"");
}

TEST_F(Writing, AnAssignmentTypesItsUntypedSideAndFollowsARename) {
    const QORIBmLocalVar_var copy = AddVariable("copy", DataType::Unknown);
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignement(copy, "copy and flag", assignment));
    auto type = DataType::Unknown;
    EXPECT_OK(copy->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Boolean);

    Session().Transact([&] { EXPECT_OK(copy->SetName("the copy")); });
    EXPECT_EQ(DescriptionOf(assignment), "$\"the copy\" := $\"the copy\" and flag");
    Session().Undo();
    EXPECT_EQ(DescriptionOf(assignment), "copy := copy and flag");
    EXPECT_EQ(ProblemOf(assignment), "");
}

TEST_F(Writing, PublicKindsAnswerByTheirResultTypeOnceTheirCoreIsGone) {
    QORIBmAssignement_var assignment;
    QORIBmPulse_var pulse;
    QORIBmParallelRun_var run;
    QORIBmParallelWait_var wait;
    ASSERT_OK(Body()->CreateAssignementFromText("count", "1", assignment));
    ASSERT_OK(Body()->CreatePulseWithValues("lamp", "true", pulse));
    ASSERT_OK(Body()->CreateParallelRun(run));
    ASSERT_OK(Body()->CreateParallelWait(wait));
    ASSERT_OK(assignment->SetValue2("count + 1"));
    ZUVUnicodeString value, value2;
    EXPECT_OK(assignment->GetValue(value));
    EXPECT_OK(assignment->GetValue2(value2));
    EXPECT_EQ(value, "count + 1");
    EXPECT_EQ(value2, value);
    ASSERT_OK(pulse->SetValue2("false"));
    EXPECT_OK(pulse->GetValue(value));
    EXPECT_EQ(value, "false");

    for (const ZUVBaseUnknown_var& removed : {ZUVBaseUnknown_var(assignment), ZUVBaseUnknown_var(pulse),
                                              ZUVBaseUnknown_var(run), ZUVBaseUnknown_var(wait)}) {
        Remove(removed);
    }
    EXPECT_EQ(assignment->GetValue(value), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_EQ(run->GetJobID(), "");
    EXPECT_FALSE(run->GetSustain());
    EXPECT_EQ(wait->GetJobID(), "");
    EXPECT_EQ(TakeBanners(), "");
    EXPECT_FALSE(pulse->IsInverted());
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_FALSE(pulse->IsDurationInfinite());
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}
