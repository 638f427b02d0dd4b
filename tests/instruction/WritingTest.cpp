// The instructions that write: assignments, pulses and timer controls.

#include <cmath>

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "expression/FakeDataEntity.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/support/QORBmSwitches.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

/// A data entity that the engine did not make, and that is no front object of it.
class ForeignDataEntity final : public FakeDataEntity {
public:
    using FakeDataEntity::FakeDataEntity;
};
ZUV_COMPONENT(ForeignDataEntity, "ZUVBaseUnknown", QORIBmDataEntity);

/// A data entity that cannot tell its name.
class NamelessDataEntity final : public FakeDataEntity {
public:
    using FakeDataEntity::FakeDataEntity;
    // Fails without writing a name, so a setter that needs the name has to give up;
    // SetVariableEntity passes this E_FAIL on.
    HRESULT GetName(ZUVUnicodeString&) override { return E_FAIL; }
};
ZUV_COMPONENT(NamelessDataEntity, "ZUVBaseUnknown", QORIBmDataEntity);

class Writing : public ModelFixture {
protected:
    // The tests below find these entities by name. "done" is created on the procedure rather than
    // on the behaviour, which is what makes a pulse refuse it. The timer's name holds a space, so
    // texts have to write it as $"cycle time".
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

    // The switches outlive a test, and several tests here turn ArrayFullScope off. Without the
    // reset, the next test in the process would start with that setting.
    ~Writing() override { QORBmSwitches::Reset(); }

    static std::string MessageOrNone(const char* key) { return key ? Message(key) : ""; }

    QORIBmTimer_var _timer;
};

TEST_F(Writing, AnAssignmentAndAPulseEachAcceptTheirOwnTargets) {
    AddIO("valve", DataType::Boolean, QORBmIODirection::InOut);
    // `assigned` and `pulsed` name the expected error for the same variable and value, with
    // nullptr for acceptance. In and InOut signals are both refused as targets, while the pure
    // output "lamp" passes; "done" can be assigned but not pulsed because it is a parameter of the
    // procedure.
    const struct {
        const char* variable;
        const char* value;
        const char* assigned;
        const char* pulsed;
    } cases[] = {
        {"lamp", "not door", nullptr, nullptr},
        {"door", "true", "BMError_AssignedEntityWithInvalidDirection", "BMError_PulsedEntityIncompatibleDirection"},
        {"valve", "true", "BMError_AssignedEntityWithInvalidDirection", "BMError_PulsedEntityIncompatibleDirection"},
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
        // Creation succeeds for unsuitable and even empty texts; the problem is found when the
        // instruction is checked.
        ASSERT_OK(Body()->CreateAssignementFromText(variable, value, assignment));
        ASSERT_OK(Body()->CreatePulseWithValues(variable, value, pulse));
        EXPECT_EQ(ProblemOf(assignment), MessageOrNone(assigned));
        EXPECT_EQ(ProblemOf(pulse), MessageOrNone(pulsed));
    }
}

TEST_F(Writing, ALoopIndexIsNeitherAssignedNorPulsedAndAPulseWritesOneScalarOrInvertsOneBoolean) {
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateFor(QORBmForType::Type0, "i", "1", "3", loop));
    // The loop is also a sequence. The instructions are created inside it, where its index "i" is
    // in scope.
    const QORIBmSequence_var inside = loop;
    QORIBmAssignement_var assignment;
    QORIBmPulse_var pulse;
    ASSERT_OK(inside->CreateAssignementFromText("i", "2", assignment));
    ASSERT_OK(inside->CreatePulseWithValues("i", "2", pulse));
    EXPECT_EQ(ProblemOf(assignment), Message("BMError_AssignedEntityIsIncompatible"));
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_PulsedEntityIncompatibleType"));

    // A whole array may be assigned, but not pulsed.
    ASSERT_OK(AddIO("lamps", DataType::Boolean, QORBmIODirection::Out)->SetDataDefinition("[2]"));
    ASSERT_OK(AddIO("doors", DataType::Boolean, QORBmIODirection::In)->SetDataDefinition("[2]"));
    ASSERT_OK(Body()->CreateAssignementFromText("lamps", "doors", assignment));
    ASSERT_OK(Body()->CreatePulseWithValues("lamps", "doors", pulse));
    EXPECT_EQ(ProblemOf(assignment), "");
    EXPECT_NE(ProblemOf(pulse), "");

    AddIO("level", DataType::Integer, QORBmIODirection::Out);
    // This pulse gets no value, since an inversion needs none. The Integer output "level" cannot
    // be inverted, and changing the target to the Boolean "lamp" is enough to clear the problem.
    ASSERT_OK(Body()->CreatePulse(pulse));
    ASSERT_OK(pulse->SetVariable("level"));
    ASSERT_OK(pulse->SetInvert());
    EXPECT_NE(ProblemOf(pulse), "");
    ASSERT_OK(pulse->SetVariable("lamp"));
    EXPECT_EQ(ProblemOf(pulse), "");
}

