/*
 * Checks the links between a cell's behavior and the behaviors of the products placed in it, which
 * the cell holds as one instance per child occurrence. The fixture places the robot twice in a
 * cell. A test brings the behaviors into being, disturbs the links by deleting instances,
 * unloading a product or removing an occurrence, and then runs the linkage check in one of its
 * modes. What happened is read from the result code, severity and message, from the list of valid
 * instances, and from a dump where nothing may change. The order of the first calls matters,
 * because asking for a behavior can create it and its instances.
 */
#include <cstdlib>

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "interfaces/support/QORBmSwitches.h"
#include "service/QORBmDumpServices.h"
#include "service/QORBmRecoveryTools.h"
#include "service/QORBmScenarioServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Mode = QORIBmeCoreBehavior::LinkageMode;
using Objects = ZUVListValZUVBaseUnknown_var;

/// A cell with two occurrences of the robot.
class ChildLinkage : public ModelFixture {
protected:
    // The initial E_FAIL differs from both answers the tests expect: S_OK when something was found
    // or done, S_FALSE when there was nothing.
    struct Outcome {
        HRESULT result = E_FAIL;
        Severity severity = Severity::None;
        ZUVUnicodeString message;
    };

    // Two occurrences of one product mean up to two instances and two messages, in the order Left,
    // Right. No behavior is asked for here, so each test decides when the behaviors come into
    // being.
    ChildLinkage() {
        const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        for (const char* name : {"Left", "Right"}) Session().AddInstance(cell, Session().FindProduct("Robot"), name);
    }

    // Looked up on each call instead of being kept, so it also serves after the cell was unloaded
    // and loaded again. Some tests call it only for its effect, to give the cell its behavior.
    QORIBmBehavior_var Cell() { return BehaviorOf(Session().FindProduct("Cell")); }

    // The mask selects which severities are reported. It does not hold back the work of the
    // linking and repairing modes, which tests show by passing Severity::None.
    Outcome Check(Mode mode, Severity mask = Severity::ErrorOrWarning) {
        Outcome outcome;
        outcome.result = QORIBmeCoreBehavior_var(CoreOf(Cell()))
                             ->CheckChildBehaviorLinkage(mode, mask, &outcome.severity, &outcome.message);
        return outcome;
    }

    /// Those whose link is valid.
    Objects Instances(const QORIBmBehavior_var& of = nullptr) {
        // Without an argument the instances of all child behaviors are listed; with one, only the
        // instances of that behavior.
        Objects instances;
        EXPECT_OK(Cell()->ListChildBehaviorInstances(instances, of));
        return instances;
    }

    /// Gives both products their behaviours, and the cell none of its instances.
    void Unlink() {
        // The robot's behavior has to exist first, or there would be no instances to remove.
        // Instances() then brings in the cell's behavior through Cell(). The loop runs over a list
        // of its own, so removing instances does not disturb it.
        Behavior();
        for (const ZUVBaseUnknown_var& instance : Instances()) Remove(CoreOf(instance));
    }

    // The expected text names the occurrence first and the robot's behavior second.
    std::string LinkMissingAt(std::string_view path) {
        return Message("BMError_ChildBehaviorLinkMissing",
                       {QORBmDumpServices::GetUserIdentificationString(Session().FindOccurrence(path)),
                        QORBmDumpServices::GetUserIdentificationString(Behavior())});
    }
};

