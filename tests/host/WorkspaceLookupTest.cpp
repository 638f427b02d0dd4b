/*
 * Checks how the workspace of a product, library or simulation is found, created, saved and freed.
 * The tests go through GetWorkspace, which reports a missing workspace unless it is told to create
 * one. They follow the answer through undo, redo, unloading and a reload in another process. Saved
 * folders are compared byte by byte, so loading and saving must not alter a file.
 */
#include <cstdlib>

#include "host/base/ZUVSystem.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/session/ZUVSession.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

namespace {

// Returns null when there is no workspace, which is a valid answer and not a failure. The result
// code must agree with the pointer, so each lookup in these tests checks that as well.
ZUVBaseUnknown_var WorkspaceOf(const WUNIPLMBmPrivateBehavioral_var& object, bool create = false) {
    ZUVBaseUnknown_var workspace;
    const HRESULT result = object->GetWorkspace(workspace, {.create = create});
    EXPECT_EQ(result, OkIf(bool(workspace)));
    return workspace;
}

}  // namespace

using WorkspaceLookup = Fixture;

TEST_F(WorkspaceLookup, WhatOneProcessSavesAnotherLoadsAndSavesAlike) {
    const TemporaryFolder first, second;
    // Runs in the child process of ASSERT_EXIT. Failures recorded there do not reach the parent,
    // so they are folded into the exit code: 0 if the save gave S_OK and nothing failed, otherwise
    // 1. _Exit skips destructors, so the files must be complete once Save returns.
    const auto saveAndExit = [&] {
        ZUVSession session;
        WorkspaceOf(session.CreateProduct("Robot"), true);
        WorkspaceOf(session.CreateLibrary("Moves"), true);
        WorkspaceOf(session.CreateSimulation("Run"), true);
        std::_Exit(session.Save(first.Path()) != S_OK || HasFailure() || TakeSoftAssertions() > 0);
    };
    ASSERT_EXIT(saveAndExit(), testing::ExitedWithCode(0), "");

    ZUVSession session;
    ASSERT_OK(session.Open(first.Path()));
    // The conversion gives null for a workspace of another kind, so this checks the kind as well
    // as the presence.
    EXPECT_TRUE(QORIBmLibraryWorkspace_var(WorkspaceOf(session.FindProduct("Moves"))));
    EXPECT_TRUE(QORIBmSimulationWorkspace_var(WorkspaceOf(session.FindSimulation("Run"))));
    QORIBmBehavior_var behavior;
    ASSERT_OK(QORIBmBehaviorWorkspace_var(WorkspaceOf(session.FindProduct("Robot")))->GetBehavior(behavior));
    ZUVBaseUnknown_var described;
    EXPECT_OK(WUNIPLMAssociatedRep_var(behavior)->GetAssociatedObject(described));
    EXPECT_EQ(described, session.FindProduct("Robot"));

    ASSERT_OK(session.Save(second.Path()));
    for (const ZUVIPLMComponent_var& component : ZUVPLMComponentInterfacesServices::GetPLMComponentsInSession()) {
        // Components without a representation file of their own are skipped here; the folder
        // comparison at the end covers them.
        if (!ZUVIPLMNavRepReference_var(component)) continue;
        // The name comes from the identifier in the loaded session, so finding the file in the
        // first folder also proves that loading kept the identifier.
        const std::string file = "/" + component->GetPLMID().physicalId.Bytes() + ".rep";
        std::string saved, savedAgain;
        ASSERT_OK(ZUVReadFile(first.Path() + file, saved));
        ASSERT_OK(ZUVReadFile(second.Path() + file, savedAgain));
        EXPECT_EQ(savedAgain, saved);
    }
    // The structure too, and no file more or less.
    EXPECT_EQ(ReadFiles(second.Path()), ReadFiles(first.Path()));
}

TEST_F(WorkspaceLookup, AWorkspaceIsNoneWhileUndoneOrUnloaded) {
    ZUVSession session;
    const auto robot = session.CreateProduct("Robot");
    EXPECT_FALSE(WorkspaceOf(robot));
    ZUVBaseUnknown_var workspace;
    // Creating the workspace inside one transaction lets a single Undo take it away and a single
    // Redo bring back the same object.
    session.Transact([&] { workspace = WorkspaceOf(robot, true); });

    ASSERT_OK(session.Undo());
    EXPECT_FALSE(WorkspaceOf(robot));
    ASSERT_OK(session.Redo());
    EXPECT_EQ(WorkspaceOf(robot), workspace);

    ASSERT_OK(session.Unload(robot));
    // A plain lookup does not load the representation again. Asking with create does, and the
    // count of one representation shows that the existing one was used instead of a second being
    // added.
    EXPECT_FALSE(WorkspaceOf(robot));
    EXPECT_TRUE(WorkspaceOf(robot, true));
    EXPECT_EQ(robot->ListRepInstances().Size(), 1);
}

TEST_F(WorkspaceLookup, AReviewHasARepresentationOfItsOwn) {
    ZUVSession session;
    const WUNIPLMBmPrivateBehavioral_var robot = session.CreateProduct("Robot");
    ZUVBaseUnknown_var review;
    // Nothing is created without the create option, even when the workspace is asked for by name.
    EXPECT_EQ(robot->GetWorkspace(review, "Review", "Review", {}), S_FALSE);
    ASSERT_OK(robot->GetWorkspace(review, "Review", "Review", {.create = true}));
    EXPECT_TRUE(review->IsAKindOf("QORBmeCoreDummyWorkspace"));
    // The review does not count as the robot's ordinary workspace, which is still missing.
    EXPECT_FALSE(WorkspaceOf(robot));
}

TEST_F(WorkspaceLookup, ClosingFreesTheWorkspacesToo) {
    const auto work = [] {
        ZUVSession session;
        const auto robot = session.CreateProduct("Robot");
        WorkspaceOf(robot, true);
        WorkspaceOf(session.CreateSimulation("Run", robot), true);
        // Leaves an undone product with its workspace for the session to free on closing.
        session.Transact([&] { WorkspaceOf(session.CreateProduct("Undone"), true); });
        EXPECT_OK(session.Undo());
    };
    work();  // builds what lasts as long as the process
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    work();
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before);
}