TEST_F(Writing, AnAssignmentReportsItsVariablePartFirstAndAGroupIsWrittenOnlyAsAnOutput) {
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("lamps", QORBmGroupIODirection::Out, group));
    ASSERT_OK(Behavior()->CreateGroupIO("doors", QORBmGroupIODirection::In, group));
    const auto problem = [&](const char* variable, const char* value) {
        QORIBmAssignement_var assignment;
        EXPECT_OK(Body()->CreateAssignementFromText(variable, value, assignment));
        return ProblemOf(assignment);
    };
    const auto pulseProblem = [&](const char* variable) {
        QORIBmPulse_var pulse;
        EXPECT_OK(Body()->CreatePulseWithValues(variable, "1", pulse));
        return ProblemOf(pulse);
    };
    EXPECT_EQ(problem("lamps", "0"), "");
    EXPECT_EQ(pulseProblem("lamps"), "");
    EXPECT_EQ(problem("doors", "0"), Message("BMError_AssignedEntityWithInvalidDirection"));
    EXPECT_EQ(pulseProblem("doors"), Message("BMError_PulsedEntityIncompatibleDirection"));
    // "lamp +" does not parse. When the value "1 +" is broken too, the message stays the same as
    // for the variable alone, so the variable's problem hides the value's, whose own message is
    // different.
    const std::string variableError = problem("lamp +", "true");
    EXPECT_NE(variableError, "");
    EXPECT_EQ(problem("lamp +", "1 +"), variableError);
    EXPECT_NE(problem("lamp", "1 +"), variableError);
}

TEST_F(Writing, APulseIsCheckedAndDescribedWithItsTimes) {
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulse(pulse));
    EXPECT_EQ(DescriptionOf(pulse), "Pulse");

    pulse->SetVariable("lamp");
    pulse->SetInvert();
    ZUVUnicodeString value;
    // An inverted pulse has no readable value: GetValue answers E_ACCESSDENIED and the description
    // shows {Invert}. Times that were not set count as a delay of 0 and an infinite duration.
    EXPECT_EQ(pulse->GetValue(value), E_ACCESSDENIED);
    EXPECT_EQ(DescriptionOf(pulse), "lamp := {Invert} (Delay= 0 s, Duration= Inf)");
    EXPECT_EQ(ProblemOf(pulse), "");

    pulse->ResetInvert();
    // Three problems exist at once: no value, a delay of -1 and a duration of 0. The check reports
    // one at a time in that order, so each correction below uncovers the next message.
    EXPECT_OK(pulse->SetDelayText("-1"));
    EXPECT_OK(pulse->SetDuration(0));
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_UndefinedValueExpression"));
    pulse->SetValue("true");
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_PulseDelayLowerThanZero"));
    pulse->SetDelayText("speed");
    EXPECT_EQ(ProblemOf(pulse), Message("BMError_PulseDurationLowerOrEqualToZero"));
    const std::string before = Dump();
    // The numeric setters refuse negative, NaN and infinite numbers and leave the model as it was.
    // The text setter let "-1" through above, and a duration of exactly 0 is stored too; both are
    // left for the check to report.
    for (const double refused : {-1.0, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(pulse->SetDelay(refused), E_INVALIDARG);
        EXPECT_EQ(pulse->SetDuration(refused), E_INVALIDARG);
    }
    EXPECT_EQ(Dump(), before);
    // Only a literal is refused: a negative value computed from a variable is the run's business.
    for (const auto& [duration, problem] :
         {std::pair{"0.0", "BMError_PulseDurationLowerOrEqualToZero"},
          std::pair{"-2", "BMError_PulseDurationLowerOrEqualToZero"}, std::pair{"-speed", ""}}) {
        EXPECT_OK(pulse->SetDurationText(duration));
        EXPECT_EQ(ProblemOf(pulse), MessageOrNone(*problem ? problem : nullptr)) << duration;
    }
    EXPECT_OK(pulse->SetDuration(2.5));
    EXPECT_EQ(DescriptionOf(pulse), "lamp := true (Delay= speed s, Duration= 2.5 s)");
    EXPECT_EQ(ProblemOf(pulse), "");
    // The inversion covers the value without erasing it: GetValue clears the text handed in while
    // the inversion lasts, and "true" is back after ResetInvert.
    EXPECT_OK(pulse->SetInvert());
    value = "stale";
    EXPECT_EQ(pulse->GetValue(value), E_ACCESSDENIED);
    EXPECT_EQ(value, "");
    EXPECT_OK(pulse->ResetInvert());
    EXPECT_OK(pulse->GetValue(value));
    EXPECT_EQ(value, "true");

    // A pulse always has a delay: an empty text stores the number 0.
    EXPECT_OK(pulse->SetDelayText(""));
    // The empty text must also clear the earlier "speed": the number goes into Delay, and Delay2
    // has to be unset.
    const ZUVISpecObject_var feature = CoreOf(pulse);
    EXPECT_TRUE(feature->IsSet(feature->GetAttrKey("Delay")));
    EXPECT_FALSE(feature->IsSet(feature->GetAttrKey("Delay2")));
    EXPECT_EQ(feature->GetDouble(feature->GetAttrKey("Delay")), 0.0);
    EXPECT_EQ(DescriptionOf(pulse), "lamp := true (Delay= 0 s, Duration= 2.5 s)");
}

