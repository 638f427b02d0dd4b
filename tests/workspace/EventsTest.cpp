/*
 * Tests how edits to a document reach clients as workspace and resource notifications, and how
 * they move the counters of workspaces. A listener registers for both kinds of notification and
 * stores what it hears. The tests run edits through Session().Transact, Undo and Redo, then take
 * the stored events, which empties the lists, so a later expectation sees only later events.
 * Counters are compared with a value read beforehand, because preparation moves them too. Tests
 * that depend on something made once per process run in a child process and report through its
 * exit code or its error stream.
 */
#include <array>
#include <cstdio>
#include <span>
#include <sstream>

#include "WorkspaceFixture.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVCallbackManager.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/feature/storage/ZUVIDocEvents.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"
#include "host/simulation/ZUVSimulation.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "notification/QORBmTransactionNotifications.h"
#include "shared/QORBmeFrontAndCore.h"
#include "workspace/QORBmeUndoRedoEventNotifier.h"
#include "workspace/QORIBmeRootSet.h"

namespace {

using enum QORBmTransactionStep;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A client that notes the workspace and resource notifications.
class Listener final : public virtual ZUVBaseUnknown {
public:
    Listener() {
        // One handler serves both registrations, and each passes this as the key by which the
        // destructor removes it again.
        QORBmWorkspaceNotification::AddCallback(this, &Listener::OnEvent);
        QORBmResourceNotification::AddCallback(this, &Listener::OnEvent);
    }
    ~Listener() override {
        QORBmWorkspaceNotification::RemoveCallback(this);
        QORBmResourceNotification::RemoveCallback(this);
    }

    // The exchange hands the stored events over and leaves an empty list, so taking twice in a row
    // gives nothing the second time.
    auto TakeWorkspaceEvents() { return std::exchange(_workspaceEvents, {}); }
    auto TakeResourceEvents() { return std::exchange(_resourceEvents, {}); }

private:
    void OnEvent(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
        // The pointer cast yields null for a notification of another kind, which sends it to the
        // resource branch. The reference cast there throws std::bad_cast if it is no resource
        // notification either, so an unexpected kind cannot pass unnoticed.
        if (const auto* const change = dynamic_cast<QORBmWorkspaceNotification*>(notification)) {
            _workspaceEvents.emplace_back(change->GetKind(), change->GetWorkspace());
        } else {
            _resourceEvents.push_back(dynamic_cast<QORBmResourceNotification&>(*notification).GetKind());
        }
    }

    // Events stay in order of arrival, so an ElementsAre on this list checks order and number as
    // well as content.
    std::vector<std::pair<QORBmTransactionStep, QORIBmWorkspace_var>> _workspaceEvents;
    std::vector<QORBmTransactionStep> _resourceEvents;
};

class WorkspaceEvents : public WorkspaceFixture {
protected:
    /// Runs a transaction that prepares a test, and forgets its notifications.
    void Prepare(const std::function<void()>& changes) {
        Session().Transact(changes);
        // The lists are emptied only after Transact returns, because the commit is announced at
        // the end of the transaction and not during the changes. The preparation remains a
        // transaction of its own, so it can itself be undone when a test adds no other.
        _listener.TakeWorkspaceEvents();
        _listener.TakeResourceEvents();
    }

    // As a member it is registered before the test body starts, so it also hears the preparation,
    // which is why Prepare has to clear it.
    Listener _listener;
};

}  // namespace

TEST_F(WorkspaceEvents, EachChangedWorkspaceIsAnnouncedOnceForACommitAnUndoAndARedo) {
    QORIBmeWorkspace_var robot, tool, idle;
    QORIBmWait_var wait;
    Prepare([&] {
        robot = CreateWorkspace();
        tool = CreateWorkspace(kResourceDefault, "Tool");
        idle = CreateWorkspace(kResourceDefault, "Idle");
        wait = AddWait("true");
    });
    const std::uint32_t idleVersion = idle->GetCounterVersion();
    const ZUVIRedrawEvent_var representation = RepresentationOf();
    const unsigned redraws = representation->GetRedrawCount();

    Session().Transact([&] {
        // The tool changes first and the robot afterwards, twice. The commit and the redo are
        // expected in this order, the undo in the reverse order, and the two changes of the robot
        // give one announcement.
        AddProcedure("Grip", BehaviorIn(tool));
        wait->SetCondition("false");
        wait->SetCondition("");
        // The problem caused by the empty condition can already be read inside the transaction,
        // while the listener has still heard nothing.
        EXPECT_NE(ProblemOf(robot), "");
        EXPECT_THAT(_listener.TakeWorkspaceEvents(), IsEmpty());
    });
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, tool), Pair(Committed, robot)));

    ASSERT_OK(Session().Undo());
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Undone, robot), Pair(Undone, tool)));
    EXPECT_EQ(ProblemOf(robot), "");

    ASSERT_OK(Session().Redo());
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Redone, tool), Pair(Redone, robot)));
    EXPECT_NE(ProblemOf(robot), "");

    // One redraw belongs to each of the commit, the undo and the redo, however many workspaces
    // changed: two workspaces over three steps give 3 redraws, not 6.
    EXPECT_EQ(representation->GetRedrawCount(), redraws + 3);
    EXPECT_EQ(idle->GetCounterVersion(), idleVersion);
    EXPECT_THAT(_listener.TakeResourceEvents(), IsEmpty());
}

