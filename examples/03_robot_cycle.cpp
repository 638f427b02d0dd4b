// The cycle of a robot station, which uses every kind of instruction, written one change at a time and listed from
// the descriptions of its instructions. Ten mistakes are then made, each shown with its own message, and mended. At
// last the whole history is undone until the station has no behaviour, and redone, and the listing is compared at
// every step.

#include <functional>
#include <string>
#include <vector>

#include "Example.h"
#include "interfaces/entity/QORIBmProxy.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;

/// The cycle of the station, or nothing while the station has no behaviour.
QORIBmSequence_var CycleOf(const QORIBmBehavioral_var& station) {
    QORIBmBehavior_var behavior;
    // Having no behaviour is a normal state here, before the first change and after the last undo,
    // so it gives an empty handle and does not end the program.
    if (station->GetExistingBehavior(behavior) != S_OK || !behavior) return nullptr;
    Objects procedures;
    Check(behavior->ListMainProcedures(procedures));
    // The station has other main procedures too, so the cycle is found by its name. It is looked
    // up anew for each listing, which therefore shows the model as it is after an undo or redo.
    for (const QORIBmProcedure_var procedure : procedures) {
        ZUVUnicodeString name;
        QORIBmSequence_var body;
        if (procedure->GetName(name) == S_OK && name == "Cycle" && procedure->GetMainInstruction(body) == S_OK) {
            return body;
        }
    }
    return nullptr;
}

/// One line an instruction, indented by its depth below the cycle's body.
std::string Listing(const QORIBmBehavioral_var& station) {
    const QORIBmSequence_var body = CycleOf(station);
    if (!body) return "(no behaviour)\n";
    Objects instructions;
    Check(body->ListInstructions(instructions, IID_QORIBmInstruction, /*recursive=*/true));
    std::string listing;
    for (const QORIBmInstruction_var instruction : instructions) {
        std::string indent;
        QORIBmInstruction_var father;
        // Climbs from the instruction to the cycle's body. An instruction directly in the body has
        // it as father and gets no indent; each ancestor in between adds two spaces.
        for (Check(instruction->GetFatherInstruction(father)); father && !(father == body);) {
            indent += "  ";
            // A separate handle takes the answer, because the call is made on the object that the
            // other one holds.
            QORIBmInstruction_var above;
            Check(father->GetFatherInstruction(above));
            father = above;
        }
        listing += indent + DescriptionOf(instruction).Bytes() + "\n";
    }
    // This text differs from the one for a missing behaviour, so a comparison can tell an empty
    // cycle from none.
    return listing.empty() ? "(empty)\n" : listing;
}

template <class Interface>
ZUVHandle<Interface> First(const Objects& objects) {
    // Lists count from 1. An empty list gives an empty handle.
    return objects.empty() ? nullptr : ZUVHandle<Interface>(objects[1]);
}

}  // namespace