TEST_F(Writing, APulseReadsItsOlderValueUntilAValueIsWrittenWhichLeavesTheInversionAlone) {
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulseWithValues("lamp", "true", pulse));
    // As a file of an earlier version holds it.
    const ZUVISpecObject_var feature = CoreOf(pulse);
    const ZUVISpecAttrKey* const older = feature->GetAttrKey("Value");
    // With Value2 unset, GetValue and the description fall back to Value.
    ASSERT_OK(feature->Unset(feature->GetAttrKey("Value2")));
    ASSERT_OK(feature->SetString(older, "false"));
    ZUVUnicodeString value;
    EXPECT_OK(pulse->GetValue(value));
    EXPECT_EQ(value, "false");
    EXPECT_EQ(DescriptionOf(pulse), "lamp := false (Delay= 0 s, Duration= Inf)");

    ASSERT_OK(pulse->SetInvert());
    // Writing even an empty value moves the pulse to Value2 and removes Value, so the old "false"
    // cannot come back. The inversion stays until ResetInvert, which has its own transaction so
    // that one undo restores it.
    EXPECT_OK(pulse->SetValue(""));
    EXPECT_TRUE(pulse->IsInverted());
    EXPECT_FALSE(feature->IsSet(older));
    EXPECT_TRUE(feature->IsSet(feature->GetAttrKey("Value2")));
    Session().Transact([&] { EXPECT_OK(pulse->ResetInvert()); });
    EXPECT_EQ(DescriptionOf(pulse), "lamp :=  (Delay= 0 s, Duration= Inf)");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(DescriptionOf(pulse), "lamp := {Invert} (Delay= 0 s, Duration= Inf)");
}

TEST_F(Writing, APulseReadsATimeTextAsANumberOnlyWhenItIsANumericLiteral) {
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulseWithValues("lamp", "true", pulse));
    // The 7 is an answer that none of the calls gives, so each has to write the variable. An
    // infinite duration reads as S_FALSE with -1 and an empty text.
    double seconds = 7;
    EXPECT_OK(pulse->GetDelay(seconds));
    EXPECT_EQ(seconds, 0.0);
    EXPECT_EQ(pulse->GetDuration(seconds), S_FALSE);
    EXPECT_EQ(seconds, -1.0);
    ZUVUnicodeString text = "kept";
    EXPECT_EQ(pulse->GetDurationText(text), S_FALSE);
    EXPECT_EQ(text, "");
    EXPECT_OK(pulse->GetDelayText(text));
    EXPECT_EQ(text, "0");
    EXPECT_TRUE(pulse->IsDurationInfinite());
    const QORIBmeCorePulse_var core = CoreOf(pulse);
    // Although -1 is what reading an infinite duration gives, writing it is refused; ResetDuration
    // is the way back to infinite.
    EXPECT_EQ(core->SetDurationValue(-1), E_INVALIDARG);
    EXPECT_OK(core->SetDurationValue(2.5));
    EXPECT_OK(core->GetDisplayText(text));
    EXPECT_TRUE(text.Bytes().ends_with(", Duration= 2.5 s)")) << text;
    EXPECT_OK(core->ResetDuration());
    EXPECT_OK(core->GetDisplayText(text));
    EXPECT_TRUE(text.Bytes().ends_with(", Duration= Inf)")) << text;

    // A text that is no plain number answers E_ACCESSDENIED, with 0.0 as delay and -1.0 as
    // duration; even "1 + 1" is not worked out. Such a duration is not infinite, so a caller has
    // to look at the result or at IsDurationInfinite and not at the -1 alone.
    const struct {
        const char* text;
        HRESULT answer;
        double delay;
        double duration;
    } cases[] = {{"2.5", S_OK, 2.5, 2.5}, {"speed", E_ACCESSDENIED, 0.0, -1.0}, {"1 + 1", E_ACCESSDENIED, 0.0, -1.0}};
    for (const auto& [written, answer, delay, duration] : cases) {
        SCOPED_TRACE(written);
        ASSERT_OK(pulse->SetDelayText(written));
        ASSERT_OK(pulse->SetDurationText(written));
        double read = 7;
        EXPECT_EQ(pulse->GetDelay(read), answer);
        EXPECT_EQ(read, delay);
        read = 7;
        EXPECT_EQ(pulse->GetDuration(read), answer);
        EXPECT_EQ(read, duration);
        EXPECT_OK(pulse->GetDurationText(text));
        EXPECT_EQ(text, written);
        EXPECT_FALSE(pulse->IsDurationInfinite());
    }
    EXPECT_OK(pulse->ResetDuration());
    EXPECT_EQ(pulse->ResetDuration(), S_FALSE);
    EXPECT_TRUE(pulse->IsDurationInfinite());
}