TEST_F(WorkspaceEvents, ATransactionStepOfNoKnownKindIsAnnouncedAsNone) {
    QORIBmeWorkspace_var robot;
    Prepare([&] { robot = CreateWorkspace(); });
    // The method is called directly, without a transaction, because the cast value is not one a
    // normal step would bring. It must still announce the workspace, with a step of value 0, and
    // the AfterUndo call that follows must be mapped as usual.
    robot->RefreshAfterTransaction(static_cast<ZUVOmbUndoRedoEventID>(3));
    robot->RefreshAfterTransaction(ZUVOmbUndoRedoEventID::AfterUndo);
    EXPECT_THAT(_listener.TakeWorkspaceEvents(),
                ElementsAre(Pair(QORBmTransactionStep{0}, robot), Pair(Undone, robot)));
}

TEST_F(WorkspaceEvents, EveryFeatureEventMovesTheCounterYetTheWorkspaceIsRefreshedOnce) {
    QORIBmeWorkspace_var robot;
    QORIBmWait_var wait;
    Prepare([&] {
        robot = CreateWorkspace();
        wait = AddWait("true");
    });
    // Numbers the conditions across all calls, giving c1, c2, c3 and so on, so that no write
    // repeats the text already stored.
    int texts = 0;
    const auto movesFor = [&](int writes) {
        const std::uint32_t before = robot->GetCounterVersion();
        Session().Transact([&] {
            for (int write = 0; write < writes; ++write) wait->SetCondition("c" + std::to_string(++texts));
        });
        // The difference is unsigned, so it stays right even if the counter wraps around between
        // the two readings.
        return robot->GetCounterVersion() - before;
    };
    // An empty transaction may move the counter by itself, so its share is measured first and kept
    // apart from the share of a write. If none were 1 and one were 3, a write would cost 2, and
    // two writes would have to give 1 + 2 * 2 = 5.
    const std::uint32_t none = movesFor(0);
    const std::uint32_t one = movesFor(1);
    EXPECT_GT(one, none);
    // Drops the announcements of the two measuring transactions, so that the next expectation
    // covers the transaction with two writes alone.
    _listener.TakeWorkspaceEvents();
    EXPECT_EQ(movesFor(2), none + 2 * (one - none));
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, robot)));

    // A second initialisation of its container subscribes nothing more.
    EXPECT_OK(QORBmeUndoRedoEventNotifier::SubscribeWorkspace(robot));
    // A repeated subscription that took effect would make the same event count more than once, and
    // this sum would exceed the one measured before.
    EXPECT_EQ(movesFor(1), one);
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, robot)));
}

