/*
 * Exercises group IOs: how a definition text is checked, which members it lists, how it follows
 * renames and undo, and what raw stored values mean. The fixture creates one input group "g" for
 * each test. A test then writes a definition such as "(a[1]-a[2], b)" and reads back the problem
 * text, the member names or the definition itself. Some tests write the core object's attributes
 * directly, which gives states such as an absent direction or the older member list.
 */
#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "data/IOFixture.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GroupIOs : public IOFixture {
protected:
    using GroupDirection = QORBmGroupIODirection;

    // Fatal gtest assertions return from the enclosing function, which a constructor does not
    // allow, so a failed creation is only recorded here and the test body still runs.
    GroupIOs() { EXPECT_OK(Behavior()->CreateGroupIO("g", GroupDirection::In, _group)); }

    // The setter is expected to accept faulty texts too: faults are reported by the later check,
    // not by the write. An empty result means that the group has no problem.
    std::string ProblemOfDefinition(const ZUVUnicodeString& text) {
        EXPECT_OK(_group->SetGroupDefinition(text));
        return ProblemOf(_group);
    }

    ZUVUnicodeString Definition() {
        ZUVUnicodeString text;
        EXPECT_OK(_group->GetGroupDefinition(text));
        return text;
    }

    // The list starts with the behaviour in it, so a result that holds just the member names also
    // proves that ListGroupedIOs empties the list first.
    std::vector<std::string> MemberNames() {
        Objects members{Behavior()};
        EXPECT_OK(QORIBmeCoreGroupIO_var(CoreOf(_group))->ListGroupedIOs(members));
        return NamesOf(members);
    }

    /// Adds a member as older models store it.
    void ListAsMember(const QORIBmIO_var& io) {
        const Stored list(_group, "IOs");
        // Setting an object under a list key adds to the list: three calls in a row give three
        // members.
        EXPECT_OK(list.feature->SetSpecObject(list.key, CoreOf(io)));
    }

    QORIBmGroupIO_var _group;
};

TEST_F(GroupIOs, EachMemberMustBeOneBooleanOfAnExternalIOOfTheGroupsDirection) {
    // The first index runs from 0 to 1 and the second from 1 to 3, so a[0,1] is the first valid
    // item and a[1,3] the last.
    AddArray("a", "[2,3](indexing={0,1})");
    AddIO("in", DataType::Boolean, Direction::In);
    AddIO("out", DataType::Boolean, Direction::Out);
    AddIO("count", DataType::Integer, Direction::In);
    AddVariable("v", DataType::Boolean);

    for (const char* sound : {"", "(a[0,1], a[1,1]-a[1,3], in)"}) EXPECT_EQ(ProblemOfDefinition(sound), "");
    // The leftmost faulty member decides the message: "(in, v, out)" is refused for 'v', but "(in,
    // out, v)" for the direction of 'out'.
    const std::pair<const char*, const char*> faulty[] = {
        {"(in", "The ')' that closes the group is missing."},
        {"(nobody)", "'nobody' is not declared."},
        {"(a)", "cannot hold a whole array"},
        {"(a[2,1])", "Index number 1 is 2, but must be from 0 to 1."},
        {"(a[0,0])", "Index number 2 is 0, but must be from 1 to 3."},
        {"(count)", "'count' is Integer"},
        {"{(in),(in)}", "must have the shape of its group IO"},
        {"(in, v, out)", "'v' is not an external IO."},
        {"(in, out, v)", "The direction of 'out' is Out, but that of the group is In."},
    };
    for (const auto& [text, problem] : faulty) EXPECT_THAT(ProblemOfDefinition(text), HasSubstr(problem));
    // The last faulty definition is still in place, so the behaviour has to report the group as a
    // child in error.
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_GroupIOChildInError", {"g"}));

    ASSERT_OK(_group->SetDirection(GroupDirection::Out));
    EXPECT_THAT(ProblemOfDefinition("(out, in)"),
                HasSubstr("The direction of 'in' is In, but that of the group is Out."));
    // With no stored direction there is nothing to compare the members with, so inputs and outputs
    // may be mixed. DirUnknown gives the same freedom below.
    const Stored direction(_group, "Direction");
    ASSERT_OK(direction.feature->Unset(direction.key));
    EXPECT_EQ(ProblemOfDefinition("(out, in)"), "");
    ASSERT_OK(_group->SetDirection(GroupDirection::DirUnknown));
    // A group of size 2 needs one parenthesised part for each of its elements. The same braced
    // form was refused above while the group had no dimension.
    ASSERT_OK(_group->SetDataDefinition("[2]"));
    EXPECT_EQ(ProblemOfDefinition("{(in),(out)}"), "");
}

