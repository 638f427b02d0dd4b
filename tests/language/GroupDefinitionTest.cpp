/*
 * Exercises the language of group definitions, in which braces nest groups and parentheses list
 * boolean variables, indexed elements and ranges. A text is parsed into a tree owned by the result
 * object, and the tree is then validated against declared variables and the shape of the group,
 * written back, renamed, unfolded or dumped. Errors carry a key, a column and arguments from which
 * the message is built. The later tests cover very long and very deep texts, whose tree has to fit
 * the stack of the running thread.
 */
#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeGrdExpressionParsing.h"
#include "support/Fixture.h"
#include "support/ThreadStack.h"

using namespace ExpressionType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GroupDefinitionTest : public Fixture {
protected:
    /// The root, which lives until the next parse; null when the text is refused.
    QORBmeGrdAstNode* Parse(const ZUVUnicodeString& text) {
        // The launcher can go away after the parse because the tree belongs to the result.
        // Replacing the result here is what ends the life of the previous tree and of the pointers
        // into it.
        QORBmeGrdExpressionParsingLauncher launcher;
        launcher.Init(text);
        _result = ZUVMake<QORBmeGrdExpressionParsingResult>();
        return launcher.Parse(_result, _error) == S_OK ? _result->GetAst() : nullptr;
    }

    /// The key of the first error of a text for a group IO of that array definition; empty when there is none.
    ZUVString Check(const ZUVUnicodeString& text, const char* groupShape = nullptr) {
        QORBmeDataDefinitionCatalog& definitions = QORBmeDataDefinitionCatalog::GetBmeCatalog();
        // A null definition stands for a group IO that is not an array, which takes a single pair
        // of parentheses.
        QORBmeGrdExpressionSemanticParameters params(groupShape ? definitions.GetCatalogEntry(groupShape) : nullptr);
        const auto declareArray = [&](const char* name, const char* shape) {
            const QORBmeDataDefinition& definition = *definitions.GetCatalogEntry(shape);
            // The variable gets the element type, and its shape and first indexes come from the
            // definition. This is why b runs from 1 to 4 and c from 0 to 3.
            params.DeclareVariable(name, kBoolean, definition.GetExpressionTypeExtra(), definition.GetBases());
        };
        params.DeclareVariable("a", kBoolean);
        params.DeclareVariable("my a", kBoolean);
        params.DeclareVariable("count", kInteger);
        params.DeclareVariable("untyped", kNone);
        params.DeclareVariable("clash", kClash | kBoolean | kString);
        params.DeclareVariable("shapeless", kBooleanArray);
        declareArray("b", "[4]");
        declareArray("c", "[4](indexing={0})");
        declareArray("m", "[2,3]");

        const QORBmeGrdAstNode* const root = Parse(text);
        const HRESULT code = root ? root->ValidateSemantic(params, _error) : E_FAIL;
        // The return code and the error object have to agree in both directions: a failure comes
        // with an error, and a success leaves none behind from an earlier check.
        EXPECT_EQ(code, _error ? E_FAIL : S_OK);
        return _error ? _error->GetErrorId() : "";
    }

    QORBmeGrdExpressionParsingResult_var _result;
    QORBmeGrdExpressionParsingError_var _error;
};

TEST_F(GroupDefinitionTest, TextsRegenerateWithoutTheirBlanks) {
    // Blanks between tokens are dropped, but tokens keep their spelling: 01 stays 01 and the blank
    // within a quoted name stays.
    const std::pair<const char*, const char*> cases[] = {
        {" ( a , b [ 1 ] , c [ 1 ] - c [ 3 ] ) ", "(a,b[1],c[1]-c[3])"},
        {"{ ( a ) ,\t( b ) }", "{(a),(b)}"},
        {"{{(a),(b)},{(c),(d)}}", "{{(a),(b)},{(c),(d)}}"},
        {"( $\"my a\" [ 01 , 2 ] )", "($\"my a\"[01,2])"},
        {"($a, a#'_1)", "($a,a#'_1)"},
    };
    for (const auto& [text, regenerated] : cases) {
        ASSERT_TRUE(Parse(text)) << text;
        ZUVUnicodeString written;
        EXPECT_OK(_result->RegenerateExpression(written));
        EXPECT_EQ(written, regenerated);
    }
}