TEST_F(WorkspaceEvents, ADocumentEventCountsForEachEntityOnItsPathAndForNothingElse) {
    const QORIBmeWorkspace_var robot = CreateWorkspace();
    const QORIBmWait_var wait = AddWait("true");
    const ZUVIDocEvents_var document = ZUVDocument::Of(robot);
    ASSERT_TRUE(document);
    // Dispatches the creation event by hand, so no feature changes and any move of the counter
    // comes from the notification alone.
    const auto movesFor = [&](ZUVNotification* notification) {
        const std::uint32_t before = robot->GetCounterVersion();
        document->GetCallbackManager().DispatchCallbacks(document->GetCreationEvent(), notification);
        return robot->GetCounterVersion() - before;
    };
    const ZUVIContainer_var container = robot->GetFeatureContainer();
    // The span only views this array, so the array needs a name and must live as long as the
    // notifications are in use. The container comes first because the shorter paths are cut from
    // the front.
    const std::array<ZUVBaseUnknown_var, 3> items{container, CoreOf(wait), CoreOf(Body())};
    const std::span<const ZUVBaseUnknown_var> path(items);
    ZUVSpecNotification containerOnly(path.first(1)), waitOnly(path.first(2)), waitAndBody(path);
    // The container itself counts for nothing, so the paths of one, two and three items move the
    // counter by 0, 1 and 2. A null notification is accepted and moves nothing.
    EXPECT_EQ(movesFor(nullptr), 0u);
    EXPECT_EQ(movesFor(&containerOnly), 0u);
    EXPECT_EQ(movesFor(&waitOnly), 1u);
    EXPECT_EQ(movesFor(&waitAndBody), 2u);
}

TEST_F(WorkspaceEvents, AChangeMovesTheCounterOfTheWorkspaceThatTheRootSetNamesAtThatMoment) {
    QORIBmeWorkspace_var robot, other;
    QORIBmWait_var wait;
    // The lambda is called on the spot so that the container can be const although it is only
    // known inside the preparation.
    const ZUVICbiNavContainer_var container = [&] {
        ZUVICbiNavContainer_var made;
        Prepare([&] {
            robot = CreateWorkspace();
            wait = AddWait("true");
            made = robot->GetFeatureContainer();
            ZUVStartup_var startup;
            ASSERT_OK(
                ZUVOsmSUHandler("QORBmeCoreBehaviorWorkspaceSU", "", "QORBmeCoreWorkspace.feat").RetrieveSU(startup));
            // Instantiating from the startup puts a second workspace into the container of the
            // first, so that only the root set can tell which of them a change belongs to.
            other = startup->Instantiate("QORBmeCoreBehaviorWorkspace", made);
        });
        return made;
    }();
    // A failed ASSERT inside the preparation leaves only that inner lambda, not the test, so the
    // result has to be checked again here.
    ASSERT_TRUE(other);
    ZUVICbiRootSet_var anyRootSet;
    ASSERT_OK(container->GetRootSet(anyRootSet));
    const QORIBmeRootSet_var rootSet = anyRootSet;
    ASSERT_TRUE(rootSet);
    // Which of the two workspaces the next change of the wait moves.
    const auto moved = [&](const char* condition) {
        const std::uint32_t robotBefore = robot->GetCounterVersion(), otherBefore = other->GetCounterVersion();
        EXPECT_OK(wait->SetCondition(condition));
        // Only whether each counter moved is compared, not by how much.
        return std::pair(robot->GetCounterVersion() != robotBefore, other->GetCounterVersion() != otherBefore);
    };

    // All steps share one transaction, so the switch to the other workspace and back must take
    // effect at once, without waiting for a commit.
    Session().Transact([&] {
        EXPECT_EQ(moved("a"), std::pair(true, false));
        EXPECT_EQ(moved("b"), std::pair(true, false));
        ASSERT_OK(rootSet->SetWorkspace(other));
        EXPECT_EQ(moved("c"), std::pair(false, true));
        ASSERT_OK(rootSet->SetWorkspace(robot));
        EXPECT_EQ(moved("d"), std::pair(true, false));
    });
    // The other workspace moved at "c", yet the commit announces only the robot, which the root
    // set names again by then.
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, robot)));
}

TEST_F(WorkspaceEvents, AWorkspaceThatOpensNoActivityCatalogIsFollowedAllTheSame) {
    // Set before the workspace is created, so that the creation already runs under this switch.
    QORBmSwitches::Set(QORBmSwitch::NoActivityCatalogs, 1);
    QORIBmeWorkspace_var robot;
    Prepare([&] { robot = CreateWorkspace("QORPspWorkspace"); });
    Session().Transact([&] { AddWait("true"); });
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, robot)));
    QORBmSwitches::Reset();
}