TEST_F(Writing, APulseTimedByAVariableInBothItsTimesIsOneUserAndBothAreRenamed) {
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreatePulseWithValues("lamp", "true", pulse));
    ASSERT_OK(pulse->SetDelayText("speed"));
    // "speed" now occurs in the delay and in the duration, but the list of users must name the
    // pulse once. One rename rewrites both texts, and one undo restores both.
    ASSERT_OK(pulse->SetDurationText("speed * 2"));
    QORIBmDataEntity_var speed;
    ASSERT_OK(QORIBmInstruction_var(pulse)->FindDataEntity("speed", speed));
    ZUVListValZUVBaseUnknown_var users;
    EXPECT_OK(speed->ListReferencingEntities(users));
    EXPECT_THAT(users, testing::ElementsAre(pulse));

    Session().Transact([&] { EXPECT_OK(speed->SetName("rate")); });
    EXPECT_EQ(DescriptionOf(pulse), "lamp := true (Delay= rate s, Duration= rate * 2 s)");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(DescriptionOf(pulse), "lamp := true (Delay= speed s, Duration= speed * 2 s)");
}

TEST_F(Writing, ATimerControlNeedsATimer) {
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreateControlTimer(control));
    EXPECT_EQ(DescriptionOf(control), "Start : ?");
    EXPECT_EQ(ProblemOf(control), Message("BMError_UndefinedTimerExpression"));
    EXPECT_OK(control->SetControlType(QORBmControlTimerType::Stop));
    EXPECT_EQ(DescriptionOf(control), "Stop : ?");
    EXPECT_OK(control->SetControlType(QORBmControlTimerType::Reset));
    EXPECT_EQ(DescriptionOf(control), "Reset : ?");
    EXPECT_OK(control->SetControlType(QORBmControlTimerType::Start));

    // The text is stored although it names a variable that is no timer. GetTimerEntity then finds
    // nothing and answers S_FALSE, and the check reports the wrong type.
    control->SetTimer("speed");
    QORIBmTimer_var found;
    EXPECT_EQ(control->GetTimerEntity(found), S_FALSE);
    EXPECT_EQ(ProblemOf(control), Message("BMError_ControlledEntityIncompatibleType"));

    EXPECT_OK(control->SetTimerEntity(_timer));
    EXPECT_OK(control->SetControlType(QORBmControlTimerType::Stop));
    // The number 3 is no control type. The refusal leaves Stop in place, as the next description
    // shows.
    EXPECT_EQ(control->SetControlType(static_cast<QORBmControlTimerType>(3)), E_FAIL);
    EXPECT_EQ(DescriptionOf(control), "Stop : $\"cycle time\"");
    EXPECT_EQ(ProblemOf(control), "");
    EXPECT_OK(control->GetTimerEntity(found));
    // The handle is still filled from the call before, and GetTimerEntity wants an empty one. It
    // refuses and leaves the handle untouched, so a caller has to clear it before reusing it, as
    // is done below.
    EXPECT_EQ(control->GetTimerEntity(found), E_INVALIDARG);
    EXPECT_EQ(found, _timer);

    // A text replaces the link.
    QORIBmTimer_var other;
    ASSERT_OK(Behavior()->CreateTimer("T1", other));
    ASSERT_OK(control->SetTimer("T1"));
    ZUVUnicodeString timer;
    EXPECT_OK(control->GetTimer(timer));
    EXPECT_EQ(timer, "T1");
    EXPECT_FALSE(ZUVISpecObject_var(CoreOf(control))->IsSet(ZUVISpecObject_var(CoreOf(control))->GetAttrKey("Timer")));
    found = nullptr;
    EXPECT_OK(control->GetTimerEntity(found));
    EXPECT_EQ(found, other);
    ASSERT_OK(control->SetTimerEntity(_timer));

    // A type that no caller can write, as a file of another version might hold it, shows no word.
    const ZUVISpecObject_var feature = CoreOf(control);
    ASSERT_OK(feature->SetInteger(feature->GetAttrKey("ControlTimerType"), 7));
    ZUVUnicodeString description = "stale";
    EXPECT_EQ(QORIBmInstruction_var(control)->GetDescription(description), S_FALSE);
    EXPECT_EQ(description, " : $\"cycle time\"");
}