TEST_F(GroupDefinitionTest, TextsThatDoNotParseGetTheirKeyColumnAndLexeme) {
    // The column counts from 1 and lies one past the first character of the offending lexeme: in
    // (a;b) the semicolon is the third character and gives 4. At the end of the text it is the
    // length plus one, so the empty text gives 1, with an empty lexeme.
    const std::tuple<const char*, const char*, unsigned, const char*> cases[] = {
        {"a", "SyntaxError_Group_MissingOpenParenthesisOrBracket", 2, "a"},
        {"", "SyntaxError_Group_MissingOpenParenthesisOrBracket", 1, ""},
        {"  ", "SyntaxError_Group_MissingOpenParenthesisOrBracket", 3, ""},
        {"{}", "SyntaxError_Group_MissingOpenParenthesisOrBracket", 3, "}"},
        {"(a, b", "SyntaxError_Group_MissingCloseParenthesis", 6, ""},
        {"(a = 1)", "SyntaxError_Group_MissingCloseParenthesis", 5, "="},
        {"{(a)", "SyntaxError_Group_MissingClossBracket", 5, ""},
        {"{(a),b}", "SyntaxError_Group_MissingClossBracket", 7, "b"},
        {"(a[1)", "SyntaxError_Group_MissingCloseBracket", 6, ")"},
        {"(a[])", "SyntaxError_Group_MissingIndexes", 5, "]"},
        {"(a[-1])", "SyntaxError_Group_MissingIndexes", 5, "-"},
        {"([1])", "SyntaxError_Group_MissingVariableName", 3, "["},
        {"()", "LexicalError", 3, ")"},
        {"(a,)", "LexicalError", 5, ")"},
        {"(a) b", "LexicalError", 6, "b"},
        {"($\"a)", "LexicalError", 3, "$"},
        {"(_a)", "LexicalError", 3, "_"},
        {"(a-)", "LexicalError", 5, ")"},
        {"(a)(b)", "LexicalError", 5, "("},
        {"[1]", "SyntaxError_Group_MissingOpenParenthesisOrBracket", 2, "["},
        {"(a;b)", "SyntaxError_Group_MissingCloseParenthesis", 4, ";"},
        {"(a-b-c)", "SyntaxError_Group_MissingCloseParenthesis", 6, "-"},
        {"(a[1]", "SyntaxError_Group_MissingCloseParenthesis", 6, ""},
        {"{(a)(b)}", "SyntaxError_Group_MissingClossBracket", 6, "("},
        {"(a[1,])", "SyntaxError_Group_MissingCloseBracket", 7, "]"},
        {"(a[x])", "SyntaxError_Group_MissingIndexes", 5, "x"},
    };
    for (const auto& [text, key, column, lexeme] : cases) {
        SCOPED_TRACE(text);
        ASSERT_EQ(Check(text), key);
        EXPECT_EQ(_error->GetColumn(), column);
        EXPECT_EQ(_error->GetLexeme(), lexeme);
        // A syntax error keeps the text exactly as entered, blanks included, unlike a semantic
        // error, which shows the regenerated text.
        EXPECT_EQ(_error->GetExpression(), text);
        EXPECT_THAT(_error->BuildNLSMessage().Bytes(), Not(HasSubstr(key))) << "the key has no text";
        EXPECT_THAT(_error->BuildNLSMessage().Bytes(),
                    testing::EndsWith(BuildGrdExpressionErrorMessage("Syntax").Bytes()));
    }
}