TEST_F(WorkspaceEvents, TheCreationOfAWorkspaceCanBeUndoneAndRedone) {
    const QORIBmWorkspaceAccess_var representation = RepresentationOf();
    QORIBmeWorkspace_var workspace;
    Prepare([&] { workspace = CreateWorkspace(); });

    ASSERT_OK(Session().Undo());
    QORIBmWorkspace_var found;
    // S_FALSE is a success code: the search worked and found nothing. The old handle still refers
    // to the object, which now reports that it is not alive.
    EXPECT_EQ(representation->FindWorkspace(found), S_FALSE);
    EXPECT_FALSE(QORIBmCommon_var(workspace)->IsAlive());

    ASSERT_OK(Session().Redo());
    EXPECT_EQ(FindWorkspace(), workspace);
    // Nothing has been taken since the preparation, so this list also shows that undoing the
    // creation announced nothing.
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Redone, workspace)));
    // A wait with an empty condition must produce a problem, which shows that the workspace
    // brought back by the redo follows its features again.
    AddWait("");
    EXPECT_NE(ProblemOf(workspace), "");
}

TEST_F(WorkspaceEvents, AChangeThatNoFeatureRecordsMovesBothCountersAgainAtUndoAndRedo) {
    QORIBmeWorkspace_var workspace;
    Prepare([&] { workspace = CreateWorkspace("WUNPLMBmWorkspaceReview"); });
    const std::uint32_t own = workspace->GetCounterVersion();
    const std::uint32_t global = workspace->GetGlobalCounterVersion();

    // The undo does not take a counter back but moves it on: from 10 it goes to 11 at the commit,
    // 12 at the undo and 13 at the redo.
    Session().Transact([&] { workspace->IncrementCounterVersionWithUndo(); });
    ASSERT_OK(Session().Undo());
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(workspace->GetCounterVersion(), own + 3);
    EXPECT_EQ(workspace->GetGlobalCounterVersion(), global + 3);
}

TEST_F(WorkspaceEvents, EachWorkspaceCountsItsOwnChangesAndAllCountTogether) {
    QORIBmeWorkspace_var robot, tool;
    Prepare([&] {
        robot = CreateWorkspace();
        tool = CreateWorkspace(kResourceDefault, "Tool");
    });
    const std::uint32_t own = robot->GetCounterVersion(), other = tool->GetCounterVersion();
    const std::uint32_t global = robot->GetGlobalCounterVersion();
    EXPECT_EQ(robot->IncrementCounterVersion(), own + 1);
    EXPECT_EQ(robot->IncrementCounterVersion(), own + 2);
    EXPECT_EQ(tool->GetCounterVersion(), other);
    EXPECT_EQ(tool->IncrementCounterVersion(), other + 1);
    EXPECT_EQ(robot->GetCounterVersion(), own + 2);
    // Two increments of the robot and one of the tool add up to 3, and both workspaces read the
    // same global value.
    EXPECT_EQ(robot->GetGlobalCounterVersion(), global + 3);
    EXPECT_EQ(tool->GetGlobalCounterVersion(), global + 3);
}

TEST_F(WorkspaceEvents, OnlyOccurrencesOfResourcesMoveTheGlobalCounter) {
    QORIBmeWorkspace_var workspace;
    ZUVIPLMNavReference_var cell, car, door;
    Prepare([&] {
        workspace = CreateWorkspace("WUNPLMBmWorkspaceReview", "Review");
        cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        car = Session().CreateProduct("Car", WUNResourceType::ManufacturedProduct);
        door = Session().CreateProduct("Door", WUNResourceType::ManufacturedProduct);
    });
    const std::uint32_t own = workspace->GetCounterVersion();
    const std::uint32_t global = workspace->GetGlobalCounterVersion();

    // Both products are manufactured products, so placing one in the other is no occurrence of a
    // resource and must leave counter and listener alone.
    Session().Transact([&] { Session().AddInstance(car, door, "Door.1"); });
    EXPECT_EQ(workspace->GetGlobalCounterVersion(), global);
    EXPECT_THAT(_listener.TakeResourceEvents(), IsEmpty());

    Session().Transact([&] { Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1"); });
    ASSERT_OK(Session().Undo());
    ASSERT_OK(Session().Redo());
    EXPECT_THAT(_listener.TakeResourceEvents(), ElementsAre(Committed, Undone, Redone));
    // Only a rise is required, since the amount may depend on how many events the three steps
    // raise. The workspace's own counter must not move at all.
    EXPECT_GT(workspace->GetGlobalCounterVersion(), global);
    EXPECT_EQ(workspace->GetCounterVersion(), own);
}

TEST_F(WorkspaceEvents, ADeletedResourceIsHeardAtOnceAndAgainAtTheCommit) {
    QORIBmeWorkspace_var workspace;
    ZUVIPLMNavInstance_var robot;
    Prepare([&] {
        workspace = CreateWorkspace("WUNPLMBmWorkspaceReview", "Review");
        const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        robot = Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1");
    });
    const std::uint32_t global = workspace->GetGlobalCounterVersion();
    std::uint32_t heardAtOnce = 0;
    Session().Transact([&] {
        EXPECT_OK(Session().Remove(robot));
        // Read inside the transaction, to separate what the removal causes at once from what the
        // commit adds. If the removal gives 1, the total after the commit must be 2.
        heardAtOnce = workspace->GetGlobalCounterVersion() - global;
    });
    EXPECT_GE(heardAtOnce, 1u);
    EXPECT_EQ(workspace->GetGlobalCounterVersion() - global, heardAtOnce + 1);
    // The rise during the transaction comes without a notification; the listener hears only the
    // commit.
    EXPECT_THAT(_listener.TakeResourceEvents(), ElementsAre(Committed));
}

TEST_F(WorkspaceEvents, ANewScenarioOfTheHostRefreshesTheSimulationWorkspace) {
    const ZUVISimRepManager_var manager = Session().CreateSimulation("Run");
    QORIBmWorkspace_var workspace;
    Prepare([&] { QORIBmWorkspaceAccess_var(manager)->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace); });

    ZUVISimScenario_var scenario;
    // The test changes nothing in the workspace itself; a new scenario at the manager is enough to
    // have it announced.
    Session().Transact([&] { manager->CreateScenario("Shift", scenario); });
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, workspace)));
}

