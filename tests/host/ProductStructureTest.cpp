/*
 * Builds a small product structure in a session and checks what is derived from it: occurrences,
 * events, behaviour representations and saved files. Each test starts from the same cell, robots
 * and grippers, and reaches an occurrence by a path of names from its root. Changes that one undo
 * must reverse together are made in one transaction. The tests of saving replace the session by a
 * new one and open the folder there, so what they find can only come from the files.
 */
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/plm/ZUVPLMModelerEvents.h"
#include "host/session/ZUVSession.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

std::string AliasOf(const ZUVIAlias_var& object) { return object->GetAlias().Bytes(); }

/// Writes down what it hears, with a "!" for an object that is null by then.
class EventLog final : public ZUVPLMModelerEventListenerAdaptor {
public:
    // The mode and filter are set before subscribing, so nothing is heard under other settings.
    EventLog(ZUVPLMCommitMode mode, ZUVPLMModelerEventFilter filter) {
        SetCommitMode(mode);
        SetEventFilter(std::move(filter));
        ZUVPLMModelerEventProvider::GetEventRegister().Subscribe(kProductModeler, *this);
    }
    // The register was given this object by reference, so the subscription has to end with it.
    ~EventLog() override { ZUVPLMModelerEventProvider::GetEventRegister().Unsubscribe(kProductModeler, *this); }

    // Empties the log as it returns it, so the next call shows only what was heard in between.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

private:
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override {
        for (const ZUVPLMModelerEvent& event : events) {
            // Whether the entity is null is looked at on delivery. A deletion logged without the
            // "!" was therefore heard while its object still existed.
            for (const auto& entity : event.entities) _heard.push_back(AliasOf(entity) + (entity->IsNull() ? "!" : ""));
        }
    }

    std::vector<std::string> _heard;
};

// Gives one answer whatever the arguments. In the test of init classes it serves the gripper,
// which is created as a Tool, while the robot, created with no type, gets a default.
class WUNPLMGetInitClass_Tool final : public WUNIPLMGetInitClass {
    HRESULT GetInitClass(const ZUVUnicodeString&, const ZUVUnicodeString&, ZUVString& initClass) override {
        initClass = "ToolWorkspace";
        return S_OK;
    }
};

// Checks that the result code agrees with whether a representation was handed back. A call that
// should fail with an error has to be made directly, as the context test does for E_INVALIDARG.
ZUVBaseUnknown_var BehaviorRep(const WUNIPLMBmPrivateBehavioral_var& object, const WUNBehaviorLookup& lookup = {}) {
    ZUVBaseUnknown_var representation;
    const HRESULT result = object->GetBehaviorRep(representation, lookup);
    EXPECT_EQ(result, OkIf(bool(representation)));
    return representation;
}

std::string ContentOf(const std::string& path) {
    std::string content;
    EXPECT_OK(ZUVReadFile(path, content));
    return content;
}

}  // namespace

ZUV_COMPONENT(WUNPLMGetInitClass_Tool, "ZUVBaseUnknown", WUNIPLMGetInitClass);
ZUV_CREATABLE(WUNPLMGetInitClass_Tool);

/// A cell with two robots, each of which holds a gripper.
class ProductStructure : public Fixture {
protected:
    // The order of creation matters to the test of damaged folders, whose table expects the robot
    // as product 2, the gripper as 3, the first instance as 4 and the line of "Hand" as the
    // eighth.
    ProductStructure() {
        cell = session->CreateProduct("Cell", WUNResourceType::Organizational);
        robot = session->CreateProduct("Robot");
        gripper = session->CreateProduct("Gripper", WUNResourceType::Tool);
        left = session->AddInstance(cell, robot, "Left");
        right = session->AddInstance(cell, robot, "Right");
        // Added to the robot once, after both robots stand in the cell, and yet found below each
        // of them.
        hand = session->AddInstance(robot, gripper, "Hand");
    }

    // Optional, so that emplace can end the session and start an empty one in the middle of a
    // test.
    std::optional<ZUVSession> session{std::in_place};
    // These handles outlive a replaced session and then answer IsNull with true.
    ZUVIPLMNavReference_var cell, robot, gripper;
    ZUVIPLMNavInstance_var left, right, hand;
};

