/*
 * Tests external blocks, each of which owns a tree with a root, nested records and leaves that are
 * IOs or variables of the behavior. Members are created in the tree or attached to it, and the
 * tests reach the tree through the block's root node. They cover naming and saving, refused
 * members, and what is deleted or merely detached when a member or the whole block goes.
 */
#include "data/IOFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExternalBlocks : public IOFixture {
protected:
    using Node = QORIBmExternalBlockIO_var;
    using NodeKind = QORIBmExternalBlockIO::NodeKind;

    QORIBmExternalBlock_var AddBlock(const ZUVString& lateType = "QORBmeExternalBlock") {
        QORIBmExternalBlock_var block;
        EXPECT_OK(Behavior()->CreateExternalBlock(&lateType, block));
        return block;
    }

    static Node RootOf(const QORIBmExternalBlock_var& block) {
        Node root;
        EXPECT_OK(block->GetBlockIO(root));
        return root;
    }

    static Node AddRecord(const Node& owner, const ZUVUnicodeString& name = {}) {
        Node record;
        EXPECT_OK(owner->CreateIO(name, record));
        return record;
    }

    static std::string IDOf(const Node& node) {
        ZUVUnicodeString name;
        EXPECT_OK(node->GetID(name));
        return name.Bytes();
    }

    static std::vector<std::string> MembersOf(const Node& node) {
        Objects members;
        // Expects a complete listing, so it does not suit a node with a deleted member, for which
        // ListIOs fails.
        EXPECT_OK(node->ListIOs(members));
        std::vector<std::string> names;
        for (const Node member : members) names.push_back(IDOf(member));
        return names;
    }
};

TEST_F(ExternalBlocks, HoldATreeOfUniquelyNamedRecordsThatIsSaved) {
    const QORIBmExternalBlock_var block = AddBlock();
    const Node root = RootOf(block);
    EXPECT_EQ(RootOf(block), root);
    // A second block's default name gets a number, so that names stay unique in the behavior.
    EXPECT_EQ(IDOf(RootOf(AddBlock())), "ExternalBlock1");

    const Node record = AddRecord(root);
    const Node leaf = AddVariable("v", DataType::Double);
    EXPECT_OK(root->AttachIO(AddIO("io", DataType::Boolean, Direction::In)));
    AddRecord(root);
    EXPECT_OK(record->AttachBlockIO(leaf));
    AddRecord(record);
    // The unnamed record before it already took "Record", so this one becomes "Record1".
    // Uniqueness counts within one owner: the root has a "Record" of its own.
    AddRecord(record, "Record");
    EXPECT_THAT((std::vector{root->GetNodeKind(), record->GetNodeKind(), leaf->GetNodeKind()}),
                ElementsAre(NodeKind::Root, NodeKind::Record, NodeKind::Leaf));
    EXPECT_THAT(MembersOf(record), ElementsAre("v", "Record", "Record1"));
    // Naming the block names its root node, which is where the name is read after the reopening.
    EXPECT_OK(block->SetID("Plant"));
    EXPECT_EQ(ProblemOf(Behavior()), "");

    SaveAndReopen();
    Objects blocks;
    ASSERT_OK(Behavior()->ListExternalBlocks(blocks));
    EXPECT_EQ(IDOf(RootOf(blocks[1])), "Plant");
    // Members keep the order in which they were added, whether created or attached.
    EXPECT_THAT(MembersOf(RootOf(blocks[1])), ElementsAre("Record", "io", "Record1"));
}

TEST_F(ExternalBlocks, RefuseWhatCannotBeAMember) {
    const Node root = RootOf(AddBlock());
    const QORIBmExternalIO_var io = AddIO("io", DataType::Boolean, Direction::In);
    EXPECT_OK(root->AttachIO(io));
    // Attaching a member again changes nothing and is no error.
    EXPECT_EQ(root->AttachIO(io), S_FALSE);
    const QORIBmBehavior_var other = BehaviorOf(Session().CreateProduct("Other"));
    EXPECT_EQ(root->AttachIO(AddIO("foreign", DataType::Boolean, Direction::In, other)), E_INVALIDARG);
    EXPECT_EQ(root->AttachIO(nullptr), E_INVALIDARG);
    EXPECT_EQ(root->AttachBlockIO(root), E_UNEXPECTED);
    EXPECT_EQ(root->RemoveIO(nullptr), E_INVALIDARG);
    EXPECT_EQ(root->RemoveIO(root), E_UNEXPECTED);
    // There are five refusals but four soft assertions, so one of them counts as an ordinary
    // answer.
    EXPECT_EQ(TakeSoftAssertions(), 4);

    Node record;
    // A leaf has the same interface as a record, but cannot own members.
    EXPECT_EQ(Node(io)->CreateIO("r", record), E_NOTIMPL);
    EXPECT_THAT(MembersOf(root), ElementsAre("io"));

    // A listing adds to what the caller holds already; a leaf lists nothing.
    Objects members{Behavior()};
    EXPECT_OK(root->ListIOs(members));
    EXPECT_EQ(members, (Objects{Behavior(), io}));
    EXPECT_EQ(Node(io)->ListIOs(members), S_FALSE);
    EXPECT_EQ(members, (Objects{Behavior(), io}));
}

TEST_F(ExternalBlocks, RemovingAMemberDeletesARecordButOnlyDetachesAnIO) {
    const Node root = RootOf(AddBlock());
    const Node io = AddIO("io", DataType::Boolean, Direction::In);
    const Node record = AddRecord(root);
    EXPECT_OK(root->AttachBlockIO(io));
    // In one transaction, so that a single undo brings back both members in their old order.
    Session().Transact([&] {
        EXPECT_OK(root->RemoveIO(record));
        EXPECT_OK(root->RemoveIO(io));
        EXPECT_EQ(root->RemoveIO(io), S_FALSE);
    });
    EXPECT_TRUE(record->IsNull());
    EXPECT_FALSE(io->IsNull());
    EXPECT_THAT(MembersOf(root), IsEmpty());
    ASSERT_OK(Session().Undo());
    EXPECT_THAT(MembersOf(root), ElementsAre("Record", "io"));

    Remove(io);
    Objects members;
    // The IO was deleted while still attached. The listing reports the failure but still hands out
    // the members that are left.
    EXPECT_EQ(root->ListIOs(members), E_FAIL);
    EXPECT_EQ(members, Objects{record});
}

TEST_F(ExternalBlocks, OnlyAnFmiBlockTakesItsMembersAlong) {
    for (const bool isFmi : {false, true}) {
        const QORIBmExternalBlock_var block = isFmi ? AddBlock("QORBmeFMIExtBlock") : AddBlock();
        const Node root = RootOf(block);
        const Node record = AddRecord(root);
        const Node leaves[] = {AddIO("io", DataType::Boolean, Direction::In), AddVariable("v", DataType::Double)};
        for (const Node& leaf : leaves) EXPECT_OK(root->AttachBlockIO(leaf));

        Remove(block);
        EXPECT_TRUE(record->IsNull());
        // The record goes with either kind of block, since the tree owns it. The attached IO and
        // variable go only with the FMI block.
        for (const Node& leaf : leaves) EXPECT_EQ(leaf->IsNull(), isFmi);
        Objects members;
        // The root's handle outlives the block, and a call through it answers an error with one
        // soft assertion.
        EXPECT_EQ(root->ListIOs(members), E_UNEXPECTED);
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
}

}  // namespace