TEST_F(Writing, APulseAndATimerControlReportNothingButErrors) {
    QORIBmPulse_var pulse;
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreatePulse(pulse));
    ASSERT_OK(Body()->CreateControlTimer(control));
    for (const ZUVBaseUnknown_var& instruction : {ZUVBaseUnknown_var(pulse), ZUVBaseUnknown_var(control)}) {
        const QORIBmeCoreErrors_var errors = CoreOf(instruction);
        auto severity = Severity::None;
        ZUVUnicodeString message = "kept";
        // Both instructions are in error, but only warnings are asked for: the answer is S_FALSE
        // and neither output is written. Once errors are included the severity is filled, and null
        // may be passed for the message.
        EXPECT_EQ(errors->CheckErrors(Severity::Warning, &severity, &message), S_FALSE);
        EXPECT_EQ(severity, Severity::None);
        EXPECT_EQ(message, "kept");
        EXPECT_OK(errors->CheckErrors(Severity::ErrorOrWarning, &severity, nullptr));
        EXPECT_EQ(severity, Severity::Error);
        EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Workspace);
        EXPECT_TRUE(errors->IsChildCheckSkipped());
    }
}

TEST_F(Writing, APulseAndATimerControlShowIconsOfTheirOwn) {
    QORIBmPulse_var pulse;
    QORIBmControlTimer_var control;
    ASSERT_OK(Body()->CreatePulse(pulse));
    ASSERT_OK(Body()->CreateControlTimer(control));
    ZUVUnicodeString icon;
    EXPECT_OK(QORIBmEntity_var(pulse)->GetIcon(icon));
    EXPECT_EQ(icon, "I_QORSqePulse");
    EXPECT_OK(QORIBmEntity_var(control)->GetIcon(icon));
    EXPECT_EQ(icon, "I_QORSqeControlTimer");
}