TEST_F(WorkspaceEvents, ANewProxyRefreshesTheWorkspaceOfItsContainerUnlessItsSwitchIsOff) {
    const auto announcedForANewProxy = [&] {
        const ZUVISimRepManager_var manager = Session().CreateSimulation("Run");
        QORIBmWorkspace_var workspace;
        Prepare([&] { QORIBmWorkspaceAccess_var(manager)->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace); });
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler("QORLcmProxy", "", "QORLcmPLM.feat").RetrieveSU(startup));
        Session().Transact([&] { startup->Instantiate("Proxy", ZUVISpecObject_var(manager)->GetFeatContainer()); });
        const auto announced = _listener.TakeWorkspaceEvents();
        // Each also holds for an empty list, so this line passes with the switch off, and the
        // returned size tells the two cases apart.
        EXPECT_THAT(announced, testing::Each(Pair(Committed, workspace)));
        return announced.size();
    };
    // The switch is read once, when the subscribers are made: this style starts the program anew for the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZUVSetEnv("QORBM_ProxySubscriber", "0");
    // The child process passes the number of announcements out as its exit code, so code 0 means
    // that none was made.
    EXPECT_EXIT(std::_Exit(static_cast<int>(announcedForANewProxy())), testing::ExitedWithCode(0), "");
    ZUVSetEnv("QORBM_ProxySubscriber", nullptr);
    EXPECT_EQ(announcedForANewProxy(), 1u);
}

