/*
 * Creates activities of the four manipulation kinds through the workspace API and checks the
 * proxy, run type and icon that come with each. Further tests take an activity away through its
 * run, with undo and redo, and read a saved one back in another process. The fixture's listener
 * records proxy notifications, and TakeKinds empties that record, so each check covers only what
 * happened since the one before. The last test uses the plain Fixture and builds its own sessions,
 * because the process that writes the data must not be the one that reads it.
 */
#include <cstdlib>
#include <tuple>

#include "host/component/ZUVObject.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "proxy/ProxyFixture.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;

class Manipulation : public ProxyFixture {
protected:
    QORIBmActivityRun_var AddRun(const QORIBmActivity_var& activity) {
        QORIBmActivityRun_var run;
        EXPECT_OK(Body()->CreateActivityRun(activity, run));
        return run;
    }
};

TEST_F(Manipulation, EachActivityGetsItsProxyRunTypeAndIcon) {
    const std::pair<ZUVString, const char*> kinds[] = {{"Grab", "I_WUNBMGrab"},
                                                       {"Release", "I_WUNBMRelease"},
                                                       {"ToolAttach", "I_WUNBMToolAttach4"},
                                                       {"ToolDetach", "I_WUNBMToolDetach4"}};
    for (const auto& [name, expectedIcon] : kinds) {
        // The table's name is the stem of every type checked here: "Grab" gives the activity
        // QORBmeGrab, the proxy BMGrab and the run QORBmeGrabRun.
        const QORIBmActivity_var activity = AddActivity("QORBme" + name);
        const QORIBmActivityProxy_var proxy = ProxyOf(activity);
        EXPECT_EQ(TakeKinds(), Kinds{Kind::Created});
        EXPECT_EQ(proxy->IsA(), "BM" + name);
        QORIBmActivity_var attached;
        EXPECT_OK(proxy->GetAttachedActivity(attached));
        EXPECT_EQ(attached, activity);
        // Only clientId starts with a text. It must come back as "kept", which shows that the call
        // fills in the proxy type and the catalog but leaves the client id alone.
        ZUVUnicodeString proxyType, clientId = "kept", catalog;
        EXPECT_OK(QORIBmEntity_var(activity)->GetDefaultProxyDefinition(proxyType, clientId, catalog));
        EXPECT_EQ(std::tie(proxyType, clientId, catalog),
                  std::make_tuple(ZUVUnicodeString("BM" + name), ZUVUnicodeString("kept"),
                                  ZUVUnicodeString("WUNPLMBehavior.feat")));

        const QORIBmEntity_var run = AddRun(activity);
        EXPECT_EQ(run->IsA(), "QORBme" + name + "Run");
        ZUVUnicodeString text;
        EXPECT_OK(run->GetIcon(text));
        EXPECT_EQ(text, expectedIcon);
        EXPECT_OK(activity->GetDefaultRunLateType(text));
        EXPECT_EQ(text, "QORBme" + name + "Run");

        // The caller's late type, an empty one too, stands before the activity's.
        for (const auto& [proposed, expected] :
             {std::pair<ZUVString, ZUVString>{"", "QORBmeActivityRun"}, {"QORBmeActivityRun", "QORBmeActivityRun"}}) {
            QORIBmActivityRun_var proposedRun;
            EXPECT_OK(Body()->CreateActivityRun(activity, proposedRun, kAppend, &proposed));
            EXPECT_EQ(proposedRun->IsA(), expected);
        }

        // The type without the "e" names its run the same way: QORBmGrab answers QORBmGrabRun. The
        // object is made directly, outside any procedure, as only its default is asked for.
        const QORIBmActivity_var older = ZUVMake<ZUVObject>("QORBm" + name);
        EXPECT_OK(older->GetDefaultRunLateType(text));
        EXPECT_EQ(text, "QORBm" + name + "Run");
    }
}

TEST_F(Manipulation, APlainActivityGetsNoProxy) {
    QORIBmActivityProxy_var proxy;
    EXPECT_EQ(AddActivity("QORBmeLocalActivity")->GetProxy(proxy), S_FALSE);
    EXPECT_EQ(TakeKinds(), Kinds{});
}