TEST_F(GroupDefinitionTest, MembersAreSingleBooleansWithinTheirArrays) {
    // Ranges may cover one element or several degrees, and c accepts index 0 because its indexing
    // starts there.
    EXPECT_EQ(Check("(a, $\"my a\", b[4], c[0]-c[3], b[2]-b[2], m[1,1]-m[2,3])"), "");

    // For an index out of bounds the arguments are the lowest and highest valid index, the degree
    // counted from 1, and the index. So m[1,04] gives 1, 3, 2 and 4. The index 4294967296 is
    // reported in full and does not wrap to 0, which would be valid for c. In a range no degree
    // may decrease: m[1,3]-m[2,1] fails because 3 is above 1. Unknown names are reported before an
    // uneven nesting, as the last row shows.
    const std::tuple<const char*, std::string, std::vector<ZUVUnicodeString>> cases[] = {
        {"(a, $\"no one\"[1])", "Group_ScopeError", {"$\"no one\"[1]"}},
        {"(untyped)", "Group_UndefType", {"untyped"}},
        {"(clash)", "Group_TypeInferenceWithIncompatibleTypes", {"clash", "Boolean|String"}},
        {"(count[1])", "Group_UnexpectedType", {"count", "Integer", "Boolean|ArrayOfBooleans"}},
        {"(b-b[2])", "Group_CannotBeComposedOfArrays", {"b", "ArrayOfBooleans[4]"}},
        {"(b[1]-b)", "Group_CannotBeComposedOfArrays", {"b", "ArrayOfBooleans[4]"}},
        {"(shapeless)", "Group_CannotBeComposedOfArrays", {"shapeless", "ArrayOfBooleans[?]"}},
        {"(b[1]-b[2,1])", "Variable_UnexpectedNumberOfDegreesError", {"b[2,1]", "4"}},
        {"(m[2])", "Group_CannotBeComposedOfArrays", {"m", "ArrayOfBooleans[3]"}},
        {"(a[1])", "Group_UnexpectedArrayOperatorUsageError", {"a[1]"}},
        {"(m[1,1,1])", "Variable_UnexpectedNumberOfDegreesError", {"m[1,1,1]", "2,3"}},
        {"(b[0])", "Group_IndexOutOfBounds", {"1", "4", "1", "0"}},
        {"(m[3])", "Group_IndexOutOfBounds", {"1", "2", "1", "3"}},
        {"(m[1,04])", "Group_IndexOutOfBounds", {"1", "3", "2", "4"}},
        {"(c[4294967296])", "Group_IndexOutOfBounds", {"0", "3", "1", "4294967296"}},
        {"(b[1]-c[2])", "Group_RangeIsDefinedOnTheSameArray", {}},
        {"(a-a)", "Group_RangeUsageIsLimitedToArrays", {}},
        {"(m[1,3]-m[2,1])", "Group_RangeWithIncompatibleIndexes", {}},
        {"(m[2,1]-m[1,3])", "Group_RangeWithIncompatibleIndexes", {}},
        {"{{(a)},{(a),(a)}}", "Group_NonSymetrical", {}},
        {"{(a),{(a)}}", "Group_NonSymetrical", {}},
        {"{(a),{(a)},(x)}", "Group_ScopeError", {"x"}},
    };
    for (const auto& [text, key, arguments] : cases) {
        SCOPED_TRACE(text);
        ASSERT_EQ(Check(text), "SemanticError_" + key);
        EXPECT_EQ(_error->GetArguments(), arguments);
        EXPECT_THAT(_error->BuildNLSMessage().Bytes(), Not(HasSubstr(key))) << "the key has no text";
    }
}

