// Making, finding and removing behaviour instances: on request, and as the product structure changes.

#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/support/QORBmSwitches.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "linkage/QORBmPLMModelerEventListener.h"
#include "linkage/QORIBmContextualBehaviorDataTransfer.h"
#include "service/QORBmFrameUtils.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/CellFixture.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// What a module's contextual behaviours do when their instance replaces another; nothing unless a test says so.
std::function<HRESULT(const ZUVListValZUVBaseUnknown_var&)> gTransfer;

// Registered at the end of the program text as an extension of "QORBmeBehavior", so the engine
// reaches it through the behaviour and no test ever holds an object of this class. Tests therefore
// steer it through the global gTransfer.
class TestDataTransfer final : public QORExtIBmContextualBehaviorDataTransfer {
public:
    HRESULT FillFromInstantiatedAbsoluteBehavior(const QORIBmBehaviorInstance_var& newInstance,
                                                 const QORIBmBehavior_var& behavior,
                                                 const QORIBmBehaviorInstance_var& formerInstance) override {
        // The order new instance, behaviour, former instance is what tests compare against. With
        // no function set the answer is S_FALSE, the same as the base class gives, so a
        // replacement goes ahead with nothing copied.
        return gTransfer ? gTransfer({newInstance, behavior, formerInstance}) : S_FALSE;
    }
};

