/*
 * Checks which type is inferred for entities that have none, from the way expressions use them.
 * Trees add their entity uses to a map and their constraints to a set; Solve then weighs the types
 * accepted against those proposed by literals and typed entities. The tests start from texts, from
 * constraints filled by hand or from trees bound in memory. Trees that should influence each other
 * have to share the set and the map, and both have to be filled before Solve.
 */
#include "expression/FakeDataEntity.h"
#include "expression/FlowFixture.h"
#include "host/component/ZUVRegistration.h"
#include "language/QORBmeAstNodeAccessor.h"
#include "language/QORBmeAstReplaceDecorator.h"
#include "language/QORBmeAstTypingConstraint.h"

ZUV_COMPONENT(FakeDataEntity, "ZUVBaseUnknown", QORIBmDataEntity, QORIBmeEntity);

namespace {

using namespace ExpressionType;

/// "u" and "v" have no declared type; "n" is a Number.
class TypeInference : public FlowFixture {
protected:
    TypeInference() {
        using enum QORBmDataType;
        const std::pair<const char*, QORBmDataType> entities[] = {{"u", Unknown}, {"v", Unknown},  {"i", Integer},
                                                                  {"s", String},  {"p", Position}, {"n", Number}};
        for (const auto& [name, type] : entities) {
            // The vector keeps each entity referenced for as long as the scope is in use.
            _scope.Insert(name, _entities.emplace_back(ZUVMake<FakeDataEntity>(name, type)).GetImpl());
        }
    }

    /// The inferred type of "u"; "none" when it stays without one.
    std::string Infer(const std::vector<QORBmeAstNode*>& trees) {
        // One set and one map serve all the trees, so a later tree can refine an earlier one: u =
        // 1 alone gives Number, but u = 1, u = i gives Integer.
        QORBmeAstTypingConstraintSet set;
        QORBmeEntityNodesMap uses;
        for (QORBmeAstNode* tree : trees) {
            bool reset = false;
            tree->FillMapFromVARToNODES(_scope, uses);
            tree->ComputeTypingConstraints(set, reset);
        }
        QORBmeInferredTypesMap types;
        EXPECT_OK(set.Solve(uses, types));
        // Results are keyed by entity, not by name; an entity without an inferred type has no
        // entry.
        const unsigned* const type = types.Find(*_scope.Find("u"));
        return type ? ConvertExpressionTypeToString(*type).Bytes() : "none";
    }

    /// The same, each item of the text being a tree.
    std::string Infer(const char* text) {
        const auto items = Parse(text).Children();
        // The parentheses matter: with braces the deduced vector would hold the two iterators
        // instead of the nodes.
        return Infer(std::vector(items.begin(), items.end()));
    }