TEST_F(WorkspaceEvents, AfterTheCancellationNothingIsAnnouncedAndNoWorkspaceCanSubscribe) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace();
    const std::size_t objects = ZUVBaseUnknown::CountInstances();
    EXPECT_OK(QORBmeUndoRedoEventNotifier::Subscribe());
    // Subscribing again succeeds without creating an object, as the equal instance count shows.
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), objects);
    EXPECT_EQ(_CancelGlobalSubscription(0), 0);
    // After the cancellation this call still reports success, but the transaction below shows that
    // it does not resume the announcements.
    EXPECT_OK(QORBmeUndoRedoEventNotifier::Subscribe());

    Session().Transact([&] { AddWait("true"); });
    EXPECT_THAT(_listener.TakeWorkspaceEvents(), IsEmpty());
    EXPECT_EQ(QORBmeUndoRedoEventNotifier::SubscribeWorkspace(workspace), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

using QuietWorkspaceEvents = WorkspaceFixture;

TEST_F(QuietWorkspaceEvents, ASubscriptionWhileTheEngineIsOffFollowsNoTransactionUntilAWorkspaceIsMade) {
    // The switch must be off before the listener registers, which is why this test uses the
    // fixture without a listener member and makes its own.
    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    Listener listener;
    ZUVIPLMNavReference_var cell;
    Session().Transact([&] {
        cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1");
    });
    EXPECT_THAT(listener.TakeResourceEvents(), IsEmpty());

    QORBmSwitches::Reset();
    QORIBmeWorkspace_var workspace;
    Session().Transact([&] { workspace = CreateWorkspace(); });
    Session().Transact([&] { AddWait("true"); });
    // Two transactions have run since the switches were reset, the creation and the new wait, but
    // just one announcement is expected.
    EXPECT_THAT(listener.TakeWorkspaceEvents(), ElementsAre(Pair(Committed, workspace)));
    // Transactions on resources are followed from now on as well, with the same listener and no
    // new registration.
    Session().Transact([&] { Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.2"); });
    EXPECT_THAT(listener.TakeResourceEvents(), ElementsAre(Committed));
}

TEST_F(QuietWorkspaceEvents, ARefusedSubscriptionIsTriedAgainWithTheSameNotifierWhileWorkspacesFollowTheirDocuments) {
    const auto refusedThenAccepted = [&] {
        const auto code = [](HRESULT result) {
            // Nine characters hold eight hexadecimal digits and the closing null, so
            // E_ACCESSDENIED reads 80070005 and S_OK reads 00000000.
            std::array<char, 9> text{};
            std::snprintf(text.data(), text.size(), "%08X", static_cast<unsigned>(result));
            return std::string(text.data());
        };
        // The parent process sees only the exit code and the error stream of the child, so all
        // results are gathered into one text instead of being checked here.
        std::ostringstream seen;
        // The refusal must be in place before the listener registers and before the first
        // subscription is tried.
        ZUVOmbUndoRedoObserverServices::RefuseSubscriptions(E_ACCESSDENIED);
        Listener listener;
        seen << "refused " << code(QORBmeUndoRedoEventNotifier::Subscribe());
        // Counted after the first refused attempt, so that the difference shows whether the second
        // attempt makes another notifier.
        std::size_t objects = ZUVBaseUnknown::CountInstances();
        seen << ", again " << code(QORBmeUndoRedoEventNotifier::Subscribe()) << " making "
             << ZUVBaseUnknown::CountInstances() - objects << " objects";

        QORIBmWorkspace_var workspace;
        QORIBmWait_var wait;
        // Starts as a failure, so the text would show 80004005 if the call below never stored a
        // result.
        HRESULT created = E_FAIL;
        Session().Transact([&] {
            created = RepresentationOf()->FindOrCreateWorkspace(kResourceDefault, workspace);
            wait = AddWait("true");
        });
        const QORIBmeWorkspace_var robot = workspace;
        const ZUVIDocEvents_var document = ZUVDocument::Of(robot);
        // The container counts for nothing and the wait for one, so the event must move the
        // counter by 1 even while transaction subscriptions are refused.
        const std::array<ZUVBaseUnknown_var, 2> path{robot->GetFeatureContainer(), CoreOf(wait)};
        ZUVSpecNotification creation{std::span<const ZUVBaseUnknown_var>(path)};
        const std::uint32_t before = robot->GetCounterVersion();
        document->GetCallbackManager().DispatchCallbacks(document->GetCreationEvent(), &creation);
        seen << "; a workspace " << code(created) << " moved by a document event "
             << robot->GetCounterVersion() - before;

        ZUVOmbUndoRedoObserverServices::RefuseSubscriptions(S_OK);
        objects = ZUVBaseUnknown::CountInstances();
        seen << "; accepted " << code(QORBmeUndoRedoEventNotifier::Subscribe()) << " making "
             << ZUVBaseUnknown::CountInstances() - objects << " objects";
        Session().Transact([&] { wait->SetCondition("false"); });
        // This is the first time the list is taken, so a single entry also shows that creating the
        // workspace during the refusal was not announced.
        const auto announced = listener.TakeWorkspaceEvents();
        seen << (announced == decltype(announced){{Committed, workspace}} ? ", then announced once" : ", then not")
             << "; " << TakeSoftAssertions() << " soft assertions";
        // The error stream is written before _Exit, which ends the process at once without running
        // destructors.
        std::cerr << seen.str();
        std::_Exit(0);
    };
    // The notifier is made once in a process: this style starts the program anew for the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The text is matched as a substring, so other output on the error stream does no harm.
    EXPECT_EXIT(refusedThenAccepted(), testing::ExitedWithCode(0),
                testing::HasSubstr("refused 80070005, again 80070005 making 0 objects; a workspace 00000000 moved by a "
                                   "document event 1; accepted 00000000 making 0 objects, then announced once; 0 soft "
                                   "assertions"));
}