/// A behaviour of the older model, which the engine cannot instantiate.
class OlderBehavior final : public virtual QORIBmBehavior {
public:
    // Every override in this class answers E_NOTIMPL, so a caller that asks this behaviour
    // anything gets a failure code it can be seen to pass on. AddSubBehavior and RemoveSubBehavior
    // are tested that way.
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var&, bool) override { return E_NOTIMPL; }
    HRESULT ListServices(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT Refresh() override { return E_NOTIMPL; }
    HRESULT GetDisplayStatus(ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT CopyMainProcedure(const QORIBmProcedure_var&, QORIBmMainProcedure_var&) override { return E_NOTIMPL; }
    HRESULT CreateMainProcedure(const ZUVUnicodeString&, QORIBmMainProcedure_var&, const ZUVString*, bool) override {
        return E_NOTIMPL;
    }
    HRESULT ListMainProcedures(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT ListMainProceduresOfType(QORBmMainProcedureType, ZUVListValZUVBaseUnknown_var&) override {
        return E_NOTIMPL;
    }
    HRESULT GetMainProcedure(QORIBmProcedure_var&) override { return E_NOTIMPL; }
    HRESULT ListMainInstructions(ZUVListValZUVBaseUnknown_var&, const char*) override { return E_NOTIMPL; }
    HRESULT CreateIO(const ZUVUnicodeString&, QORBmDataType, QORBmIODirection, QORIBmExternalIO_var&,
                     const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT CreateGroupIO(const ZUVUnicodeString&, QORBmGroupIODirection, QORIBmGroupIO_var&,
                          const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT ListGroupIOs(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT CreateLocalActivity(const ZUVUnicodeString&, QORIBmActivity_var&, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT CreateVar(const ZUVUnicodeString&, QORBmDataType, QORIBmLocalVar_var&, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT ListVars(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT CreateConst(const ZUVUnicodeString&, QORBmDataType, const ZUVUnicodeString&, QORIBmConst_var&,
                        const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT GetFather(ZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT GetWorkspaceInitClass(ZUVString&) override { return E_NOTIMPL; }
    HRESULT NotImplemented() override { return E_NOTIMPL; }
    HRESULT HasAssociatedRep(bool&) override { return E_NOTIMPL; }
    HRESULT GetBehavioralResource(QORIBmBehavior_var&, bool) override { return E_NOTIMPL; }
    HRESULT GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var&, bool) override { return E_NOTIMPL; }
    HRESULT ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var&, bool) override { return E_NOTIMPL; }
    HRESULT GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var&, QORIBmBehaviorInstance_var&) override {
        return E_NOTIMPL;
    }
    HRESULT ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var&, const QORIBmBehavior_var&) override {
        return E_NOTIMPL;
    }
    HRESULT GetAssociatedObject(ZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT GetAssociatedRep(ZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT GetPLMComponent(ZUVIPLMComponent_var&) override { return E_NOTIMPL; }
    HRESULT IsPspWorkspace(bool&) override { return E_NOTIMPL; }
    HRESULT CreateTimer(const ZUVUnicodeString&, QORIBmTimer_var&, const ZUVString*) override { return E_NOTIMPL; }
    HRESULT ListTimers(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT CreateExternalBlock(const ZUVString*, QORIBmExternalBlock_var&) override { return E_NOTIMPL; }
    HRESULT ListExternalBlocks(ZUVListValZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT RunLinkageCheck() override { return E_NOTIMPL; }
    HRESULT GetEntityWorkspace(QORIBmWorkspace_var&) override { return E_NOTIMPL; }
};

/// Remembers the warnings that the user was shown.
class WarnedUser final : public virtual QORIBmFrameUtils {
public:
    // A prompt is answered with false and is not recorded, so the warnings list holds displayed
    // messages only.
    bool PromptMessage(std::string_view, std::string_view, std::string_view,
                       std::span<const ZUVUnicodeString>) override {
        return false;
    }
    void DisplayMessage(MessageKind, std::string_view, std::string_view, std::string_view text) override {
        // The text arrives as a view, so it is copied into a string that stays valid after the
        // caller's buffer is gone.
        warnings.emplace_back(text);
    }

    // Static because the object is made by a creator function that the dictionary calls, which
    // leaves the test without a pointer to ask. All objects of the class share this one list.
    static inline std::vector<std::string> warnings;
};

// The tests start from a cell with three instances in the order Left, Right, Arm. Left and Right
// are two occurrences of the same Gripper behaviour, which is why a lookup needs both the
// occurrence and the behaviour.
class Instantiator : public CellFixture {
protected:
    QORIBmInstantiator_var OfCell() { return Cell(); }

    /// Gives an occurrence a behaviour of its own in the cell.
    QORIBmBehavior_var Specialize(std::string_view path) {
        QORIBmBehavior_var behavior;
        // Giving the occurrence its own behaviour also changes the cell's instance list: the new
        // behaviour gets an instance there, and the one for the product's own behaviour goes
        // unless cleanup is switched off. The check is an EXPECT because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_OK(QORIBmBehavioral_var(Occurrence(path))->GetBehaviorInContext(Product("Cell"), behavior, true));
        return behavior;
    }
};

// Identity is the pair of occurrence and behaviour. Instantiating an existing pair hands back the
// instance already there, and removing a missing pair is S_FALSE, not an error.
TEST_F(Instantiator, KeepsOneInstanceForEachOccurrenceAndBehavior) {
    const QORIBmBehaviorInstance_var left = Instance("Left");
    EXPECT_EQ(Instances(), (Objects{left, Instance("Right"), Instance("Arm")}));
    QORIBmBehaviorInstance_var instance;
    EXPECT_OK(OfCell()->Instantiate(Occurrence("Left"), Gripper(), &instance));
    EXPECT_EQ(instance, left);

    EXPECT_OK(OfCell()->RemoveBehaviorInstanceFor(Occurrence("Left"), Gripper()));
    EXPECT_EQ(OfCell()->RemoveBehaviorInstanceFor(Occurrence("Left"), Gripper()), S_FALSE);
    EXPECT_EQ(OfCell()->FindBehaviorInstance(Occurrence("Left"), Gripper(), instance), S_FALSE);
    // The variable still held Left's instance before the search, so this shows that an
    // unsuccessful search empties its output.
    EXPECT_FALSE(instance);
    EXPECT_THAT(ProblemOf(Cell()), testing::HasSubstr("not linked"));

    QORIBmeCoreInstantiator_var core;
    ASSERT_OK(OfCell()->GetInstantiator(core, /*create=*/false));
    for (const bool isNew : {true, false}) {
        // The flag starts with the opposite of the expected answer, so the test fails if the call
        // leaves it untouched. The first round creates the instance and the second finds it.
        bool created = !isNew;
        EXPECT_OK(core->Instantiate(Occurrence("Left"), Gripper(), instance, &created, /*create=*/true));
        EXPECT_EQ(created, isNew);
    }
    // A removed and recreated instance does not get its old place back: Left was first and is now
    // last.
    EXPECT_EQ(Instances(), (Objects{Instance("Right"), Instance("Arm"), instance}));
    EXPECT_EQ(ProblemOf(Cell()), "");
}

TEST_F(Instantiator, MakesABehaviorInstanceOfItsOwnNameAndTypeAndClearsWhatItAnswers) {
    // The feature in the data and the object that callers use are two things with different type
    // names, so both are checked for the same instance.
    const ZUVISpecObject_var feature = CoreOf(Instance("Left"));
    EXPECT_EQ(feature->IsA(), "QORBmeCoreBehaviorInstance");
    EXPECT_EQ(Instance("Left")->IsA(), "QORBmeBehaviorInstance");
    EXPECT_EQ(QORIBmeCoreEntity_var(feature)->GetID(), "BehaviorInstance");

    QORIBmeCoreInstantiator_var core;
    ASSERT_OK(OfCell()->GetInstantiator(core, /*create=*/false));
    ASSERT_OK(core->RemoveBehaviorInstance(Instance("Left")));
    // Both outputs start with wrong values, Right's instance and true. With create off and no
    // instance for Left, the call must reset them to null and false.
    QORIBmBehaviorInstance_var instance = Instance("Right");
    bool created = true;
    EXPECT_EQ(core->Instantiate(Occurrence("Left"), Gripper(), instance, &created, /*create=*/false), S_FALSE);
    EXPECT_FALSE(instance || created);

    // The list already holds the cell, which must still be in front afterwards: listing appends to
    // what the caller passes and does not clear it.
    Objects listed{Cell()};
    EXPECT_OK(core->ListBehaviorInstances(listed));
    EXPECT_EQ(listed, (Objects{Cell(), Instance("Right"), Instance("Arm")}));
    EXPECT_EQ(core->RemoveBehaviorInstance(nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

// The duplicate is forced by hand, since Instantiate would return the existing instance. Right's
// feature is given the same link target as Left's and is then moved to the front, so the order of
// the list alone decides which one is found.
TEST_F(Instantiator, OfTwoInstancesForOnePairFindsTheFirstInTheList) {
    const QORIBmBehaviorInstance_var right = Instance("Right");
    const ZUVISpecObject_var left = CoreOf(Instance("Left")), twin = CoreOf(right);
    ZUVBaseUnknown_var linked;
    ASSERT_OK(left->GetExternalLink(left->GetAttrKey("Behavior"), linked));
    const PLMIOmbVirtualObjectDescriptor_var place = linked;
    ZUVIOmbUniversalLink_var link;
    // The link is rebuilt from the three parts of Left's own link, the path of instances, the
    // representation instance and the concrete object, so both features end up pointing at exactly
    // the same place.
    ASSERT_OK(ZUVOmbUniversalLinkFactory::Create(place->GetPathOfInstances(), place->GetRepresentationInstance(),
                                                 place->GetConcreteObject(), link));
    ASSERT_OK(twin->SetExternalLink(twin->GetAttrKey("Behavior"), *link));
    const ZUVISpecObject_var dataSet = twin->GetFather();
    // Positions count from 1, so this puts the twin ahead of Left's feature. Without the move
    // Left's own instance would still come first and the test would prove nothing.
    ASSERT_OK(dataSet->MoveSpecObject(dataSet->GetAttrKey("Instances"), twin, 1));

    EXPECT_EQ(Instance("Left"), right);
}

TEST_F(Instantiator, RefusesABehaviorOfTheOlderModelWithAWarning) {
    // Replaces the message display by name, and must come before the first call that warns so that
    // the warning lands in WarnedUser.
    ZUVDictionary::RegisterCreator("QORBmFrameUtilsImpl", []() -> ZUVBaseUnknown* { return new WarnedUser; });
    const QORIBmBehavior_var older = ZUVInstantiateComponent("OlderBehavior");
    ASSERT_TRUE(older);
    QORIBmBehaviorInstance_var instance = Instance("Left");
    QORIBmeCoreInstantiator_var core;
    ASSERT_OK(OfCell()->GetInstantiator(core, /*create=*/false));

    // Even a pure lookup warns about the older behaviour, though it answers S_FALSE and not an
    // error. That makes three warnings for the three calls: lookup, create, and create without
    // cleanup.
    EXPECT_EQ(core->Instantiate(Occurrence("Left"), older, instance, nullptr, /*create=*/false), S_FALSE);
    EXPECT_FALSE(instance);
    EXPECT_EQ(core->Instantiate(Occurrence("Left"), older, instance, nullptr, /*create=*/true), E_UNEXPECTED);
    EXPECT_EQ(core->InstantiateWithoutCleanup(Occurrence("Left"), older, instance), E_UNEXPECTED);
    EXPECT_EQ(WarnedUser::warnings, std::vector<std::string>(3, "BMError_MixedBMEBM2"));
    EXPECT_THAT(Instances(), SizeIs(3));
}

TEST_F(Instantiator, RefusesWhatIsMissingOrDeleted) {
    // The occurrence is fetched before the removal because the test needs a handle to something
    // deleted. Removing it also takes its instance away, which is why two instances are left at
    // the end.
    const ZUVIPLMNavOccurrence_var left = Occurrence("Left");
    ASSERT_OK(Session().Remove(left));
    QORIBmBehaviorInstance_var instance;
    EXPECT_EQ(OfCell()->FindBehaviorInstance(left, Gripper(), instance), E_INVALIDARG);
    EXPECT_EQ(OfCell()->FindBehaviorInstance(Occurrence("Right"), nullptr, instance), E_INVALIDARG);
    EXPECT_EQ(OfCell()->Instantiate(left, Gripper()), E_INVALIDARG);
    EXPECT_EQ(OfCell()->RemoveBehaviorInstanceFor(Occurrence("Right"), nullptr), E_INVALIDARG);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_THAT(Instances(), SizeIs(2));
}

// A scenario answers the same interfaces as the cell but keeps separate data. Its instance for
// Left is not the cell's, and what is mapped in it does not show among the cell's mappings.
TEST_F(Instantiator, OfAScenarioHasInstancesAndMappingsOfItsOwn) {
    ZUVBaseUnknown_var workspace;
    const WUNIPLMBmPrivateBehavioral_var simulation = Session().CreateSimulation("Run", Product("Cell"));
    ASSERT_OK(simulation->GetWorkspace(workspace, {.create = true}));
    QORIBmScenario_var scenario;
    ASSERT_OK(QORIBmSimulationWorkspace_var(workspace)->CreateScenario("Shift", scenario));
    const QORIBmInstantiator_var instantiator = scenario;
    EXPECT_FALSE(instantiator->IsBehaviorInstantiator());
    EXPECT_TRUE(OfCell()->IsBehaviorInstantiator());
    EXPECT_TRUE(instantiator->IsActive() && OfCell()->IsActive());

    Objects none;
    const QORIBmExternalIOMappings_var owner = scenario;
    // Before anything is instantiated the scenario has nothing to list or remove. The instantiator
    // answers S_FALSE for that, while the mapping owner's two lists succeed and add nothing.
    EXPECT_EQ(instantiator->ListBehaviorInstances(none), S_FALSE) << "no instantiator yet";
    EXPECT_EQ(instantiator->RemoveBehaviorInstanceFor(Occurrence("Left"), Gripper()), S_FALSE);
    EXPECT_OK(owner->ListBehaviorInstances(none));
    EXPECT_OK(owner->ListMappings(none));
    EXPECT_THAT(none, IsEmpty());

    QORIBmBehaviorInstance_var left, right;
    // Looking something up does not create it; the instance appears only with the Instantiate call
    // that follows.
    EXPECT_EQ(instantiator->FindBehaviorInstance(Occurrence("Left"), Gripper(), left), S_FALSE);
    ASSERT_OK(instantiator->Instantiate(Occurrence("Left"), Gripper(), &left));
    ASSERT_OK(instantiator->Instantiate(Occurrence("Right"), Gripper(), &right));
    EXPECT_NE(left, Instance("Left"));
    // A mapping must stay within one owner. Here one end belongs to the scenario's Left and the
    // other to the cell's Right, so it is refused even though both are valid signals.
    EXPECT_EQ(IOOf(left, "Closed")->CreateMappingTo(IO("Right.Close")), E_INVALIDARG);
    const QORIBmExternalIOMapping_var mapping = Map(IOOf(left, "Closed"), IOOf(right, "Close"));

    Objects listed;
    // All three calls fill the same list. Since it ends up as exactly left, right and the mapping,
    // this first call contributes nothing and the other two append in turn.
    EXPECT_OK(owner->ListMappableIOs(listed, /*expandArrays=*/true));
    EXPECT_OK(owner->ListBehaviorInstances(listed));
    EXPECT_OK(owner->ListMappings(listed));
    EXPECT_EQ(listed, (Objects{left, right, mapping}));
    EXPECT_THAT(Mappings(), IsEmpty());
}

TEST_F(Instantiator, AContextualBehaviorReplacesTheProductsOwnUnlessThatIsSwitchedOff) {
    // These handles are taken before anything is replaced. Later Instance("Left") and
    // Instance("Right") return the contextual instances, so the old ones could no longer be
    // reached by name.
    const QORIBmBehaviorInstance_var left = Instance("Left"), right = Instance("Right"), arm = Instance("Arm");
    Map(IO("Start"), IO("Left.Close"));
    Specialize("Left");
    // The contextual instance is appended, so Left moves from first to last. The mapping to
    // Left.Close disappears with the instance it pointed to.
    EXPECT_EQ(Instances(), (Objects{right, arm, Instance("Left")}));
    EXPECT_THAT(Mappings(), IsEmpty());

    QORBmSwitches::Set(QORBmSwitch::BehaviorInstanceCleanup, 0);
    Specialize("Right");
    // With cleanup off, Right has two instances: the product's own, still first, and the
    // contextual one at the end. Looking up Right by name gives the contextual one.
    EXPECT_EQ(Instances(), (Objects{right, arm, Instance("Left"), Instance("Right")}));
    // The switch must be back to its default before the linking below, which is expected to clean
    // up. It would also carry over into later tests otherwise.
    QORBmSwitches::Reset();

    // The gripper's behaviour is no longer in force there, so linking it takes the leftover away.
    EXPECT_OK(QORBmPLMModelerEventListenerAsync::AddSubBehavior(Gripper(), {Product("Cell")}, {Occurrence("Right")}));
    EXPECT_EQ(Instances(), (Objects{arm, Instance("Left"), Instance("Right")}));

    ASSERT_OK(Session().Remove(Occurrence("Left")));
    EXPECT_EQ(Instances(), (Objects{arm, Instance("Right")}));
}

// A contextual behaviour belongs to one place in the product structure, so a null occurrence is
// enough to find, create or remove its instance. An ordinary behaviour such as Gripper is used in
// several places and needs the occurrence.
TEST_F(Instantiator, AContextualBehaviorIsLinkedAndUnlinkedWithoutItsOccurrence) {
    const QORIBmBehavior_var special = Specialize("Left");
    const auto found = [&] {
        QORIBmBehaviorInstance_var instance;
        // S_FALSE also counts as success for an HRESULT, so the code is compared with S_OK and the
        // pointer is checked as well.
        return OfCell()->FindBehaviorInstance(nullptr, special, instance) == S_OK && instance;
    };
    ASSERT_TRUE(found());
    ASSERT_OK(OfCell()->RemoveBehaviorInstanceFor(nullptr, special));
    ASSERT_FALSE(found());

    EXPECT_OK(QORBmPLMModelerEventListenerAsync::AddSubBehavior(special, {Product("Cell")}, {Occurrence("Left")}));
    EXPECT_TRUE(found());
    EXPECT_OK(QORBmPLMModelerEventListener::RemoveSubBehavior(special, {Product("Cell")}, {Occurrence("Left")}));
    EXPECT_FALSE(found());
}

TEST_F(Instantiator, LinkingStartsFromWhatTheTargetSaysOfItsRepresentation) {
    const QORIBmBehavior_var older = ZUVInstantiateComponent("OlderBehavior");
    const Objects before = Instances();
    EXPECT_EQ(QORBmPLMModelerEventListenerAsync::AddSubBehavior(older, {Product("Cell")}, {Occurrence("Left")}),
              E_NOTIMPL);
    EXPECT_EQ(QORBmPLMModelerEventListener::RemoveSubBehavior(older, {Product("Cell")}, {Occurrence("Left")}),
              E_NOTIMPL);
    EXPECT_EQ(Instances(), before);

    // A user without behaviour is passed over, and the pair after it is still handled.
    const Objects users{Session().CreateProduct("Bare", WUNResourceType::Tool), Product("Cell")};
    // Users and occurrences are matched by index: Bare goes with Right, Cell with Left. Only the
    // second pair has an effect, so removal takes Left and leaves Right, and adding brings the
    // count back from two to three.
    const Objects occurrences{Occurrence("Right"), Occurrence("Left")};
    EXPECT_OK(QORBmPLMModelerEventListener::RemoveSubBehavior(Gripper(), users, occurrences));
    EXPECT_EQ(Instances(), (Objects{Instance("Right"), Instance("Arm")}));
    EXPECT_OK(QORBmPLMModelerEventListenerAsync::AddSubBehavior(Gripper(), users, occurrences));
    EXPECT_THAT(Instances(), SizeIs(3));
}

TEST_F(Instantiator, TheReplacedInstanceHandsItsDataOverAndAFailureLeavesItInPlace) {
    const QORIBmBehavior_var special = Specialize("Left");
    // Specialize has already made the contextual instance and dropped the product's own. Both
    // steps are reversed here, so that the next Instantiate of the special behaviour has a former
    // instance to replace.
    ASSERT_OK(OfCell()->RemoveBehaviorInstanceFor(nullptr, special));
    QORIBmBehaviorInstance_var former;
    ASSERT_OK(OfCell()->Instantiate(Occurrence("Left"), Gripper(), &former));
    const Objects before = Instances();

    gTransfer = [](const Objects&) { return E_FAIL; };
    // The hook's failure becomes the result of the whole call, and the list is as it was before:
    // no new instance remains and the former one has not been removed.
    EXPECT_EQ(OfCell()->Instantiate(nullptr, special), E_FAIL);
    EXPECT_GT(TakeSoftAssertions(), 0);
    EXPECT_EQ(Instances(), before);

    Objects handedOver;
    gTransfer = [&](const Objects& arguments) {
        handedOver = arguments;
        // The former instance must still be alive while its data is handed over, or there would be
        // nothing to copy from. It is gone only after the call, as the last check shows.
        return former->IsNull() ? E_FAIL : S_OK;
    };
    EXPECT_OK(OfCell()->Instantiate(nullptr, special));
    // The function refers to local variables of this test, so it must be dropped before they go
    // out of scope.
    gTransfer = nullptr;
    EXPECT_EQ(handedOver, (Objects{Instance("Left"), Gripper(), former}));
    EXPECT_TRUE(former->IsNull());
}

TEST_F(Instantiator, TheDefaultDataTransferCopiesNothing) {
    // Comparing a dump of the whole cell catches any change, not only one to the instances passed
    // in.
    const std::string before = Dump(Cell());
    QORExtIBmContextualBehaviorDataTransfer transfer;
    EXPECT_EQ(transfer.FillFromUninstantiatedAbsoluteBehavior(Gripper()), S_FALSE);
    EXPECT_EQ(transfer.FillFromInstantiatedAbsoluteBehavior(Instance("Right"), Gripper(), Instance("Left")), S_FALSE);
    EXPECT_EQ(Dump(Cell()), before);
}

TEST_F(Instantiator, WithoutCleanUpTheFormerInstanceStays) {
    const QORIBmBehavior_var special = Specialize("Left");
    ASSERT_OK(OfCell()->RemoveBehaviorInstanceFor(nullptr, special));
    QORIBmBehaviorInstance_var former, instance;
    ASSERT_OK(OfCell()->Instantiate(Occurrence("Left"), Gripper(), &former));
    QORIBmeCoreInstantiator_var core;
    ASSERT_OK(OfCell()->GetInstantiator(core, /*create=*/false));

    // Unlike Instantiate, this leaves the former instance alive and in its place, with the new one
    // appended after it, so Left has two instances at once.
    EXPECT_OK(core->InstantiateWithoutCleanup(nullptr, special, instance));
    EXPECT_FALSE(former->IsNull());
    EXPECT_EQ(Instances(), (Objects{Instance("Right"), Instance("Arm"), former, instance}));
}

TEST_F(Instantiator, EachListenerHearsOnlyItsOwnKindOfEvent) {
    EXPECT_OK(QORBmPLMModelerEventListener::InitListener());
    EXPECT_OK(QORBmPLMModelerEventListenerAsync::InitListener()) << "subscribed once only";

    using enum ZUVPLMActionType;
    using Entity = ZUVPLMEntityType;
    const Objects left{Occurrence("Left")->GetInstance()};
    QORBmPLMModelerEventListener deletions;
    QORBmPLMModelerEventListenerAsync creations;
    EXPECT_EQ(deletions.IsA(), "QORBmPLMModelerEventListener");
    EXPECT_EQ(creations.IsA(), "QORBmPLMModelerEventListenerAsync");
    // Left's instance is removed first so that a creation event has something to restore;
    // otherwise an ignored event and a handled one would look the same.
    ASSERT_OK(OfCell()->RemoveBehaviorInstanceFor(Occurrence("Left"), Gripper()));
    const Objects without = Instances();

    // One event has the right entity but the wrong action, the other the right action but the
    // wrong entity. Creations are handled only when both match.
    for (const ZUVPLMModelerEvent& ignored :
         {ZUVPLMModelerEvent{Delete, Entity::Instance, left}, ZUVPLMModelerEvent{Create, Entity::RepInstance, left}}) {
        creations.ProcessEvent({ignored});
    }
    EXPECT_EQ(Instances(), without);
    creations.ProcessEvent({{Create, Entity::Instance, left}});
    EXPECT_THAT(Instances(), SizeIs(3));
    const Objects with = Instances();

    deletions.ProcessEvent({{Create, Entity::Instance, left}});
    EXPECT_EQ(Instances(), with);
    deletions.ProcessEvent({{Delete, Entity::Instance, left}});
    EXPECT_EQ(Instances(), without);

    // A created occurrence stands for its instance.
    creations.ProcessEvent({{Create, Entity::Instance, {Occurrence("Left")}}});
    EXPECT_THAT(Instances(), SizeIs(3));
    EXPECT_TRUE(Instance("Left"));
}

TEST_F(Instantiator, ANewProductInstanceIsLinkedAtTheCommitAndUndoneWithIt) {
    const Objects before = Instances();
    Session().Transact([&] {
        Session().AddInstance(Product("Cell"), Product("Gripper"), "Spare");
        // Inside the transaction the product instance exists but its behaviour instance does not
        // yet. Linking happens at the commit, so code in the same transaction cannot rely on it.
        EXPECT_EQ(Instances(), before);
    });
    const QORIBmBehaviorInstance_var spare = Instance("Spare");
    ASSERT_TRUE(spare);
    EXPECT_EQ(ProblemOf(Cell()), "");

    EXPECT_OK(Session().Undo());
    EXPECT_EQ(Instances(), before);
    EXPECT_OK(Session().Redo());
    EXPECT_THAT(Instances(), SizeIs(4));
    // Redo brings back the very same object, so a handle taken before the undo is valid again, and
    // new mappings can be made to it.
    EXPECT_EQ(Instance("Spare"), spare);
    EXPECT_EQ(ProblemOf(Map(IO("Start"), IO("Spare.Close"))), "");
}

TEST_F(Instantiator, ADeletedProductInstanceTakesItsInstanceAndMappingsAlongUntilTheUndo) {
    Map(IO("Arm.Grip"), IO("Left.Close"));
    const QORIBmExternalIOMapping_var toRight = Map(IO("Arm.Grip"), IO("Right.Close"));
    // Both lists are saved with their order, so the undo must restore each entry to its former
    // position as well as bring it back.
    const Objects instances = Instances(), mappings = Mappings();

    Session().Transact([&] { EXPECT_OK(Session().Remove(Occurrence("Left"))); });
    EXPECT_EQ(Instances(), (Objects{Instance("Right"), Instance("Arm")}));
    EXPECT_EQ(Mappings(), Objects{toRight});
    EXPECT_EQ(MappedTo(IO("Arm.Grip")), Objects{IO("Right.Close")});
    EXPECT_EQ(ProblemOf(Cell()), "");

    EXPECT_OK(Session().Undo());
    EXPECT_EQ(Instances(), instances);
    EXPECT_EQ(Mappings(), mappings);
    EXPECT_EQ(MappedTo(IO("Arm.Grip")), (Objects{IO("Left.Close"), IO("Right.Close")}));
    EXPECT_EQ(ProblemOf(Cell()), "");
}

TEST_F(Instantiator, ADeletedRepresentationTakesEveryInstanceOfItsBehavior) {
    const QORIBmBehavior_var gripper = Gripper();
    // The list counts from 1, so this takes the first representation instance. Its reference is
    // the representation itself, shared by Left and Right, so both lose their instances and only
    // Arm is left.
    Session().Transact([&] { EXPECT_OK(Session().Remove(Product("Gripper")->ListRepInstances()[1]->GetReference())); });
    EXPECT_EQ(Instances(), Objects{Instance("Arm")});
    QORIBmBehaviorInstance_var instance;
    // Asking the cell about a deleted behaviour is a bad argument, while calling the deleted
    // behaviour itself, as the next checks do, is denied and shows a banner.
    EXPECT_EQ(OfCell()->FindBehaviorInstance(Occurrence("Right"), gripper, instance), E_INVALIDARG);
    EXPECT_EQ(gripper->RunLinkageCheck(), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("QORAccessDenied"));
    EXPECT_EQ(QORIBmInstantiator_var(gripper)->FindBehaviorInstance(Occurrence("Left"), gripper, instance),
              E_ACCESSDENIED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("QORAccessDenied"));
    EXPECT_OK(Session().Undo());
    EXPECT_THAT(Instances(), SizeIs(3));
    EXPECT_EQ(ProblemOf(Cell()), "");
}

// A gripper nested in a Group or ToolHolder product is linked to the cell as Rack/Spare; one
// nested in an Inspect product is not. The candidate check must agree with what was actually
// linked.
TEST_F(Instantiator, TheResourcesInAHolderComeAndGoWithIt) {
    const Objects before = Instances();
    const struct {
        const char* name;
        WUNResourceType type;
        bool isHolder;
    } cases[] = {{"Group", WUNResourceType::Group, true},
                 {"Changer", WUNResourceType::ToolHolder, true},
                 {"Camera", WUNResourceType::Inspect, false}};
    for (const auto& [name, type, isHolder] : cases) {
        SCOPED_TRACE(name);
        const ZUVIPLMNavReference_var product = Session().CreateProduct(name, type);
        Session().AddInstance(product, Product("Gripper"), "Spare");
        const ZUVIPLMNavInstance_var rack = Session().AddInstance(Product("Cell"), product, "Rack");
        EXPECT_EQ(Instance("Rack/Spare") != nullptr, isHolder);
        EXPECT_EQ(OfCell()->IsOccurrenceCandidateForLinkage(Occurrence("Rack/Spare"), Gripper()), isHolder);
        // Removing only the rack must take the nested gripper's instance too. It also restores the
        // starting state, so each case is compared with the same list and can reuse the name Rack.
        ASSERT_OK(Session().Remove(rack));
        EXPECT_EQ(Instances(), before);
    }
}

TEST_F(Instantiator, AThousandInstancesWithTenMappingsEachAreBuiltLoadedAndChecked) {
    constexpr int kInstances = 1000, kSignals = 10;
    const ZUVIPLMNavReference_var belt = Session().CreateProduct("Belt", WUNResourceType::Transport);
    for (const Direction direction : {Direction::In, Direction::Out}) {
        for (int i = 0; i < kSignals; ++i) AddIO("Signal", DataType::Integer, direction, BehaviorOf(belt));
    }

    const ZUVIPLMNavOccurrence_var root = Session().FindOccurrence("Cell");
    Objects previous;
    // The loop runs from 0 to 1000, which places 1001 belts. The first has no predecessor to map
    // from, so there are 1000 links of 10 mappings, 10000 in all.
    for (int number = 0; number <= kInstances; ++number) {
        const auto placed = Session().AddInstance(Product("Cell"), belt, "Belt" + std::to_string(number));
        QORIBmBehaviorInstance_var instance;
        const auto occurrence = ZUVOccurrenceServices::FindOccurrence(root, {placed});
        ASSERT_OK(OfCell()->FindBehaviorInstance(occurrence, BehaviorOf(belt), instance));
        Objects ios;
        ASSERT_OK(instance->ListIOs(ios, /*expandArrays=*/false));
        // Inputs were added first, so they sit at 1 to 10 and outputs at 11 to 20. For i = 1,
        // output 11 of the previous belt drives input 1 of this one.
        for (int i = 1; i <= kSignals && number > 0; ++i) Map(previous[kSignals + i], ios[i]);
        previous = ios;
    }
    EXPECT_EQ(ProblemOf(Cell()), "");

    SaveAndReopen();
    EXPECT_EQ(Mappings().Size(), kInstances * kSignals);
    EXPECT_EQ(ProblemOf(Cell()), "");
    // Repeated names get a number: the first signal is Signal and the eleventh, the first output,
    // is Signal10. Belt500's first input must therefore still lead back to Belt499.Signal10 after
    // reloading.
    EXPECT_EQ(MappedTo(IO("Belt500.Signal")), Objects{IO("Belt499.Signal10")});
}

}  // namespace

// Attached to the behaviour type of the current model, so it serves every such behaviour in this
// test program, including those of tests that never set gTransfer.
ZUV_EXTENSION(TestDataTransfer, "QORBmeBehavior", BOA(QORIBmContextualBehaviorDataTransfer));
ZUV_COMPONENT(OlderBehavior, "ZUVBaseUnknown", QORIBmBehavior);
// Needed for ZUVInstantiateComponent to make the class by name. WarnedUser has no such line
// because its test registers a creator for it under another name.
ZUV_CREATABLE(OlderBehavior);
ZUV_COMPONENT(WarnedUser, "ZUVBaseUnknown", QORIBmFrameUtils);