TEST_F(GroupDefinitionTest, SwitchesRestrictRangesAndArrays) {
    QORBmSwitches::Set(QORBmSwitch::MultiDegreeRanges, 0);
    // With the switch at 0, only one degree may differ between the ends: here the first goes from
    // 1 to 2 while the second stays at 2.
    EXPECT_EQ(Check("(m[1,2]-m[2,2])"), "");
    EXPECT_EQ(Check("(m[1,1]-m[2,2])"), "SemanticError_Group_RangeCanBeDoneOnlyOnOneDegree");
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    EXPECT_EQ(Check("(b[1])"), "SemanticError_Group_ArraysNotSupportedError");
    // With arrays disabled, this error comes before the one about indexing a scalar, which a[1]
    // gives otherwise.
    EXPECT_EQ(Check("(a[1])"), "SemanticError_Group_ArraysNotSupportedError");
    // Either of the two scope switches is enough to allow indexed variables in a group.
    QORBmSwitches::Set(QORBmSwitch::ArrayVarScope, 1);
    EXPECT_EQ(Check("(b[1])"), "");
}

TEST_F(GroupDefinitionTest, TheShapeIsThatOfTheGroupIO) {
    EXPECT_EQ(Check("{(a),(b[1],b[2])}", "[2]"), "");
    EXPECT_EQ(Check("{{(a),(a),(a)},{(a),(a),(a)}}", "[2,3]"), "");
    // The shape counts groups, not members, so groups of different lengths fit together.
    EXPECT_EQ(Check("{(a),(a,a)}", "[2]"), "");

    // The argument shows the form expected for the declared shape, not the one found. Three groups
    // of two don't match [2,3] although both hold six. For a huge degree the form is cut short
    // with dots, so its length doesn't grow with the size.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{(a)}", nullptr, "(..)"},
        {"(a)", "[2]", "{(..),(..)}"},
        {"{{(a),(a)},{(a),(a)},{(a),(a)}}", "[2,3]", "{{(..),(..),(..)},{(..),(..),(..)}}"},
        {"(a)", "[2,1000000000]", "{{(..),...},{(..),...}}"},
    };
    for (const auto& [text, shape, expected] : cases) {
        ASSERT_EQ(Check(text, shape), "SemanticError_Group_InconsistentGroupDefinition") << text;
        EXPECT_THAT(_error->GetArguments(), ElementsAre(expected));
    }
}

TEST_F(GroupDefinitionTest, MessagesPointAtTheFault) {
    // Semantic columns refer to the regenerated text: the blank after the comma is gone, so the
    // name starts at column 4. The carets cover the whole member, index included, while the quoted
    // lexeme is only the name.
    Check("(a, stranger[1], b[1])");
    EXPECT_EQ(_error->BuildNLSMessage(),
              "Invalid group definition at column 4: 'stranger'\n(a,stranger[1],b[1])\n___^^^^^^^^^^^\n"
              "'stranger[1]' is not declared.");
    Check("(a) b");
    EXPECT_EQ(_error->BuildNLSMessage(), ZUVString("Unexpected text at column 6: 'b'\n(a) b\n     ^\n") +
                                             BuildGrdExpressionErrorMessage("Syntax"));

    // A semantic error gets the reminder only when it was made to have it.
    const auto reminded = ZUVMake<QORBmeGrdExpressionParsingError>("x", 2, true);
    // The arguments are given separately from the lexeme: they fill the text of the message, while
    // the lexeme appears in its first line.
    reminded->SetSemanticErrorId("SemanticError_Group_UndefType", {"x"});
    reminded->SetExpression("(x)");
    EXPECT_EQ(reminded->BuildNLSMessage(), ZUVString("Invalid group definition at column 2: 'x'\n(x)\n ^\n") +
                                               BuildGrdExpressionErrorMessage("SemanticError_Group_UndefType", "x") +
                                               "\n" + BuildGrdExpressionErrorMessage("Syntax"));
}