TEST_F(ChildLinkage, ANewBehaviorIsInstantiatedInTheCellsThatUseItsResource) {
    // This gives the cell its behavior while the robot still has none. The call to Behavior()
    // alone must then fill the list, with no linkage check in between.
    EXPECT_THAT(Instances(), IsEmpty());
    const QORIBmBehavior_var robot = Behavior();
    EXPECT_THAT(Instances(robot), SizeIs(2));
    EXPECT_THAT(Instances(Cell()), IsEmpty());
    Objects pointing;
    EXPECT_OK(robot->ListPointingBehaviorInstances(pointing, /*onlyVisibleWorkspaces=*/true));
    EXPECT_EQ(pointing, Instances());

    // A scenario's instances lie in its simulation, which is no behaviour workspace.
    QORIBmScenario_var scenario;
    ASSERT_OK(QORBmScenarioServices::CreateScenario(Session().CreateSimulation("Trial", Session().FindProduct("Cell")),
                                                    "Day", scenario));
    QORIBmBehaviorInstance_var simulated;
    ASSERT_OK(scenario->InstantiateBehaviorOfOccurrence(Session().FindOccurrence("Cell/Left"), simulated));
    // The listing appends to what it is given and keeps duplicates: 2 instances to start with,
    // plus the cell's 2 and the simulated one, make 5. The simulated instance comes last, at
    // position 5, counting from 1.
    Objects all = pointing;
    EXPECT_OK(robot->ListPointingBehaviorInstances(all, /*onlyVisibleWorkspaces=*/false));
    EXPECT_THAT(all, SizeIs(5));
    EXPECT_EQ(all.Locate(simulated), 5);
    // Emptied because the listing would otherwise append to the two instances already there.
    pointing.RemoveAll();
    EXPECT_OK(robot->ListPointingBehaviorInstances(pointing, /*onlyVisibleWorkspaces=*/true));
    EXPECT_EQ(pointing, Instances());
}

TEST_F(ChildLinkage, MissingInstancesAreWarnedOfTogetherAndLinkedOnce) {
    Unlink();
    // Checking must not modify the cell, so this dump is compared after the checks have run.
    const std::string unlinked = Dump(Cell());
    const Outcome found = Check(Mode::Check);
    EXPECT_EQ(found.result, S_OK);
    EXPECT_EQ(found.severity, Severity::Warning);
    EXPECT_EQ(found.message, LinkMissingAt("Cell/Left") + "\r" + LinkMissingAt("Cell/Right"));
    EXPECT_EQ(ProblemOf(Cell()), found.message.Bytes());
    // Both findings are warnings, so a mask that asks for errors only leaves nothing to report.
    EXPECT_EQ(Check(Mode::Check, Severity::Error).result, S_FALSE);
    EXPECT_EQ(Dump(Cell()), unlinked);

    // Nothing may be reported under this mask, yet both instances are created and S_OK tells that
    // work was done. The second run finds nothing left to link and answers S_FALSE.
    EXPECT_EQ(Check(Mode::Link, Severity::None).result, S_OK);
    EXPECT_THAT(Instances(), SizeIs(2));
    EXPECT_EQ(Check(Mode::Link).result, S_FALSE);
    EXPECT_EQ(ProblemOf(Cell()), "");
}

TEST_F(ChildLinkage, TheSwitchSilencesTheErrorCheckButNotTheRepair) {
    Unlink();
    QORBmSwitches::Set(QORBmSwitch::BehaviorLinkageCheck, 0);
    EXPECT_EQ(ProblemOf(Cell()), "");
    // Preset to values the check would not produce here, so that writing to either output, even
    // None or an empty text, would be noticed.
    Severity severity = Severity::Warning;
    ZUVUnicodeString message = "untouched";
    EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(Cell()))->CheckErrors(Severity::ErrorOrWarning, &severity, &message),
              S_FALSE);
    EXPECT_EQ(severity, Severity::Warning);
    EXPECT_EQ(message, "untouched");
    // The repair ignores the switch and creates both missing instances.
    EXPECT_OK(Cell()->RunLinkageCheck());
    EXPECT_THAT(Instances(), SizeIs(2));
}

TEST_F(ChildLinkage, AnUnloadedChildIsAWarningThatTheRepairLeaves) {
    // Both behaviors must exist before the robot is unloaded, so that there are instances whose
    // target can go missing.
    Behavior();
    Cell();
    ASSERT_OK(Session().Unload(Session().FindProduct("Robot")));
    const std::string notLoaded = Message("BMError_ChildBehaviorLinkNotLoaded");
    const Outcome outcome = Check(Mode::Repair);
    EXPECT_EQ(outcome.severity, Severity::Warning);
    // One warning per occurrence, with identical texts because this message takes no arguments.
    EXPECT_EQ(outcome.message, notLoaded + "\r" + notLoaded);
    // The instances still exist, but the list holds valid links only, and none is valid while the
    // robot is unloaded.
    EXPECT_THAT(Instances(), IsEmpty());

    ASSERT_OK(Session().Load(Session().FindProduct("Robot")));
    // A plain check links nothing, so the two instances listed afterwards are those the repair
    // left alone.
    EXPECT_EQ(Check(Mode::Check).result, S_FALSE);
    EXPECT_THAT(Instances(), SizeIs(2));
}