TEST_F(ProductStructure, OccurrencesArePerRootAndShareTheirInstances) {
    const auto leftHand = session->FindOccurrence("Cell/Left/Hand");
    const auto rightHand = session->FindOccurrence("Cell/Right/Hand");
    const auto ownHand = session->FindOccurrence("Robot/Hand");
    EXPECT_NE(leftHand, rightHand);
    EXPECT_EQ(leftHand->GetInstance(), rightHand->GetInstance());
    EXPECT_THAT(ZUVOccurrenceServices::GetPath(leftHand), ElementsAre(left, hand));
    // One instance of the gripper gives three occurrences: one with the robot as root and two
    // below the cell.
    EXPECT_THAT(ZUVOccurrenceServices::ListOccurrences(gripper), ElementsAre(ownHand, leftHand, rightHand));
    // "Robot/Hand" seen through the right robot is "Cell/Right/Hand". An occurrence that already
    // starts at the cell comes back as it is.
    EXPECT_EQ(ZUVOccurrenceServices::GetOccurrenceInContext(ownHand, {right}), rightHand);
    EXPECT_EQ(ZUVOccurrenceServices::GetOccurrenceInContext(leftHand, {right}), leftHand);
    EXPECT_FALSE(ZUVOccurrenceServices::FindOccurrence(ownHand, {left}));

    // The cell holds the robot and the robot the gripper, so a cell in the gripper would close a
    // circle; no instance is made.
    EXPECT_FALSE(session->AddInstance(gripper, cell, "Cycle"));
    EXPECT_FALSE(session->AddInstance(gripper, gripper, "Itself"));
}

TEST_F(ProductStructure, UndoBringsTheSameObjectsBack) {
    const auto leftHand = session->FindOccurrence("Cell/Left/Hand");
    session->Transact([&] {
        // The type is set through an occurrence but lands on the gripper itself, as the check of
        // "Resource" below shows.
        EXPECT_OK(WUNIPLMRMResourceAttributes_var(leftHand)->SetResourceType(WUNResourceType::ManufacturedProduct));
        ZUVIAlias_var(robot)->SetAlias("Welder");
        EXPECT_OK(session->Remove(left));
    });
    EXPECT_TRUE(leftHand->IsNull());
    EXPECT_THAT(cell->ListChildren(), ElementsAre(right));
    EXPECT_FALSE(ZUVIVbrObject_var(gripper)->SupportsType("Resource"));
    // The alias changes V_Name only; PLM_ExternalID keeps the name given at creation.
    EXPECT_EQ(ZUVIInstance_var(robot)->GetValue("V_Name"), "Welder");
    EXPECT_EQ(ZUVIInstance_var(robot)->GetValue("PLM_ExternalID"), "Robot");

    ASSERT_OK(session->Undo());
    // Compares the objects themselves: undo must revive the old occurrence and not make an equal
    // one.
    EXPECT_EQ(session->FindOccurrence("Cell/Left/Hand"), leftHand);
    EXPECT_THAT(cell->ListChildren(), ElementsAre(left, right));
    EXPECT_TRUE(ZUVIVbrObject_var(gripper)->SupportsType("Resource"));
    EXPECT_EQ(AliasOf(robot), "Robot");

    ASSERT_OK(session->Redo());
    EXPECT_TRUE(leftHand->IsNull());
}

TEST_F(ProductStructure, DeletionsAreHeardFirstCreationsAtTheCommitAndUndoOnlyAsAChange) {
    using enum ZUVPLMActionType;
    EventLog deletions(ZUVPLMCommitMode::Immediate, {{ZUVPLMEntityType::Instance}, {Delete}});
    EventLog creations(ZUVPLMCommitMode::AtCommit, {{ZUVPLMEntityType::Instance}, {Create}});
    EventLog changes(ZUVPLMCommitMode::Immediate, {{ZUVPLMEntityType::Occurrence}, {Change}});

    session->Transact([&] {
        session->AddInstance(cell, gripper, "Spare");
        // Made and removed within one transaction, so its deletion is heard at once, while its
        // creation is not heard even at the commit.
        session->Remove(session->AddInstance(cell, gripper, "Mistake"));
        EXPECT_THAT(deletions.Take(), ElementsAre("Mistake"));
        EXPECT_THAT(creations.Take(), IsEmpty());
    });
    EXPECT_THAT(creations.Take(), ElementsAre("Spare"));

    // Drops what the transaction caused, so the check after the undo sees the undo alone.
    changes.Take();
    ASSERT_OK(session->Undo());
    EXPECT_THAT(changes.Take(), testing::Contains("Cell"));
    ASSERT_OK(session->Redo());
    // Nothing was taken from this log since "Mistake", so being empty here covers the undo, which
    // removes "Spare", as well as the redo.
    EXPECT_THAT(deletions.Take(), IsEmpty());
    EXPECT_THAT(creations.Take(), IsEmpty());
}