TEST_F(GroupDefinitionTest, GroupsUnfoldIntoTheirMembers) {
    struct Collector : QORBmeGrdAstNodeGroupItemsVisitor {
        void Visit(const ZUVUnicodeString& name, std::span<const int> indexes) override {
            members = members + name + JoinIntegers(indexes) + " ";
        }
        ZUVUnicodeString members;
    } collector;

    ZUVOmxArray<QORBmeGrdAstNodeGroup*> groups;
    // The text is parsed but not validated, so z needs no declaration. A range over several
    // degrees yields each combination with the last degree running fastest. The range
    // m[1,2]-m[2,1] yields nothing because its second degree would go from 2 down to 1. The range
    // of z ends at the largest int, where a loop that increments past its end would overflow.
    Parse("{(a, b[1], c[1]-c[3]), (m[1,1]-m[2,2], m[1,2]-m[2,1], z[2147483646]-z[2147483647])}")->GetGroups(groups);
    ASSERT_EQ(groups.size(), 2u);
    for (const QORBmeGrdAstNodeGroup* group : groups) EXPECT_OK(group->VisitUnfoldedItems(collector));
    EXPECT_EQ(collector.members, "a b1 c1 c2 c3 m1,1 m1,2 m2,1 m2,2 z2147483646 z2147483647 ");

    // A range that ends before it begins, which the check refuses, has no member.
    groups.clear();
    // The new parse frees the tree that the earlier groups pointed into, so the list had to be
    // emptied and filled again.
    Parse("(b[3]-b[1], a, c[2]-c[2])")->GetGroups(groups);
    collector.members = "";
    EXPECT_OK(groups.front()->VisitUnfoldedItems(collector));
    EXPECT_EQ(collector.members, "a c2 ");
    EXPECT_TRUE(groups.front()->GetItem(1)->IsRange());
    // A range with equal ends is still a range node, although it unfolds into one member.
    EXPECT_TRUE(groups.front()->GetItem(3)->IsRange());
    // Items count from 1, so 0 and 4 lie just outside the three. Each gives null and raises one
    // soft assertion, which makes the two taken below.
    EXPECT_EQ(groups.front()->GetItem(0), nullptr);
    EXPECT_EQ(groups.front()->GetItem(4), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(GroupDefinitionTest, NamesAreListedOnceAndRenamed) {
    QORBmeGrdAstNode* const root = Parse("{ (a, $\"my b\"[1] - $\"my b\"[02]), ($c#', a) }");
    // The list already holds one of the names, which must not be added again. Names come without
    // the quotes of the text, in order of first appearance.
    ZUVListValZUVUnicodeString names{"$c#'"};
    root->GetIdentifiers(names);
    EXPECT_THAT(names, ElementsAre("$c#'", "a", "my b"));

    QORBmeRenameMap newNames;
    // This new name contains a quote and parentheses, so it can't be written as an identifier. The
    // decorator keeps the old name and reports no change.
    newNames.Insert("$c#'", "x\"),(y");
    QORBmeGrdAstReplaceDecorator decorator(newNames);
    EXPECT_EQ(root->RegenerateExpression(&decorator), "{(a,$\"my b\"[1]-$\"my b\"[02]),($c#',a)}");
    EXPECT_FALSE(decorator.HasChanged());

    // The existing decorator sees names that are added to the map after its construction. Quotes
    // follow the new name: my a gets them, and b loses them.
    newNames.Insert("a", "my a");
    newNames.Insert("my b", "b");
    EXPECT_EQ(root->RegenerateExpression(&decorator), "{($\"my a\",b[1]-b[02]),($c#',$\"my a\")}");
    EXPECT_TRUE(decorator.HasChanged());
}

TEST_F(GroupDefinitionTest, LongAndDeepTextsWorkOrAreRefused) {
    std::string members = "(a";
    // A long list is no deep one: 100001 members have to pass without using up the stack.
    for (int i = 0; i < 100'000; ++i) members += ",a";
    EXPECT_EQ(Check(members + ")"), "");

    const auto nested = [](int depth) { return std::string(depth, '{') + "(x)" + std::string(depth, '}'); };
    // A scope error proves that the check reached the undeclared x at the bottom, whereas a
    // lexical error means that the text was refused for its depth.
    EXPECT_EQ(Check(nested(2'000)), "SemanticError_Group_ScopeError");
    EXPECT_EQ(Check(nested(9'000)), "LexicalError");
    EXPECT_EQ(Check(nested(100'000)), "LexicalError");
}

TEST_F(GroupDefinitionTest, DeepTextsWorkOnAThreadStackThatHoldsThemAndFailWithTheGenericErrorElsewhere) {
    const auto nested = [](int depth, const char* group) {
        return std::string(depth, '{') + group + std::string(depth, '}');
    };
    // Checks down to the undeclared name at the bottom, regenerates with a rename and dumps the text; or expects the
    // error of a tree too high for the stack.
    const auto worksOrIsTooHigh = [&](int depth) {
        const std::string key = Check(nested(depth, "(x)")).Bytes();
        if (key == "LexicalError") return false;
        EXPECT_EQ(key, "SemanticError_Group_ScopeError");
        QORBmeRenameMap newNames;
        newNames.Insert("x", "y");
        QORBmeGrdAstReplaceDecorator decorator(newNames);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which can have
        // thousands of characters.
        EXPECT_TRUE(_result->GetAst()->RegenerateExpression(&decorator) == nested(depth, "(y)"));
        struct Discarded : QORBmeAstDumpOutput {
            void PrintLine(unsigned, const ZUVUnicodeString&) override {}
        } dump;
        // The output is thrown away; what counts is that the dump, too, gets down to the deepest
        // node on this stack.
        _result->GetAst()->Dump(dump);
        return true;
    };

    RunOnThreadStack(1 << 20, [&] {
        // Unoptimised or instrumented frames are several times larger: the tree may then be refused.
        const bool worked = worksOrIsTooHigh(2'000);
        if (kReleaseFrames) {
            EXPECT_TRUE(worked);
        }
    });
    RunOnThreadStack(256 << 10, [&] {
        // The same depth that fits in 1 MiB has to be refused in 256 KiB, so the limit depends on
        // the stack of the thread and is not a fixed number.
        EXPECT_EQ(Check(nested(2'000, "(x)")), "LexicalError");
        int accepted = 16;
        int refused = 2'000;
        ASSERT_TRUE(worksOrIsTooHigh(accepted));
        // This bisects the limit: accepted is a depth that works and refused one that doesn't, and
        // the gap of 1984 closes in about eleven steps. It ends at the deepest tree that the
        // parser accepts, where checking, regenerating and dumping still have to fit the stack.
        while (refused - accepted > 1) {
            const int depth = (accepted + refused) / 2;
            (worksOrIsTooHigh(depth) ? accepted : refused) = depth;
        }
    });
}

TEST_F(GroupDefinitionTest, TheDebugSwitchDumpsTheTree) {
    QORBmSwitches::Set(QORBmSwitch::DebugGroupDefinitionParser, 1);
    testing::internal::CaptureStdout();
    // The dump is written during the parse itself, so the capture has to begin before it.
    Parse("{(a-$\"b\"[1])}");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), R"(  DEFINITION
    + ARRAY
      + GROUP
        + RANGE
          + VARIABLE : Identifier = a
          + VARIABLE : Identifier = $"b"
            + INDEXES
              + INTEGER = 1
)");
}

}  // namespace

namespace {

TEST_F(GroupDefinitionTest, TheLauncherEmptiesTheErrorItHandsOutUnlessItHasNoResult) {
    QORBmeGrdExpressionParsingLauncher launcher;
    launcher.Init("(");
    QORBmeGrdExpressionParsingError_var error;
    EXPECT_EQ(launcher.Parse(ZUVMake<QORBmeGrdExpressionParsingResult>(), error), E_FAIL);
    ASSERT_TRUE(error);
    // Holding a second reference makes it possible to check below that the call without a result
    // left the very same object in place.
    const QORBmeGrdExpressionParsingError_var first = error;
    EXPECT_EQ(launcher.Parse(nullptr, error), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(error == first);
    // The launcher can be used again after a failure; a new text only needs another Init.
    launcher.Init("(a)");
    EXPECT_OK(launcher.Parse(ZUVMake<QORBmeGrdExpressionParsingResult>(), error));
    EXPECT_FALSE(error);
}

}  // namespace