TEST_F(ChildLinkage, ABrokenInstanceIsAnErrorThatOnlyTheRepairRemoves) {
    Behavior();
    Cell();
    // The cell is out of memory, so nothing removes its instance along with the occurrence.
    ASSERT_OK(Session().Unload(Session().FindProduct("Cell")));
    ASSERT_OK(Session().Remove(Session().FindOccurrence("Cell/Left")));
    ASSERT_OK(Session().Load(Session().FindProduct("Cell")));

    // Linking only adds what is missing. Right already has its instance and Left is gone, so
    // nothing is done and the broken instance stays.
    EXPECT_EQ(Check(Mode::Link).result, S_FALSE);
    const Outcome found = Check(Mode::Check, Severity::Error);
    EXPECT_EQ(found.result, S_OK);
    EXPECT_EQ(found.severity, Severity::Error);
    EXPECT_EQ(found.message, Message("BMError_ChildBehaviorLinkBroken"));

    // The repair removes the broken instance even though nothing may be reported, which leaves the
    // one for Right.
    EXPECT_EQ(Check(Mode::Repair, Severity::None).result, S_OK);
    EXPECT_EQ(Check(Mode::Check).result, S_FALSE);
    EXPECT_THAT(Instances(), SizeIs(1));
}

TEST_F(ChildLinkage, AContextualBehaviorFindsItsInstanceInTheOwningProduct) {
    const QORIBmBehavior_var cell = Cell();
    const ZUVIPLMNavOccurrence_var left = Session().FindOccurrence("Cell/Left");
    QORIBmBehavior_var contextual;
    ASSERT_OK(
        QORIBmBehavioral_var(left)->GetBehaviorInContext(Session().FindProduct("Cell"), contextual, /*create=*/true));

    ZUVBaseUnknown_var related;
    // From here three ways out of the contextual behavior must agree: its object is the
    // occurrence, its resource is the cell's behavior, and its instance is the one the cell lists
    // for it. Passing false for create shows that they exist already.
    EXPECT_OK(contextual->GetAssociatedObject(related));
    EXPECT_EQ(related, left);
    QORIBmBehavior_var owner;
    EXPECT_OK(contextual->GetBehavioralResource(owner, /*create=*/false));
    EXPECT_EQ(owner, cell);
    QORIBmBehaviorInstance_var instance;
    EXPECT_OK(contextual->GetBehaviorInstanceInResource(instance, /*create=*/false));
    EXPECT_THAT(Instances(contextual), ElementsAre(instance));

    const QORIBmeCoreBehavior_var core = CoreOf(contextual);
    EXPECT_TRUE(core->HasAssociatedResource());
    ZUVOmbRelation_var relation;
    EXPECT_OK(core->GetResourceInstance(relation));
    const ZUVOmbRelation_var first = relation;
    // The call wants an empty handle. Given a filled one, it refuses and leaves the handle as it
    // was.
    EXPECT_EQ(core->GetResourceInstance(relation), E_INVALIDARG);
    EXPECT_EQ(relation, first);
}

