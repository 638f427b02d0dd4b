// A robot gets a behaviour that waits for a variable. The condition is broken and mended by an undo; then the model is
// saved, and a second run of this program loads it.

#include "Example.h"

namespace {

void Show(const char* moment, const QORIBmWait_var& wait) {
    bool inError = false;
    Check(QORIBmEntity_var(wait)->IsInError(inError));
    std::cout << moment << ": " << DescriptionOf(wait) << (inError ? ", in error" : "") << "\n"
              << StatusOf(wait) << "\n\n";
}

void AuthorAndSave(const std::string& folder) {
    ZUVSession session;
    const QORIBmBehavioral_var robot = session.CreateProduct("Robot");

    // Declared outside the transaction because the later changes and reports use the same
    // instruction.
    QORIBmWait_var wait;
    session.Transact([&] {
        QORIBmBehavior_var behavior;
        Check(robot->GetBehavior(behavior, /*create=*/true));
        QORIBmLocalVar_var variable;
        Check(behavior->CreateVar("partPresent", QORBmDataType::Boolean, variable));
        QORIBmMainProcedure_var procedure;
        Check(behavior->CreateMainProcedure("Cycle", procedure));
        QORIBmSequence_var body;
        Check(QORIBmProcedure_var(procedure)->GetMainInstruction(body));
        Check(body->CreateWait("partPresent", wait));
        Check(wait->SetTimeOut(2.5));
    });
    Show("Written", wait);

    // The misspelt name is not declared, so the wait gets an error. Setting it still succeeds, and
    // as a transaction of its own it can be undone without touching the rest.
    session.Transact([&] { Check(wait->SetCondition("not partPresnet")); });
    Show("Mistyped", wait);

    Check(session.Undo());
    Show("Undone", wait);

    Check(session.Save(folder));
}

void Load(const std::string& folder) {
    ZUVSession session;
    Check(session.Open(folder));

    QORIBmBehavior_var behavior;
    Check(QORIBmBehavioral_var(session.FindProduct("Robot"))->GetExistingBehavior(behavior));
    ZUVListValZUVBaseUnknown_var procedures;
    Check(behavior->ListMainProcedures(procedures));
    QORIBmSequence_var body;
    // Lists count from 1, and "Cycle" is the one main procedure that was saved.
    Check(QORIBmProcedure_var(procedures[1])->GetMainInstruction(body));
    ZUVListValZUVBaseUnknown_var waits;
    // Asks for waits only, at any depth, so the result holds the single wait written by the first
    // run.
    Check(body->ListInstructions(waits, IID_QORIBmWait, /*recursive=*/true));
    Show("Loaded", waits[1]);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = ZUVProgramArguments(argc, argv);
    // The first argument is the program itself. A second one is the folder that the first run
    // hands over.
    if (arguments.size() > 1) {
        Load(arguments[1]);
        return EXIT_SUCCESS;
    }
    // Has to live until the second run has ended, since that run reads from it. The authoring
    // session is already closed by then.
    const ScratchFolder folder;
    AuthorAndSave(folder.path);
    return RunAgain(arguments[0], folder.path) ? EXIT_SUCCESS : EXIT_FAILURE;
}