TEST_F(Writing, AWriteInTheOlderFormIsNotHiddenByAnEarlierText) {
    QORIBmAssignement_var assignment;
    QORIBmControlTimer_var control;
    QORIBmControlTimer_var byEntity;
    QORIBmPulse_var pulse;
    QORIBmPulse_var pulseByEntity;
    ASSERT_OK(Body()->CreateAssignementFromText("count", "1", assignment));
    ASSERT_OK(Body()->CreateControlTimer(control));
    ASSERT_OK(Body()->CreateControlTimer(byEntity));
    ASSERT_OK(Body()->CreatePulseWithValues("count", "true", pulse));
    ASSERT_OK(Body()->CreatePulseWithValues("count", "true", pulseByEntity));
    // These texts are written before the switch goes off, so both controls already hold one when a
    // timer is written in the older form. That write has to replace the text, or the description
    // would go on showing "speed".
    control->SetTimer("speed");
    byEntity->SetTimer("speed");

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    // With the switch off, the variable is stored as a plain name, so an expression such as "count
    // + 1" is refused. The quoted form of a single name is accepted.
    EXPECT_EQ(assignment->SetVariable("count + 1"), E_INVALIDARG);
    EXPECT_OK(assignment->SetVariable("$\"cycle time\""));
    const std::string refused = Dump();
    // In this form the text must name an existing timer at once: "count" is an Integer and
    // "nothing" does not exist, and both refusals leave the model unchanged. With the switch on,
    // "speed" was stored above without such a test.
    EXPECT_EQ(control->SetTimer("count"), E_INVALIDARG);
    EXPECT_EQ(control->SetTimer("nothing"), E_INVALIDARG);
    EXPECT_EQ(Dump(), refused);
    EXPECT_OK(control->SetTimer("$\"cycle time\""));
    QORIBmTimer_var linked;
    EXPECT_OK(control->GetTimerEntity(linked));
    EXPECT_EQ(linked, _timer);

    ZUVUnicodeString variable;
    // GetVariableText puts the quotes back around a name with a space, while the assignment's
    // description shows the stored name as it is.
    EXPECT_OK(assignment->GetVariableText(variable));
    EXPECT_EQ(variable, "$\"cycle time\"");
    EXPECT_EQ(DescriptionOf(assignment), "cycle time := 1");
    EXPECT_EQ(DescriptionOf(control), "Start : $\"cycle time\"");
    EXPECT_OK(byEntity->SetTimerEntity(_timer));
    EXPECT_EQ(DescriptionOf(byEntity), "Start : $\"cycle time\"");

    EXPECT_EQ(pulse->SetVariable("lamp[1]"), E_INVALIDARG);
    EXPECT_OK(pulse->SetVariable("lamp"));
    // The entity found by the first pulse is given to the second, so that a variable written as
    // text can be compared with one written as an entity: both must read "lamp" afterwards.
    QORIBmDataEntity_var lamp;
    ASSERT_OK(pulse->GetVariableEntity(lamp));
    EXPECT_OK(pulseByEntity->SetVariableEntity(lamp));
    for (const QORIBmPulse_var& each : {pulse, pulseByEntity}) {
        EXPECT_OK(each->GetVariableText(variable));
        EXPECT_EQ(variable, "lamp");
        EXPECT_EQ(DescriptionOf(each), "lamp := true (Delay= 0 s, Duration= Inf)");
    }
    const ZUVISpecObject_var feature = CoreOf(pulse);
    EXPECT_EQ(feature->GetString(feature->GetAttrKey("DataEntityName")), "lamp");
    QORIBmDataEntity_var held = _timer;
    EXPECT_EQ(pulse->GetVariableEntity(held), E_INVALIDARG);
    EXPECT_EQ(held, _timer);
    EXPECT_OK(pulse->SetVariable("$\"cycle time\""));
    EXPECT_EQ(feature->GetString(feature->GetAttrKey("DataEntityName")), "cycle time");
    EXPECT_OK(pulse->GetVariableText(variable));
    EXPECT_EQ(variable, "$\"cycle time\"");
    EXPECT_EQ(control->SetTimer("T[1]"), E_INVALIDARG);
}

TEST_F(Writing, AForeignEntityOrAStoredTimerOfTheWrongKindIsRefused) {
    QORIBmControlTimer_var control;
    QORIBmPulse_var pulse;
    ASSERT_OK(Body()->CreateControlTimer(control));
    ASSERT_OK(Body()->CreatePulse(pulse));
    // The foreign entity bears the name of the fixture's timer, so a lookup by name alone would
    // find a match; it is refused with E_UNEXPECTED all the same.
    const QORIBmDataEntity_var foreign = ZUVMake<ForeignDataEntity>("cycle time", DataType::Double);
    // Two dumps are needed: `withAssignment` for the refusal on the assignment, and `before` for
    // the two refusals made after that assignment is removed again.
    const std::string before = Dump();
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    const std::string withAssignment = Dump();
    EXPECT_EQ(assignment->SetVariableEntity(ZUVMake<NamelessDataEntity>("", DataType::Double)), E_FAIL);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(Dump(), withAssignment);
    Remove(assignment);
    EXPECT_EQ(pulse->SetVariableEntity(foreign), E_UNEXPECTED);
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    EXPECT_EQ(control->SetTimerEntity(foreign), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_EQ(Dump(), before);

    // As a file from elsewhere might hold it.
    const ZUVISpecObject_var feature = CoreOf(control);
    // The link now points to a pulse where a timer is expected. Reading it as text and describing
    // the control each raise a soft assertion, so these are taken one at a time; the description
    // falls back to "?".
    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("Timer"), CoreOf(pulse)));
    ZUVUnicodeString timer;
    EXPECT_EQ(control->GetTimer(timer), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(DescriptionOf(control), "Start : ?");
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Writing, ARenameRewritesOnlyThePartsThatParseAndNameIt) {
    QORIBmAssignement_var assignment;
    // The variable text is empty, so the expression has a value part alone and no parsing result
    // for the whole.
    ASSERT_OK(Body()->CreateAssignementFromText("", "count + count", assignment));
    QORIBmeCoreExpression_var expression;
    ASSERT_OK(QORIBmeCoreAssignement_var(CoreOf(assignment))->GetExpression(expression));
    EXPECT_FALSE(expression->GetVariablePart());
    EXPECT_TRUE(expression->GetValuePart());
    EXPECT_FALSE(expression->GetParsingResult());
    const auto texts = [&] {
        ZUVUnicodeString variable, value;
        EXPECT_OK(assignment->GetVariableText(variable));
        EXPECT_OK(assignment->GetValue(value));
        return variable.Bytes() + " := " + value.Bytes();
    };
    QORBmeRenameMap newNames;
    newNames.Insert("count", "total");

    ASSERT_OK(assignment->SetVariable("speed"));
    // "speed" is not in the map, so the rename touches the value alone: "count + count" becomes
    // "total + total". The expression object fetched earlier must follow the undo as well, which
    // its regenerated text shows.
    Session().Transact([&] { EXPECT_OK(expression->RenameIdentifiers(newNames)); });
    EXPECT_EQ(texts(), "speed := total + total");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(texts(), "speed := count + count");
    EXPECT_EQ(expression->GetValuePart()->RegenerateExpression(nullptr), "count + count");

    // "count +" does not parse, so it keeps the old name while the value is rewritten. After that
    // no parsed part names "count", and a second rename answers S_FALSE.
    ASSERT_OK(assignment->SetVariable("count +"));
    EXPECT_OK(expression->RenameIdentifiers(newNames));
    EXPECT_EQ(texts(), "count + := total + total");
    EXPECT_EQ(expression->RenameIdentifiers(newNames), S_FALSE);
}