TEST_F(ProductStructure, TheOutermostContextualRepresentationWins) {
    const auto leftHand = session->FindOccurrence("Cell/Left/Hand");
    const auto rightHand = session->FindOccurrence("Cell/Right/Hand");
    ZUVBaseUnknown_var none;
    // Even when asked to create, there is no custom representation to give, which is S_FALSE and
    // not an error.
    EXPECT_EQ(WUNIPLMBmBehavioralCusto_var(leftHand)->GetCustomBehaviorRep(none, {.create = true}), S_FALSE);
    EXPECT_FALSE(BehaviorRep(leftHand));

    // Created without a context, it belongs to the gripper and is shared by its occurrences.
    const auto ordinary = BehaviorRep(leftHand, {.create = true});
    EXPECT_EQ(BehaviorRep(gripper), ordinary);
    // Naming a context asks for that context's own representation, so the ordinary one does not
    // stand in for it.
    EXPECT_FALSE(BehaviorRep(leftHand, {.context = cell}));
    const auto inCell = BehaviorRep(leftHand, {.create = true, .context = cell});
    const auto inRobot = BehaviorRep(hand, {.create = true, .context = robot});
    // Without a context the search goes from the outside in: the left hand has one in the cell,
    // the right hand falls back to the robot's, and the bare instance to the ordinary one.
    EXPECT_EQ(BehaviorRep(leftHand), inCell);
    EXPECT_EQ(BehaviorRep(rightHand), inRobot);
    EXPECT_EQ(BehaviorRep(hand), ordinary);
    // The gripper is not above this occurrence of the robot, so it cannot be its context.
    EXPECT_EQ(WUNIPLMBmPrivateBehavioral_var(leftHand->GetFather())->GetBehaviorRep(none, {.context = gripper}),
              E_INVALIDARG);

    // Gathers the three answers in one value: the object described, the product that owns the
    // representation, and whether it is contextual.
    const auto relatedObjects = [](const WUNIPLMRepServices_var& services) {
        std::tuple<ZUVBaseUnknown_var, ZUVBaseUnknown_var, bool> related;
        services->GetAssociatedObject(std::get<0>(related));
        services->GetOwningProduct(std::get<1>(related));
        services->IsContextual(std::get<2>(related));
        return related;
    };
    EXPECT_THAT(relatedObjects(ordinary), testing::FieldsAre(gripper, gripper, false));
    EXPECT_THAT(relatedObjects(inCell), testing::FieldsAre(leftHand, cell, true));

    const auto relationStatus = [&] {
        const ZUVOmbRelationsFilter filter("WUN_RepToResourceInstance");
        ZUVRelationStatus status = ZUVRelationStatus::NotLoaded;
        EXPECT_OK(ZUVOmbRelationalBrowseServices::GetRelationsSnapshot(inCell, filter).at(0)->GetStatus(status));
        return status;
    };
    // The representation belongs to the cell and survives, but its relation leads through the left
    // robot. The relation stays listed and reports a broken path until the undo.
    session->Transact([&] { session->Remove(left); });
    EXPECT_EQ(relationStatus(), ZUVRelationStatus::PathBroken);
    ASSERT_OK(session->Undo());
    EXPECT_EQ(relationStatus(), ZUVRelationStatus::Resolved);
}

TEST_F(ProductStructure, TheInitClassFollowsWhatIsDescribed) {
    const auto initClassOf = [](const WUNIPLMRepInitClass_var& representation) {
        ZUVString initClass;
        EXPECT_OK(representation->GetClass(initClass));
        return initClass;
    };
    const auto part = session->CreateProduct("Part", WUNResourceType::ManufacturedProduct);
    const auto leftHand = session->FindOccurrence("Cell/Left/Hand");
    EXPECT_EQ(initClassOf(BehaviorRep(robot, {.create = true})), "WUNPLMBmWorkspaceResourceDefault");
    // The cell owns this representation, but the class follows the gripper it describes.
    EXPECT_EQ(initClassOf(BehaviorRep(leftHand, {.create = true, .context = cell})), "ToolWorkspace");
    EXPECT_EQ(initClassOf(BehaviorRep(part, {.create = true})), "WUNPLMBmWorkspacePrdTemplate");
    // A library has its representation from the start, so none is created here, while the
    // simulation is asked directly.
    EXPECT_EQ(initClassOf(BehaviorRep(session->CreateLibrary("Moves"))), "WUNPLMBmWorkspaceLibrary");
    EXPECT_EQ(initClassOf(session->CreateSimulation("Run")), "WUNPLMBmWorkspaceKYV");
}