    std::vector<ZUVBaseUnknown_var> _entities;
    QORBmeIdentifierMap _scope;
};

TEST_F(TypeInference, UsesDecideTheType) {
    // Types travel through untyped entities, so u = v, v = s makes u a String. Contradicting
    // proposals give CLASH with all of them, as in u = 1, u and true. Uses that exclude each other
    // without proposing a type, as in not u, -u, give none.
    const std::pair<const char*, const char*> cases[] = {
        {"u", "Boolean"},
        {"u = 1", "Number"},
        {"u = true", "Boolean"},
        {"u = 1, u = i", "Integer"},
        {"u = i + 2.0", "Double"},
        {"u < v", "Double"},
        {"v < u", "Double"},
        {"u & v", "Integer"},
        {"u = v / 2 + 1", "Double"},
        {"u = ~1", "Integer"},
        {"u = v, v = s", "String"},
        {"u = v ++ 1", "String"},
        {"u + p", "Position"},
        {"u.x = 1.5", "Position"},
        {"u = p.config", "Integer"},
        {"v[u] = 1.5", "Integer"},
        {"if u then 1 else 2", "Boolean"},
        {"i = if true then u else 2", "Integer"},
        {"u = {1, 2.5}", "Double"},
        {"u = sqrt(i)", "Double"},
        {"i = abs(u)", "Integer"},
        {"i = u % 2.5", "Integer"},
        {"i = 2 % u", "Double"},
        {"u = 1, u and true", "CLASH->Boolean|Number"},
        {"not u, u = 3", "CLASH->Number"},
        {"not u, -u", "none"},
        {"u = s, u = nosuch(1) + 1", "String"},
        {"u = sqrt(1, 2)", "none"},
        {"-u", "Double"},
        {"~u", "Integer"},
        {"u ** 2", "Double"},
        {"u & 1", "Number"},
        {"u ++ 1", "Boolean"},
        {"u = -1", "Number"},
        {"(u) = 2.5", "Double"},
        {"{u, 1.5}", "Double"},
        {"if true then u else 1.5", "Double"},
        {"u = p", "Position"},
        {"u = \"t\"", "String"},
        {"u -> 5", "none"},
        {"< u", "none"},
        {"u = p.inv()", "Position"},
        {"u = p.j", "Double"},
        {"u.abs() = 1.5", "Position"},
        {"p.j[u] = 1.5", "Integer"},
        {"u = rand()", "Number"},
        // Arguments that share the call's constraint take the type around the call, the others that of their own.
        {"i = max(2, u)", "Integer"},
        {"i = mod(2.5, u)", "Double"},
        {"i = lnot(u)", "Integer"},
        {"dot(u, p)", "Position"},
        {"u.q = 1.5", "none"},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(Infer(text), type) << text;
}

TEST_F(TypeInference, WhatTheSurroundingsAcceptAndProposeDecides) {
    // The types accepted, the literal types, the typed entity that shares the type, and what "u" becomes.
    const std::tuple<unsigned, unsigned, const char*, const char*> cases[] = {
        {kAnyScalar, kDouble, "", "Double"},
        {kAnyScalar, kInteger | kDouble, "", "Double"},
        {kNumeric, kNone, "", "Double"},
        {kBoolean, kInteger, "", "CLASH->Integer"},
        {kNumeric, kNone, "n", "Number"},
        {kInteger | kDouble, kNone, "n", "Integer|Double"},
        {kAnyScalar, kBoolean, "s", "CLASH->Boolean|String"},
        {kNone, kNone, "", "none"},
        {kString | kPosition, kNone, "", "String"},
        {kNumber, kNone, "", "Number"},
        {kBoolean, kNone, "n", "CLASH->Number"},
        {kAnyScalar, kNumber, "i", "Integer"},
        {kAnyScalar, kDouble | kNumber, "i", "Double"},
        {kDouble, kNone, "i", "CLASH->Integer"},
        {kAnyScalar, kBooleanArray, "", "CLASH->ArrayOfBooleans"},
    };
    // A Number literal gives way to an Integer entity, but a Double literal wins over it. Without
    // proposals Double is chosen where it is accepted, and String comes before Position. A
    // proposal that is not accepted becomes a CLASH: kDouble with the entity i gives
    // CLASH->Integer.
    for (const auto& [compatible, literal, typed, inferred] : cases) {
        QORBmeAstTypingConstraintSet set;
        QORBmeAstTypingConstraint& constraint = set.CreateConstraint();
        constraint.RestrictCompatibleTypes(compatible);
        constraint.AddLiteralTypes(literal);
        QORBmeEntityNodesMap uses;
        for (const char* name : {"u", typed}) {
            // An empty name marks a case without a typed entity, which leaves u alone in the
            // constraint.
            if (!*name) continue;
            QORBmeAstNode& node = *Parse(name).GetUniqRecordItem();
            node.FillMapFromVARToNODES(_scope, uses);
            constraint.AddNode(node);
        }
        // Starts as true so that the false written by EndTreeConstraints can be seen.
        bool reset = true;
        set.EndTreeConstraints(*_result->GetAst(), reset);
        EXPECT_FALSE(reset);
        QORBmeInferredTypesMap types;
        EXPECT_OK(set.Solve(uses, types));
        const unsigned* const type = types.Find(*_scope.Find("u"));
        EXPECT_EQ(type ? ConvertExpressionTypeToString(*type).Bytes() : "none", inferred)
            << compatible << " " << literal;
    }
}

TEST_F(TypeInference, GroupMembersAreBoolean) {
    // The scope has no entity called unresolved, and u occurs twice. The text keeps all members as
    // given, while the identifiers list u once and still include the unresolved name.
    const QORBmeTransientTree group = QORBmeAstNode::BindTransientGroupIONodes({"u", "unresolved", "v", "u"});
    EXPECT_EQ(group->RegenerateExpression(), "(u,unresolved,v,u)");
    ZUVListValZUVUnicodeString names;
    group->GetIdentifiers(names);
    EXPECT_THAT(names, testing::ElementsAre("u", "unresolved", "v"));
    EXPECT_EQ(QORBmeAstNode::BindTransientGroupIONodes({"a"})->RegenerateExpression(), "(a)");
    EXPECT_EQ(QORBmeAstNode::BindTransientGroupIONodes({})->RegenerateExpression(), "()");
    QORBmeRenameMap newNames;
    newNames.Insert("v", "new v");
    QORBmeAstReplaceDecorator renaming(newNames);
    EXPECT_EQ(group->RegenerateExpression(&renaming), "(u,unresolved,$\"new v\",u)");
    EXPECT_TRUE(renaming.HasChanged());

    // Membership in the group proposes Boolean and the comparison with s proposes String, so u
    // ends with both.
    EXPECT_EQ(Infer({group.get(), Parse("u = s").GetUniqRecordItem()}), "CLASH->Boolean|String");
    EXPECT_GT(TakeSoftAssertions(), 0);
}

TEST_F(TypeInference, AnAccessorWithoutVariableAddsNothingYetKeepsTheConstraintItIsGiven) {
    QORBmeAstNodeAccessor accessor("x");
    // Makes sure that x is a known accessor, which leaves the absent variable as the reason for
    // adding nothing.
    ASSERT_TRUE(accessor.GetItemDefinition());
    QORBmeAstTypingConstraintSet set;
    bool reset = true;
    accessor.ComputeTypingConstraints(set, reset);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    // The flag is cleared even though no constraint was added.
    EXPECT_FALSE(reset);
    EXPECT_EQ(accessor.GetTypingConstraint(), nullptr);

    QORBmeAstTypingConstraint& constraint = set.CreateConstraint();
    constraint.AddNode(accessor);
    // Adding a node also sets the link from the node back to its constraint, which
    // UnsetTypingConstraint clears.
    EXPECT_EQ(accessor.GetTypingConstraint(), &constraint);
    accessor.UnsetTypingConstraint();
    EXPECT_EQ(accessor.GetTypingConstraint(), nullptr);
}

TEST_F(TypeInference, AFakeVariableLendsItsTypeAlsoWhileTraced) {
    const QORBmeTransientTree bound = Parse("u").BindAssignmentTransientNodesOrSemanticError("_D", _error, true, 4);
    QORBmeEntityNodesMap uses;
    // The uses come from the parsed tree and the constraints from the bound one, so the fake
    // variable is not among the uses and only u receives a type.
    _result->GetAst()->FillMapFromVARToNODES(_scope, uses);
    QORBmeAstTypingConstraintSet set;
    bool reset = false;
    bound->ComputeTypingConstraints(set, reset);

    QORBmSwitches::Set(QORBmSwitch::DebugTypeInference, 1);
    testing::internal::CaptureStderr();
    QORBmeInferredTypesMap types;
    EXPECT_OK(set.Solve(uses, types));
    EXPECT_THAT(types, testing::ElementsAre(testing::Pair(*_scope.Find("u"), kDouble)));

    const std::string rule = "## TYPING CONSTRAINTS " + std::string(61, '-') + " \n";
    // The fake variable appears through its type alone: Double is the one symbol type and the one
    // proposal, while the entity list names just u, still with its declared type Unknown.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              rule + "## TYPING CONSTRAINTS - COMPATIBLE_Types : Boolean|Integer|Double|Number|String|Position\n" +
                  "## TYPING CONSTRAINTS - LITERAL_Types    : \n"
                  "## TYPING CONSTRAINTS - SYMBOL_Types     : Double\n"
                  "## TYPING CONSTRAINTS - PROPOSED_TYPES   : Double\n" +
                  rule + "## TYPING CONSTRAINTS : u - Unknown\n" + rule +
                  "## TYPING CONSTRAINTS - INFERRED TYPE : Double\n" + rule);
}

}  // namespace