TEST_F(Writing, AnAssignmentTypesItsUntypedSideAndFollowsARename) {
    // "copy" starts without a type. The value "copy and flag" is Boolean, and the assignment
    // passes that type on to its variable even though the variable occurs in the value itself.
    const QORIBmLocalVar_var copy = AddVariable("copy", DataType::Unknown);
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignement(copy, "copy and flag", assignment));
    auto type = DataType::Unknown;
    EXPECT_OK(copy->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Boolean);

    // The new name holds a space, so the rename has to write it in the $"..." form on both sides
    // of the assignment.
    Session().Transact([&] { EXPECT_OK(copy->SetName("the copy")); });
    EXPECT_EQ(DescriptionOf(assignment), "$\"the copy\" := $\"the copy\" and flag");
    Session().Undo();
    EXPECT_EQ(DescriptionOf(assignment), "copy := copy and flag");
    EXPECT_EQ(ProblemOf(assignment), "");
}

TEST_F(Writing, AnAssignmentKeepsItsVariableTextInTheFormOfTheSwitch) {
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignementDefault(assignment));
    const QORIBmeCoreAssignement_var core = CoreOf(assignment);
    ZUVUnicodeString text = "stale";
    EXPECT_EQ(core->GetVariableText(text), S_FALSE);
    EXPECT_EQ(text, "");
    text = "stale";
    EXPECT_EQ(core->GetValue(text), S_FALSE);
    EXPECT_EQ(text, "");
    QORIBmDataEntity_var entity;
    EXPECT_EQ(core->GetVariableEntity(entity), S_FALSE);
    EXPECT_EQ(ProblemOf(assignment), Message("BMError_UndefinedVariableExpression"));

    const ZUVISpecObject_var feature = CoreOf(assignment);
    const ZUVISpecAttrKey* const variable = feature->GetAttrKey("Variable");
    const ZUVISpecAttrKey* const name = feature->GetAttrKey("DataEntityName");
    // Two attributes can hold the variable. With the switch off, the bare name goes into
    // DataEntityName with its quotes stripped; with it on, the whole text goes into Variable. A
    // successful write leaves one of the two set, and a refused one changes neither.
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    EXPECT_OK(core->SetVariable("x"));
    EXPECT_EQ(feature->GetString(name), "x");
    EXPECT_FALSE(feature->IsSet(variable));
    EXPECT_OK(core->SetVariable("$\"the count\""));
    EXPECT_EQ(feature->GetString(name), "the count");
    EXPECT_EQ(core->SetVariable("a+b"), E_INVALIDARG);
    EXPECT_EQ(feature->GetString(name), "the count");
    EXPECT_FALSE(feature->IsSet(variable));

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, true);
    EXPECT_OK(core->SetVariable("t[2]"));
    EXPECT_EQ(feature->GetString(variable), "t[2]");
    EXPECT_FALSE(feature->IsSet(name));
    // From "t[2]" the name is "t", without the index. Finding an entity is a separate question,
    // answered here with S_FALSE.
    EXPECT_OK(core->GetVariableName(text));
    EXPECT_EQ(text, "t");
    EXPECT_EQ(core->GetVariableEntity(entity), S_FALSE) << "no t in scope";

    // A variable part that does not parse, or is no variable, leaves the name as it was.
    for (const char* unnamed : {"t[", "1"}) {
        EXPECT_OK(core->SetVariable(unnamed));
        // S_OK does not mean that a name was written: for "t[" and "1" the output still reads
        // "kept". A caller cannot tell this from the result alone.
        text = "kept";
        EXPECT_OK(core->GetVariableName(text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(core->GetVariableEntity(entity), S_FALSE);
    }
    EXPECT_EQ(core->SetVariableEntity(nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(feature->GetString(variable), "1");
    EXPECT_OK(core->SetVariable("t[2]"));

    // As a file from elsewhere might hold both.
    ASSERT_OK(feature->SetString(name, "x"));
    // When both attributes are set, Variable wins over DataEntityName.
    EXPECT_OK(core->GetVariableText(text));
    EXPECT_EQ(text, "t[2]");
}

TEST_F(Writing, ACopiedAssignmentKeepsItsOlderLinkOnlyWithinItsDocument) {
    const QORIBmProcedure_var source = AddProcedure("Source");
    QORIBmAssignement_var assignment;
    ASSERT_OK(BodyOf(source)->CreateAssignementFromText("total", "1", assignment));
    const ZUVISpecObject_var feature = CoreOf(assignment);
    // The variable is created after the assignment, and the link to it is written by hand into
    // DataEntity, beside the text "total".
    const ZUVISpecObject_var total = CoreOf(AddVariable("total", DataType::Integer));
    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("DataEntity"), total));

    // In the other document the copy drops the link, since `total` stays behind in the first one,
    // but it keeps the text. The description is therefore the same in both rounds.
    for (const QORIBmBehavior_var& target : {Behavior(), BehaviorOf(Session().CreateProduct("Twin"))}) {
        SCOPED_TRACE(target == Behavior() ? "same document" : "other document");
        QORIBmMainProcedure_var copy;
        ASSERT_OK(target->CopyMainProcedure(source, copy));
        const ZUVISpecObject_var copied = CoreOf(InstructionsOf(BodyOf(copy))[1]);
        EXPECT_EQ(copied->GetSpecObject(copied->GetAttrKey("DataEntity")),
                  target == Behavior() ? total : ZUVISpecObject_var());
        EXPECT_EQ(DescriptionOf(FrontOf(copied)), "total := 1");
    }
}

TEST_F(Writing, AVariableGivenAsAnEntityIsStoredInOneFormOnly) {
    const QORIBmLocalVar_var spaced = AddVariable("the count", DataType::Integer);
    QORIBmAssignement_var assignment;
    ASSERT_OK(Body()->CreateAssignement(spaced, "1", assignment));
    const auto stored = [&](const std::string& line) { return Dump().find(line) != std::string::npos; };
    // The dump writes inner quotes with a backslash, hence the raw strings. The name holds a space
    // and is stored in its $"..." form in Variable but bare in DataEntityName.
    EXPECT_TRUE(stored(R"(set Variable "$\"the count\"")"));
    EXPECT_FALSE(stored("set DataEntityName"));

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    EXPECT_OK(assignment->SetVariableEntity(spaced));
    EXPECT_TRUE(stored(R"(set DataEntityName "the count")"));
    EXPECT_FALSE(stored("set Variable"));

    ZUVUnicodeString text;
    EXPECT_OK(assignment->GetVariableText(text));
    EXPECT_EQ(text, R"($"the count")");
    QORIBmDataEntity_var found = spaced;
    EXPECT_EQ(assignment->GetVariableEntity(found), E_INVALIDARG);
    found = nullptr;
    EXPECT_OK(assignment->GetVariableEntity(found));
    EXPECT_EQ(found, spaced);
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
    // The value written with SetValue2 is read back through both GetValue and GetValue2, so the
    // two pairs share one value.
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
        // The handles outlive the removal, so the calls below arrive at objects without their
        // core. GetValue can answer with E_ACCESSDENIED; the methods without an HRESULT give an
        // empty text or false.
        Remove(removed);
    }
    EXPECT_EQ(assignment->GetValue(value), E_ACCESSDENIED);
    // The banner has to be taken now: the parallel run and wait below must add none, and
    // TakeBanners checks that nothing is left.
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    EXPECT_EQ(run->GetJobID(), "");
    EXPECT_FALSE(run->GetSustain());
    EXPECT_EQ(wait->GetJobID(), "");
    EXPECT_EQ(TakeBanners(), "");
    EXPECT_FALSE(pulse->IsInverted());
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    // The pulse was created without a duration and so was infinite. This false comes from the core
    // being gone and says nothing about the time.
    EXPECT_FALSE(pulse->IsDurationInfinite());
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}