TEST_F(GroupIOs, TheCheckFollowsAResizeOfAMemberAndItsUndo) {
    const QORIBmExternalIO_var array = AddArray("a", "[2,3](indexing={0,1})");
    EXPECT_EQ(ProblemOfDefinition("(a[1,1]-a[1,3])"), "");
    // Only the array changes: its second index now ends at 2, which puts a[1,3] out of range. The
    // group must not go on giving its earlier answer.
    Session().Transact([&] { EXPECT_OK(array->SetDataDefinition("[2,2](indexing={0,1})")); });
    EXPECT_THAT(ProblemOf(_group), HasSubstr("must be from 1 to 2"));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(_group), "");
}

TEST_F(GroupIOs, AnUntypedMemberBecomesBoolean) {
    const QORIBmExternalIO_var member = AddIO("m", DataType::Unknown, Direction::In);
    EXPECT_EQ(ProblemOfDefinition("(m)"), "");
    DataType type{};
    EXPECT_OK(member->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::Boolean);

    // The definition is the group's only expression.
    const QORIBmeCoreTypingConstraints_var constraints = CoreOf(_group);
    const QORIBmeCoreExpressions_var expressions = constraints;
    EXPECT_EQ(constraints->GetTypingConstraintCount(), 1);
    EXPECT_EQ(expressions->GetExpressionCount(), 1);
    QORIBmeCoreExpression_var expression;
    EXPECT_OK(expressions->GetExpression(1, expression));
    EXPECT_TRUE(expression);
    EXPECT_EQ(constraints->GetTypingConstraint(2, expression), E_FAIL);
    EXPECT_EQ(expressions->GetExpression(2, expression), E_FAIL);
}

TEST_F(GroupIOs, ListsEachKnownMemberOnceAndFollowsItsRenaming) {
    const QORIBmExternalIO_var array = AddArray("a", "[3]");
    AddIO("b", DataType::Boolean, Direction::In);
    const char* const text = "(b, nobody, a[1]-a[2], b)";
    ASSERT_OK(_group->SetGroupDefinition(text));
    // 'nobody' is unknown and left out, the range a[1]-a[2] yields its array once, and the second
    // b is dropped. The order is that of first appearance.
    EXPECT_THAT(MemberNames(), ElementsAre("b", "a"));

    Session().Transact([&] { EXPECT_OK(array->SetName("my a")); });
    EXPECT_THAT(Definition().Bytes(), HasSubstr("$\"my a\"[1]-$\"my a\"[2]"));
    EXPECT_THAT(MemberNames(), ElementsAre("b", "my a"));
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Definition(), text);
    EXPECT_THAT(MemberNames(), ElementsAre("b", "a"));
    QORIBmeCoreExpression_var expression;
    ASSERT_OK(QORIBmeCoreExpressions_var(CoreOf(_group))->GetExpression(1, expression));
    QORBmeRenameMap unrelated;
    unrelated.Insert("c", "d");
    const std::string before = Dump();
    // A rename map that names nothing in the definition must answer S_FALSE and write nothing.
    EXPECT_EQ(expression->RenameIdentifiers(unrelated), S_FALSE);
    EXPECT_EQ(Dump(), before);

    EXPECT_TRUE(QORIBmeCoreGroupIO_var(CoreOf(_group))->GetGroupExpression());
    for (const char* faulty : {"(b", ""}) {
        ASSERT_OK(_group->SetGroupDefinition(faulty));
        EXPECT_THAT(MemberNames(), IsEmpty());
        EXPECT_FALSE(QORIBmeCoreGroupIO_var(CoreOf(_group))->GetGroupExpression());
        // An error of the definition's language is for the check to tell.
        EXPECT_FALSE(expression->GetParsingError());
        EXPECT_FALSE(expression->GetParsingResult());
    }
}