TEST_F(ChildLinkage, OnlyAProductionSystemLinksTheBehaviorsOfItsChildren) {
    const auto holder = Session().CreateProduct("Holder", WUNResourceType::ToolHolder);
    const auto tool = Session().CreateProduct("Tool", WUNResourceType::Tool);
    // The tool has a behavior, so there would be something to link if the holder linked its
    // children.
    BehaviorOf(tool);
    Session().AddInstance(holder, tool, "Clamp");
    const QORIBmBehavior_var behavior = BehaviorOf(holder);
    // Preset to the opposite of the expected answer, so that a call that wrote nothing would be
    // noticed.
    bool linksChildren = true;
    ASSERT_OK(behavior->IsPspWorkspace(linksChildren));
    ASSERT_FALSE(linksChildren);
    for (const Mode mode : {Mode::Link, Mode::Check, Mode::Repair}) {
        Severity severity = Severity::None;
        // A null message pointer is accepted, and the severity keeps its initial value.
        EXPECT_EQ(QORIBmeCoreBehavior_var(CoreOf(behavior))
                      ->CheckChildBehaviorLinkage(mode, Severity::ErrorOrWarning, &severity, nullptr),
                  S_FALSE);
        EXPECT_EQ(severity, Severity::None);
    }
    Objects instances;
    EXPECT_OK(behavior->ListChildBehaviorInstances(instances, nullptr));
    EXPECT_THAT(instances, IsEmpty());
}

TEST_F(ChildLinkage, AContextualBehaviorLosesItsResourceWithItsOccurrence) {
    const ZUVIPLMNavOccurrence_var left = Session().FindOccurrence("Cell/Left");
    QORIBmBehavior_var contextual;
    ASSERT_OK(
        QORIBmBehavioral_var(left)->GetBehaviorInContext(Session().FindProduct("Cell"), contextual, /*create=*/true));
    const QORIBmeCoreBehavior_var core = CoreOf(contextual);
    EXPECT_EQ(core->GetAssociatedResourceStatus(), QORBmeLinkStatus::Available);

    // Removed in a transaction of its own, so that the single undo below brings the occurrence and
    // the link back.
    Session().Transact([&] { EXPECT_OK(Session().Remove(left)); });
    EXPECT_EQ(core->GetAssociatedResourceStatus(), QORBmeLinkStatus::Broken);
    // The fresh read answers that nothing is described, and leaves the handle alone; the cached one is up to date.
    ZUVBaseUnknown_var related = contextual;
    EXPECT_EQ(core->GetAssociatedObject(related), S_FALSE);
    EXPECT_EQ(related, contextual);
    EXPECT_EQ(core->GetAssociatedObject(related), S_OK);
    EXPECT_EQ(related, contextual);
    EXPECT_FALSE(core->HasAssociatedResource());
    ASSERT_OK(Session().Undo());
    EXPECT_TRUE(core->HasAssociatedResource());
}

/// Stands for the host's recovery tools, and remembers what they were last applied to.
class QORBmRecoveryToolsImpl final : public virtual QORIBmRecoveryTools {
public:
    // Only the applying method is exercised here; the other two decline.
    HRESULT ListRecoveryPatterns(const ZUVUnicodeString&, ZUVListValZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT MatchRecoveryPatterns(const QORIBmWorkspace_var&, const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT ApplyRecoveryPatterns(const QORIBmWorkspace_var& workspace, const ZUVUnicodeString& path) override {
        applied = {workspace.GetImpl(), path};
        return S_FALSE;
    }

    // Static because the test never holds an instance of this class and so has no other way to
    // read the call. The plain pointer owns nothing and serves for comparison only.
    static inline std::pair<const ZUVBaseUnknown*, ZUVUnicodeString> applied;
};

// With a path in the environment, the linkage check hands the cell's workspace and that path to
// the recovery tools. The list stays empty, where the ordinary repair would have created two
// instances.
TEST_F(ChildLinkage, RecoveryPatternsTakeThePlaceOfTheRepair) {
    ZUVSetEnv("QORBmRecoveryPatternsPath", "patterns");
    Unlink();
    EXPECT_OK(Cell()->RunLinkageCheck());
    QORIBmWorkspace_var workspace;
    EXPECT_OK(Cell()->GetEntityWorkspace(workspace));
    EXPECT_THAT(QORBmRecoveryToolsImpl::applied, testing::Pair(workspace.GetImpl(), "patterns"));
    EXPECT_THAT(Instances(), IsEmpty());
}

}  // namespace

// Placed outside the unnamed namespace, whose names remain visible to the rest of this file.
ZUV_COMPONENT(QORBmRecoveryToolsImpl, "ZUVBaseUnknown", QORIBmRecoveryTools);
ZUV_CREATABLE(QORBmRecoveryToolsImpl);
