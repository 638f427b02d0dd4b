/*
 * Builds the model that the benchmarks work on. In one transaction the constructor creates the IOs
 * and a helper procedure, then the numbered procedures, and fills each by repeated calls of
 * AddStep. Expressions refer to variables and IOs by the text of their names, so the same
 * numbering has to be used where a name is created and where it is used.
 */
#include "Program.h"

namespace {

constexpr int kIOsEachWay = 25;

ZUVUnicodeString Numbered(const char* name, int number) { return name + std::to_string(number); }

/// Four variables and twenty instructions, branches and case bodies not counted. Answers its first wait.
QORIBmWait_var AddStep(const QORIBmProcedure_var& procedure, const QORIBmSequence_var& body, int step, int signal,
                       const QORIBmProcedure_var& helper) {
    // The input runs from "in1" to "in24" and the output from "out0" to "out24": signal 24 gives
    // "in1" and "out24". Leaving out "in0" keeps the first wait the only instruction of a step
    // that names the common IO, on which the count in Search relies.
    const ZUVUnicodeString ready = Numbered("ready", step), count = Numbered("count", step),
                           speed = Numbered("speed", step), seen = Numbered("seen", step),
                           input = Numbered("in", 1 + signal % (kIOsEachWay - 1)),
                           output = Numbered("out", signal % kIOsEachWay);
    QORIBmLocalVar_var variable;
    Check(procedure->CreateVar(ready, QORBmDataType::Boolean, variable));
    Check(procedure->CreateVar(count, QORBmDataType::Integer, variable));
    Check(procedure->CreateVar(speed, QORBmDataType::Double, variable));
    // Created without a type. The value assigned below is Boolean, and the later conditions use it
    // as such.
    Check(procedure->CreateVar(seen, QORBmDataType::Unknown, variable));

    const auto assign = [](const QORIBmSequence_var& sequence, const ZUVUnicodeString& target,
                           const ZUVUnicodeString& value) {
        QORIBmAssignement_var assignment;
        Check(sequence->CreateAssignementFromText(target, value, assignment));
    };
    const auto wait = [](const QORIBmSequence_var& sequence, const ZUVUnicodeString& condition) {
        QORIBmWait_var instruction;
        Check(sequence->CreateWait(condition, instruction));
        return instruction;
    };

    // The twenty instructions are eleven in the body, three in the then branch, one in the else
    // branch, three in the loop and two in the for. A change here must keep that sum, or
    // kProcedureSize no longer holds.
    const QORIBmWait_var first = wait(body, input + " and not " + Program::kCommonIO);
    Check(first->SetTimeOut(5));
    assign(body, count, "0");
    assign(body, seen, input + " or " + ready);
    assign(body, speed, "0.5 * " + speed + " + 1.2");

    QORIBmCondition_var condition;
    QORIBmSequence_var thenBranch, elseBranch;
    Check(body->CreateCondition(seen + " and " + count + " < 10", condition));
    Check(condition->GetThenSequence(thenBranch));
    Check(condition->GetElseSequence(elseBranch));
    assign(thenBranch, output, "true");
    wait(thenBranch, input);
    assign(thenBranch, ready, speed + " > 2.0");
    assign(elseBranch, output, "false");

    QORIBmLoop_var loop;
    Check(body->CreateLoop(count + " < 3", QORBmLoopType::WhileDo, loop));
    assign(loop, count, count + " + 1");
    QORIBmPulse_var pulse;
    Check(QORIBmSequence_var(loop)->CreatePulseWithValues(output, "true", pulse));
    Check(pulse->SetDuration(0.2));
    wait(loop, "not " + input);

    QORIBmFor_var range;
    Check(body->CreateFor(QORBmForType::Type0, "i", "1", count, range));
    // The name "i" is the variable of the surrounding for.
    assign(range, count, count + " + i");
    wait(range, ready + " or " + seen);

    QORIBmActivityRun_var run;
    // All steps run the same helper, whose body is empty.
    Check(body->CreateActivityRun(helper, run));
    assign(body, ready, "abs(" + speed + " - 3.0) <= 0.1");
    wait(body, ready);
    assign(body, output, seen);
    return first;
}

}  // namespace

QORIBmSequence_var AddProcedure(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& name,
                                QORIBmProcedure_var& procedure) {
    // The behaviour hands out a main procedure, which is converted to the more general handle that
    // the caller gets.
    QORIBmMainProcedure_var created;
    Check(behavior->CreateMainProcedure(name, created));
    procedure = created;
    QORIBmSequence_var body;
    Check(procedure->GetMainInstruction(body));
    return body;
}

Program::Program(int instructions) {
    const QORIBmBehavioral_var robot = session.CreateProduct("Robot");
    session.Transact([&] {
        Check(robot->GetBehavior(behavior, /*create=*/true));
        for (int number = 0; number < kIOsEachWay; ++number) {
            QORIBmExternalIO_var io;
            // For number 0 the new IO goes into the member, and for the others into a handle that
            // is dropped.
            Check(behavior->CreateIO(Numbered("in", number), QORBmDataType::Boolean, QORBmIODirection::In,
                                     number == 0 ? commonIO : io));
            Check(behavior->CreateIO(Numbered("out", number), QORBmDataType::Boolean, QORBmIODirection::Out, io));
        }
        QORIBmProcedure_var helper;
        AddProcedure(behavior, "Home", helper);

        // The division rounds down: 10,050 instructions still give 100 procedures, and fewer than
        // 100 give none, with no waits either.
        for (int number = 0; number < instructions / kProcedureSize; ++number) {
            // The new, empty handle in the list is filled by the call, so the list's last element
            // is the procedure from here on.
            const QORIBmSequence_var body = AddProcedure(behavior, Numbered("Task", number), procedures.emplace_back());
            QORIBmWait_var wait;
            // Each step overwrites the wait, so the one kept is the first wait of the last step.
            // In "Task0" that is step 4 with signal 4, whose condition is "in5 and not in0".
            for (int step = 0; step < Program::kStepsInProcedure; ++step)
                wait = AddStep(procedures.back(), body, step, number + step, helper);
            waits.push_back(wait);
        }
    });
}