TEST_F(Manipulation, RemovingTheRunRemovesActivityAndProxyUntilUndone) {
    const QORIBmActivity_var activity = AddActivity();
    const QORIBmActivityProxy_var proxy = ProxyOf(activity);
    ASSERT_OK(proxy->SetSpecifiedDuration(12.5));
    const QORIBmActivityRun_var run = AddRun(activity);
    // Taken once the duration and the run exist, so that equality after the undo covers both of
    // them as well as the activity and its proxy.
    const std::string before = Dump();

    // One transaction around the removal makes it a single step, which the one Undo below takes
    // back whole.
    Session().Transact([&] { Remove(run); });
    EXPECT_TRUE(activity->IsNull());
    EXPECT_TRUE(proxy->IsNull());
    // The specified duration is stored as a parameter named TimeParam, which has to go along with
    // its proxy.
    EXPECT_THAT(Dump(), testing::Not(testing::HasSubstr("TimeParam")));

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Dump(), before);
    QORIBmActivity_var target;
    EXPECT_OK(run->GetActivity(target));
    EXPECT_EQ(target, activity);
    // Undo revives the same objects, so handles taken before the removal work again. A newly made
    // proxy would fail this comparison.
    EXPECT_EQ(ProxyOf(activity), proxy);
    double duration = 0;
    EXPECT_OK(proxy->GetSpecifiedDuration(duration));
    EXPECT_EQ(duration, 12.5);

    ASSERT_OK(Session().Redo());
    EXPECT_TRUE(proxy->IsNull());
}

using SavedManipulation = Fixture;

TEST_F(SavedManipulation, InAnotherProcessTheProxyReachesItsActivity) {
    // Declared outside the lambda because both processes use its path: the child saves there and
    // the parent opens it.
    const TemporaryFolder folder;
    const auto behaviorOf = [](const QORIBmBehavioral_var& product) {
        QORIBmBehavior_var behavior;
        EXPECT_OK(product->GetBehavior(behavior, true, 0));
        return behavior;
    };
    // Runs in the child process of ASSERT_EXIT. Nothing it creates in memory reaches the parent,
    // which can rely on the saved folder alone.
    const auto saveAndExit = [&] {
        ZUVSession session;
        const auto robot = session.CreateProduct("Robot");
        QORIBmMainProcedure_var main;
        EXPECT_OK(behaviorOf(robot)->CreateMainProcedure("Main", main));
        const ZUVString grab = "QORBmeGrab";
        QORIBmActivity_var activity;
        EXPECT_OK(QORIBmProcedure_var(main)->CreateLocalActivity("Pick", activity, &grab));
        QORIBmActivityProxy_var proxy;
        EXPECT_OK(activity->GetProxy(proxy));
        EXPECT_OK(proxy->SetSpecifiedDuration(12.5));
        EXPECT_OK(proxy->SetComputedBeginTime(4));
        EXPECT_OK(proxy->SetDescription("Picks the part"));
        EXPECT_OK(proxy->AddMovingObject(session.CreateProduct("Part")));
        // Failed expectations in the child would be lost to the parent, so they are folded into
        // the exit code: 0 only if the save answered S_OK, no check failed and no soft assertion
        // was raised. _Exit runs no destructors, so the child's copy of the folder object does not
        // clean up.
        std::_Exit(session.Save(folder.Path()) != S_OK || HasFailure() || TakeSoftAssertions() > 0);
    };
    ASSERT_EXIT(saveAndExit(), testing::ExitedWithCode(0), "");

    // The proxy is reached first, so that its link has to find an activity that nobody has asked for yet.
    ZUVSession session;
    ASSERT_OK(session.Open(folder.Path())) << session.GetLastError();
    QORIBmWorkspace_var workspace;
    ASSERT_OK(QORIBmEntity_var(behaviorOf(session.FindProduct("Robot")))->GetOwningWorkspace(workspace));
    Objects proxies;
    ASSERT_OK(QORIBmWorkspacePrivateAccess_var(workspace)->ListProxies("BMGrab", proxies));
    ASSERT_EQ(proxies.Size(), 1);
    // These lists count from 1, so this is the first and only entry.
    const QORIBmActivityProxy_var proxy = proxies[1];
    QORIBmActivity_var activity;
    ASSERT_OK(proxy->GetAttachedActivity(activity));
    EXPECT_EQ(activity->IsA(), "QORBmeGrab");
    QORIBmActivityProxy_var back;
    EXPECT_OK(activity->GetProxy(back));
    EXPECT_EQ(back, proxy);

    double duration = 0, begin = 0;
    ZUVUnicodeString description;
    Objects moving;
    EXPECT_OK(proxy->GetSpecifiedDuration(duration));
    EXPECT_OK(proxy->GetComputedBeginTime(begin));
    EXPECT_OK(proxy->GetDescription(description));
    EXPECT_OK(proxy->GetMovingObjects(moving));
    EXPECT_EQ(duration, 12.5);
    EXPECT_EQ(begin, 4);
    EXPECT_EQ(description, "Picks the part");
    EXPECT_EQ(moving, Objects{session.FindProduct("Part")});
}

}  // namespace