TEST_F(ProductStructure, ReopeningAndSavingAgainGivesTheSameBytes) {
    const TemporaryFolder folder;
    const std::string first = folder.Path() + "/first", second = folder.Path() + "/second";
    const ZUVIPLMComponent_var inCell =
        BehaviorRep(session->FindOccurrence("Cell/Right/Hand"), {.create = true, .context = cell});
    // A copy of the identifier, needed after the session that made the representation is gone.
    const ZUVPLMID id = inCell->GetPLMID();
    // The quotes and the line break in the name must come through a file that is read line by
    // line.
    session->CreateLibrary("Moves \"fast\"\n");
    session->CreateSimulation("Run", cell);
    // The removed robot could still be brought back by undo, but it must not reach the files.
    session->Transact([&] { session->Remove(left); });
    ASSERT_OK(session->Save(first));

    session.emplace();
    EXPECT_TRUE(cell->IsNull());
    ASSERT_OK(session->Open(first));
    EXPECT_FALSE(session->FindOccurrence("Cell/Left"));
    EXPECT_EQ(ZUVIPLMComponent_var(BehaviorRep(session->FindOccurrence("Cell/Right/Hand")))->GetPLMID(), id);
    // The folder is already open in this session, so opening it once more is refused.
    EXPECT_EQ(session->Open(first), E_FAIL);
    // Saving must still write the unloaded cell in full, or the second structure file would differ
    // from the first.
    ASSERT_OK(session->Unload(session->FindProduct("Cell")));
    ASSERT_OK(session->Save(second));
    for (const std::string& file : {std::string("/Product.structure"), "/" + id.physicalId.Bytes() + ".rep"}) {
        EXPECT_EQ(ContentOf(second + file), ContentOf(first + file));
    }
}

TEST_F(ProductStructure, ADamagedFolderIsRefusedWithFileAndLineAndOpensNothing) {
    const TemporaryFolder folder;
    // The file is named after the representation's physical identifier, which is read before the
    // session is replaced.
    const std::string repFile =
        ZUVIPLMComponent_var(BehaviorRep(robot, {.create = true}))->GetPLMID().physicalId.Bytes() + ".rep";
    ASSERT_OK(session->Save(folder.Path()));
    // An empty session, so that anything found after a refused opening must come from that
    // opening.
    session.emplace();

    // Each case swaps one sound text for a damaged one and names the line to be reported. "Hand"
    // from 2 to 1 puts the cell into the robot it holds, and from 2 to 4 points at an instance
    // where a product belongs.
    const struct {
        std::string file, sound, damaged;
        int line;
    } cases[] = {
        {"Product.structure", "ZUVProductStructure 1", "ZUVProductStructure 2", 1},
        {"Product.structure", "product 2", "product 1", 4},
        {"Product.structure", "instance 4", "assembly 4", 6},
        {"Product.structure", "\"Hand\" 2 3", "\"Hand\" 2 1", 8},
        {"Product.structure", "\"Hand\" 2 3", "\"Hand\" 2 4", 8},
        {repFile, "", "?", 1},
    };
    for (const auto& [file, sound, damaged, line] : cases) {
        const std::string path = folder.Path() + "/" + file, original = ContentOf(path);
        // Only the first match is replaced, in a copy. If the saved format changes and the text is
        // no longer found, replace throws std::out_of_range.
        folder.Write(file, std::string(original).replace(original.find(sound), sound.size(), damaged));
        EXPECT_EQ(session->Open(folder.Path()), E_FAIL) << damaged;
        EXPECT_THAT(session->GetLastError(), StartsWith(path + ":" + std::to_string(line) + ":"));
        EXPECT_THAT(ZUVPLMComponentInterfacesServices::GetPLMComponentsInSession(), IsEmpty());
        // Restored after each case, so the next one meets a single damage and the final opening a
        // whole folder.
        folder.Write(file, original);
    }
    EXPECT_OK(session->Open(folder.Path()));
}