int main() {
    ZUVSession session;
    // A robot station: its behaviour instantiates those of the resources in it.
    const QORIBmBehavioral_var station = session.CreateProduct("Station", WUNResourceType::Organizational);
    session.CreateProduct("Gripper", WUNResourceType::Tool);
    // Taken before any change, so entry 0 is the station without a behaviour, and entry n is the
    // listing after n steps. The undo and redo loops at the end rely on this.
    std::vector<std::string> listings{Listing(station)};
    // One transaction and one listing each, so that one undo leads back to exactly the listing
    // before. A change to the station made outside this helper would break the pairing.
    const auto step = [&](const std::function<void()>& changes) {
        session.Transact(changes);
        listings.push_back(Listing(station));
    };

    // The gripper offers a service, which the station calls through the gripper in it.
    QORIBmBehavior_var gripper;
    // The gripper is prepared before the first step and has no listing of its own.
    Check(QORIBmBehavioral_var(session.FindProduct("Gripper"))->GetBehavior(gripper, /*create=*/true));
    QORIBmMainProcedure_var grip;
    Check(gripper->CreateMainProcedure("Grip", grip));
    QORIBmService_var gripService;
    Check(grip->CreateServiceWithProcedureName(QORBmServiceType::Type0, gripService));
    session.AddInstance(session.FindProduct("Station"), session.FindProduct("Gripper"), "Tool");

    // These handles outlive the steps that fill them, since later steps, the mistakes and the
    // mending use the same objects.
    QORIBmBehavior_var behavior;
    QORIBmSequence_var body;
    QORIBmProcedure_var pick, monitor;
    QORIBmActivity_var place;
    QORIBmLocalVar_var count;
    // Creates everything that the instructions refer to by name or by handle, so it has to be the
    // first step. The body of the cycle is still empty after it.
    step([&] {
        Check(station->GetBehavior(behavior, /*create=*/true));
        QORIBmLocalVar_var variable;
        Check(behavior->CreateVar("partPresent", QORBmDataType::Boolean, variable));
        Check(behavior->CreateVar("count", QORBmDataType::Integer, count));
        QORIBmConst_var constant;
        Check(behavior->CreateConst("limit", QORBmDataType::Integer, "3", constant));
        QORIBmTimer_var timer;
        Check(behavior->CreateTimer("watch", timer));
        QORIBmExternalIO_var io;
        Check(behavior->CreateIO("vacuum", QORBmDataType::Boolean, QORBmIODirection::Out, io));
        QORIBmMainProcedure_var cycle;
        Check(behavior->CreateMainProcedure("Cycle", cycle));
        Check(QORIBmProcedure_var(cycle)->GetMainInstruction(body));
        QORIBmMainProcedure_var main;
        Check(behavior->CreateMainProcedure("Pick", main));
        pick = main;
        QORIBmIO_var speed;
        // This input is what the run of the procedure passes "count" to.
        Check(QORIBmActivity_var(pick)->CreateIO("speed", QORBmDataType::Integer, QORBmIODirection::In, speed));
        Check(behavior->CreateMainProcedure("Monitor", main));
        monitor = main;
        Check(monitor->SetSpawnable(true));
        Check(QORIBmProcedure_var(cycle)->CreateLocalActivity("Place", place));
    });

    // Every kind, one change at a time.
    QORIBmWait_var wait;
    step([&] { Check(body->CreateWait("partPresent", wait)); });
    QORIBmAssignement_var assignment;
    step([&] { Check(body->CreateAssignementFromText("count", "count + 1", assignment)); });
    QORIBmActivityRun_var run;
    step([&] {
        Check(body->CreateActivityRun(pick, run));
        // One argument, for the one input of the procedure.
        Check(QORIBmRun_var(run)->SetArguments({"count"}));
    });
    QORIBmLocalActivityRun_var localRun;
    step([&] {
        QORIBmActivityProxy_var proxy;
        // The run is created on the proxy attached to the activity, not on the activity itself.
        Check(place->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", proxy));
        Check(QORIBmProxy_var(proxy)->SetDisplayName("Place the part"));
        Check(body->CreateLocalActivityRun(proxy, localRun));
    });
    QORIBmServiceCall_var call;
    step([&] {
        Check(body->CreateServiceCallDefault(call));
        Objects services;
        // The candidates come from the model, here the service of the gripper instance, and the
        // first of them is taken.
        Check(call->ListCandidateServices(services));
        Check(call->SetServiceReference(First<QORIBmService>(services)));
    });
    QORIBmParallelRun_var start;
    step([&] {
        Check(body->CreateParallelRun(start));
        Check(start->SetProcedure(monitor));
        // The same job ID is given to the parallel wait in the last of these steps, which ties the
        // two together.
        Check(start->SetJobID("watchdog"));
        Check(start->SetSustain(true));
    });
    QORIBmCondition_var condition;
    QORIBmPulse_var pulse;
    step([&] {
        Check(body->CreateCondition("count > limit", condition));
        QORIBmSequence_var then;
        Check(condition->GetThenSequence(then));
        Check(then->CreatePulseWithValues("vacuum", "true", pulse));
        Check(pulse->SetDuration(0.5));
    });
    QORIBmLoop_var loop;
    QORIBmBreak_var stop;
    step([&] {
        // The condition is constant, so the break is the way out of the loop.
        Check(body->CreateLoop("true", QORBmLoopType::WhileDo, loop));
        Check(QORIBmSequence_var(loop)->CreateBreak(stop));
    });
    QORIBmFor_var forLoop;
    QORIBmControlTimer_var control;
    step([&] {
        Check(body->CreateFor(QORBmForType::Type0, "k", "1", "limit", forLoop));
        Check(QORIBmSequence_var(forLoop)->CreateControlTimer(control));
        Check(control->SetControlType(QORBmControlTimerType::Start));
        // Names the timer that the first step declared.
        Check(control->SetTimer("watch"));
    });
    QORIBmTest_var test;
    QORIBmCase_var firstCase;
    QORIBmCase_var otherwise;
    QORIBmReturn_var leave;
    step([&] {
        Check(body->CreateTest("count", test));
        Check(test->InsertCase(firstCase, "1"));
        Check(test->InsertDefaultCase(otherwise, /*create=*/true));
        QORIBmSequence_var inOtherwise;
        Check(otherwise->GetSequence(inOtherwise));
        Check(inOtherwise->CreateReturn(leave));
    });
    QORIBmSynchro_var left, right;
    step([&] {
        QORIBmParallelism_var parallelism;
        Check(body->CreateParallelism(parallelism));
        QORIBmSequence_var branch;
        Check(parallelism->AddBranch(branch));
        Check(branch->CreateSynchro(left));
        // The handle is used again and now holds the second branch, so the two synchros lie in
        // different branches before they are connected.
        Check(parallelism->AddBranch(branch));
        Check(branch->CreateSynchro(right));
        const ZUVUnicodeString gate = "meet";
        Check(left->ConnectTo(right, &gate));
    });
    QORIBmSequence_var inner;
    QORIBmCustom_var custom;
    step([&] {
        Check(body->CreateSequence(inner));
        Check(inner->CreateCustom(custom));
        Check(custom->SetDisplayName("Blow off chips"));
    });
    QORIBmGoto_var jump;
    step([&] {
        // The label goes on the first instruction of the cycle before the goto names it.
        Check(QORIBmInstruction_var(wait)->RenameLabel("Top", /*retargetGotos=*/false));
        Check(body->CreateGotoToLabel("Top", jump));
    });
    QORIBmParallelWait_var join;
    step([&] {
        Check(body->CreateParallelWait(join));
        Check(join->SetJobID("watchdog"));
    });

    std::cout << "The cycle:\n" << listings.back() << "Status: " << StatusOf(behavior) << "\n\n";

    // Ten mistakes, each in its own change and each with its own message.
    const auto mistake = [&](const QORIBmCommon_var& culprit, const std::function<void()>& changes) {
        // Mistakes add up, because nothing is mended between them. That is why the status printed
        // is that of the culprit and not of the whole behaviour.
        step(changes);
        ZUVUnicodeString name;
        // The handle is empty when the culprit is no instruction. This is the case for the
        // procedure in the last mistake, which is named by its own name.
        if (const QORIBmInstruction_var instruction = culprit) {
            name = DescriptionOf(instruction);
        } else {
            Check(QORIBmActivity_var(culprit)->GetName(name));
        }
        std::cout << name << "\n  " << StatusOf(culprit) << "\n";
    };
    std::cout << "Mistakes:\n";
    mistake(wait, [&] { Check(wait->SetCondition("")); });
    // "limit" is a constant and so cannot be assigned to.
    mistake(assignment, [&] { Check(assignment->SetVariable("limit")); });
    mistake(run, [&] { Check(QORIBmRun_var(run)->SetArguments({})); });
    mistake(start, [&] { Check(start->SetJobID("")); });
    mistake(pulse, [&] { Check(pulse->SetDelayText("-1")); });
    // Takes the break out of its loop and puts it at the end of the cycle's body.
    mistake(stop, [&] { Check(QORIBmInstruction_var(stop)->MoveTo(body, kAppend)); });
    // The wait already has this label, so it is now there twice.
    mistake(localRun, [&] { Check(QORIBmInstruction_var(localRun)->RenameLabel("Top", /*retargetGotos=*/false)); });
    mistake(jump, [&] { Check(jump->SetTargetLabel("Nowhere")); });
    mistake(join, [&] { Check(join->SetJobID("")); });
    QORIBmActivityRun_var back;
    // The cycle runs this procedure, so a run of the cycle in its body closes a circle of calls.
    mistake(pick, [&] {
        QORIBmSequence_var pickBody;
        Check(pick->GetMainInstruction(pickBody));
        QORIBmProcedure_var cycle;
        // The cycle has no handle out here, so it is reached through an instruction in it.
        Check(QORIBmInstruction_var(wait)->GetProcedure(cycle));
        Check(pickBody->CreateActivityRun(cycle, back));
    });

    // All ten are mended in a single change, so one undo brings all of them back.
    step([&] {
        Check(wait->SetCondition("partPresent"));
        Check(assignment->SetVariable("count"));
        Check(QORIBmRun_var(run)->SetArguments({"count"}));
        Check(start->SetJobID("watchdog"));
        Check(pulse->ResetDelay());
        Check(QORIBmInstruction_var(stop)->MoveTo(loop, kAppend));
        Check(QORIBmInstruction_var(localRun)->UnsetLabel());
        Check(jump->SetTargetLabel("Top"));
        Check(join->SetJobID("watchdog"));
        // The run is commented out, not removed, so it stays in the model.
        Check(QORIBmInstruction_var(back)->SetCommentStatus(true));
    });
    std::cout << "\nMended:\n" << listings.back() << "Status: " << StatusOf(behavior) << "\n\n";

    // Back to no behaviour at all, and forward again.
    int matched = 0;
    // There are 27 listings: the first, 15 from building, 10 from mistakes and 1 from mending. The
    // first turn undoes change 26 and compares with entry 25; the last compares with entry 0.
    for (std::size_t at = listings.size() - 1; at > 0; --at) {
        Check(session.Undo());
        matched += Listing(station) == listings[at - 1];
    }
    std::cout << "Undone " << listings.size() - 1 << " changes; listings matched: " << matched << "\n"
              << Listing(station);
    matched = 0;
    // Forward again, where redoing change n must give entry n.
    for (std::size_t at = 1; at < listings.size(); ++at) {
        Check(session.Redo());
        matched += Listing(station) == listings[at];
    }
    std::cout << "Redone " << listings.size() - 1 << " changes; listings matched: " << matched << "\n"
              << "Status: " << StatusOf(behavior) << "\n";
    // The numbers of matches are only printed and do not affect the exit code.
    return EXIT_SUCCESS;
}