TEST_F(GroupIOs, TheOlderListOfMembersStandsInUntilADefinitionIsWritten) {
    ZUVUnicodeString text;
    EXPECT_EQ(_group->GetGroupDefinition(text), S_FALSE);
    const QORIBmExternalIO_var gone = AddIO("gone", DataType::Boolean, Direction::In);
    ListAsMember(AddIO("A", DataType::Boolean, Direction::In));
    ListAsMember(gone);
    ListAsMember(AddIO("B 2", DataType::Boolean, Direction::In));
    EXPECT_EQ(Definition(), "(A,gone,$\"B 2\")");
    Remove(gone);
    // The removed member leaves an empty place between the commas, so the ones after it keep their
    // positions.
    EXPECT_EQ(Definition(), "(A,,$\"B 2\")");

    ASSERT_OK(_group->SetGroupDefinition("(A)"));
    EXPECT_EQ(Definition(), "(A)");
    ASSERT_OK(_group->UnsetGroupDefinition());
    // If writing "(A)" had kept the older list, its text would come back here once the definition
    // is unset.
    EXPECT_EQ(_group->GetGroupDefinition(text), S_FALSE);
}

TEST_F(GroupIOs, AnOlderListIsDroppedWhenACopyWouldPointIntoAnotherDocument) {
    ListAsMember(AddIO("A", DataType::Boolean, Direction::In));
    const Stored list(_group, "IOs");
    const ZUVISpecObject_var elsewhere = CoreOf(BehaviorOf(Session().CreateProduct("Other")));
    // The first copy stays in the container of the original and keeps its list. The second goes to
    // another product's container, where the list must be dropped.
    for (const ZUVISpecObject_var& neighbour : {list.feature, elsewhere}) {
        const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(list.feature, neighbour->GetFeatContainer());
        EXPECT_OK(QORIBmeCoreCCPConsistency_var(copy)->RestoreCCPConsistency());
        EXPECT_EQ(copy->IsSet(list.key), neighbour != elsewhere);
        Remove(copy);
    }
}

TEST_F(GroupIOs, AnUnknownDirectionIsStoredAsThreeAndPassesOnlyTheWholeFilter) {
    const Stored stored(_group, "Direction");
    ASSERT_OK(_group->SetDirection(GroupDirection::DirUnknown));
    // The stored code 3 and the enumerator DirUnknown have different values, so passing 3 as a
    // direction is refused.
    EXPECT_EQ(_group->SetDirection(GroupDirection{3}), E_FAIL);
    EXPECT_EQ(stored.Integer(), 3);
    GroupDirection direction{};
    EXPECT_OK(_group->GetDirection(direction));
    EXPECT_EQ(direction, GroupDirection::DirUnknown);
    ASSERT_OK(stored.feature->SetInteger(stored.key, 2));
    EXPECT_EQ(_group->GetDirection(direction), S_FALSE);

    ASSERT_OK(stored.feature->Unset(stored.key));
    ZUVUnicodeString icon;
    EXPECT_OK(_group->GetDefaultIconName(0, icon));
    EXPECT_EQ(icon, "I_QORBmGroupIOUnk");
    // 12 is 4 and 8 together. With no known direction the group matches neither bit alone, only
    // both.
    for (const int code : {4, 8, 12}) {
        EXPECT_EQ(QORIBmDataEntityFilter_var(_group)->MatchesFilter(QORBmDataEntityFilter(code)), code == 12);
    }
    EXPECT_EQ(_group->SetDataType(DataType::Double), E_ACCESSDENIED);
}

}  // namespace
