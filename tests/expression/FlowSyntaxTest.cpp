/*
 * Pins down how expression texts are read, written back, dumped and reported when faulty. Most
 * tests run a table of texts through the fixture's Parse or TryParse and compare one outcome:
 * regenerated text, error summary, dump or names. Parse hands back the tree, TryParse a status
 * with the error left in _error; one test drives the launchers directly. Decorators alter the
 * regenerated text, either to show how operators group or to rename variables, so the tables
 * depend on exact spacing and quoting.
 */
#include "expression/FlowFixture.h"
#include "language/QORBmeAstReplaceDecorator.h"

namespace {

using namespace ExpressionType;
using FlowSyntax = FlowFixture;

/// Shows how a text was grouped.
struct OperatorBrackets : QORBmeAstDecorator {
    OperatorBrackets() : QORBmeAstDecorator(true, false) {}
    // Gets a node's text with its operands already bracketed, so brackets nest: -a ** 2 first
    // gives [-a], then [[-a] ** 2]. Case operators are unary or binary nodes too; other nodes,
    // such as if expressions, stay bare.
    void Decorate(const QORBmeAstNode* node, ZUVUnicodeString& text) override {
        const ENodeType type = node->GetNodeType();
        if (type == ENodeType::BinaryExpression || type == ENodeType::UnaryExpression) text = "[" + text + "]";
    }
};

// Normal form puts one blank on each side of a binary operator and none after commas or symbolic
// unary operators. Base prefixes become lower case and 0d disappears, while leading zeros and
// exponents stay as typed. Keywords count only in lower case, so IF, Self and True are plain
// names.
TEST_F(FlowSyntax, TextsRegenerateInNormalForm) {
    // A blank after self matters: self.x keeps the prefix, but self .x is a variable named self
    // and is written $"self".x, or it would read back as the prefix. A backslash escapes a quote
    // in a string but is an ordinary character in a quoted name, so $"a\" is complete.
    const std::pair<const char*, const char*> cases[] = {
        {" max( a ,\n\tb )+f( )", "max(a,b) + f()"},
        {"0X1f+0B101+0d12+007", "0x1f + 0b101 + 12 + 007"},
        {"{1. , .5, 2.50e-3, 1E5}", "{1.,.5,2.50e-3,1E5}"},
        {"self.x+self .x+self.$\"a b\"+$\"\"+$a1+x_1#''",
         "self.x + $\"self\".x + self.$\"a b\" + $\"\" + $a1 + x_1#''"},
        {"a[1 , i+1].j[ 2 ]*p.f( 1 , 2 )", "a[1,i + 1].j[2] * p.f(1,2)"},
        {R"("a\"b"++"é\\")", R"("a\"b" ++ "é\\")"},
        {"not nota or ifx xor True", "not nota or ifx xor True"},
        {"$\"a\\\"=IF+Self", "$\"a\\\" = IF + Self"},
        {"1, < 2, <> - 4, 3->5", "1,<2,<>-4,3 -> 5"},
        {"if(a)then~1 else(2)", "if (a) then ~1 else (2)"},
        {"self+self.self+x=1,y=2", "self + self.self + x = 1,y = 2"},
        {"self .x+self.self .y+self[1].z+$\"self\".p", "$\"self\".x + self.$\"self\".y + self[1].z + $\"self\".p"},
        {"f (1)+self.self+x", "f(1) + self.self + x"},
        {"1.e5+1E+5+.5e-3+1e5", "1.e5 + 1E+5 + .5e-3 + 1e5"},
        {"selfx+not1+true1+Else+THEN", "selfx + not1 + true1 + Else + THEN"},
        {"$\"a\nb\"+$A+a'b#c_1", "$\"a\nb\" + $A + a'b#c_1"},
    };
    for (const auto& [text, normal] : cases) {
        EXPECT_EQ(Parse(text).RegenerateExpression(), normal);
        EXPECT_EQ(Parse(normal).RegenerateExpression(), normal) << "reads back as written";
    }
}

// From loosest to tightest: or with xor, and, |, ^^, &, = with <>, the orderings, the shifts, +
// with - and ++, * with /, % and **, then the unary operators. One level groups from the left, so
// a * b ** c is [[a * b] ** c]. The case operators take whole expressions as operands.
TEST_F(FlowSyntax, OperatorsGroupByPrecedence) {
    // An else branch takes all that follows it: in 1 * if c then 1 else 2 or 3 it is [2 or 3].
    // With nested ifs the inner one takes the first else.
    const std::pair<const char*, const char*> cases[] = {
        {"a or b and c | d ^^ e & f = g < h << i + j * -k",
         "[a or [b and [c | [d ^^ [e & [f = [g < [h << [i + [j * [-k]]]]]]]]]]]"},
        {"a * b ** c % d / e", "[[[[a * b] ** c] % d] / e]"},
        {"a xor b or c xor d", "[[[a xor b] or c] xor d]"},
        {"a ++ b - c ++ d", "[[[a ++ b] - c] ++ d]"},
        {"not a = b", "[[not a] = b]"},
        {"-a ** 2", "[[-a] ** 2]"},
        {"1 * if c then 1 else 2 or 3", "[1 * if c then 1 else [2 or 3]]"},
        {"< a + 1, a + 1 -> b or c", "[<[a + 1]],[[a + 1] -> [b or c]]"},
        {"a = b <> c < d >= e", "[[a = b] <> [[c < d] >= e]]"},
        {"a << b >> c - d + e / f * g", "[[a << b] >> [[c - d] + [[e / f] * g]]]"},
        {"not a and - - b", "[[not a] and [-[-b]]]"},
        {"- if a then 1 else 2 + 3", "[-if a then 1 else [2 + 3]]"},
        {"if a then if b then 1 else 2 else c or d", "if a then if b then 1 else 2 else [c or d]"},
    };
    OperatorBrackets brackets;
    for (const auto& [text, grouped] : cases) EXPECT_EQ(Parse(text).RegenerateExpression(&brackets), grouped);
}

// A summary holds the key, the offending lexeme and a column. The column is one more than the
// number of bytes up to the end of the lexeme, not its start: in a $"b c" the name ends at byte 8,
// which gives 9. At the end of the text the lexeme is empty and the column is the length plus one.
TEST_F(FlowSyntax, FaultyTextsGetTheirKeyLexemeAndColumn) {
    // LexicalError covers characters that form no token as well as valid tokens in the wrong
    // place, such as b in a b. An open construct can supply its own key: < 3 gets the Group key in
    // parentheses, the Function key among arguments and the Array key in an index, but
    // LexicalError in braces. A closing sign right after a comma or binary operator, as in f(a +
    // ), also gives LexicalError. A doubled = is reported at the token behind it, so a == b blames
    // b.
    const std::pair<const char*, const char*> cases[] = {
        {"", "LexicalError <> 1"},
        {"  ", "LexicalError <> 3"},
        {"a $ b", "LexicalError <$> 4"},
        {"a b", "LexicalError <b> 4"},
        {"a\r\n\tb", "LexicalError <b> 6"},
        {"a $\"b c\"", "LexicalError <$\"b c\"> 9"},
        {"a 0d5", "LexicalError <0d5> 6"},
        {"self.true", "LexicalError <true> 10"},
        {"a^b", "LexicalError <^> 3"},
        {"a^^^b", "LexicalError <^> 5"},
        {"\"a\"\"b\"", "LexicalError <\"b\"> 7"},
        {"\"a\\\"", "LexicalError <\"> 2"},
        {"a + ", "LexicalError <> 5"},
        {"{}", "LexicalError <}> 3"},
        {"{1,}", "LexicalError <}> 5"},
        {"p.f(1,)", "LexicalError <)> 8"},
        {"if a then b else c d", "LexicalError <d> 21"},
        {"_x", "LexicalError <_> 2"},
        {"1e", "LexicalError <e> 3"},
        {"0b12", "LexicalError <2> 5"},
        {"1..2", "LexicalError <.2> 5"},
        {"\"ab", "LexicalError <\"> 2"},
        {"a\v", "LexicalError <\v> 3"},
        {"00x1", "LexicalError <x1> 5"},
        {"0x", "LexicalError <x> 3"},
        {"0x1G", "LexicalError <G> 5"},
        {"1.5e+", "LexicalError <e> 5"},
        {"x.1", "LexicalError <.1> 4"},
        {"a$b", "LexicalError <$b> 4"},
        {"$$x", "LexicalError <$> 2"},
        {"a<=>b", "LexicalError <>> 5"},
        {"a-->b", "LexicalError <->> 5"},
        {"a.b.c", "LexicalError <.> 5"},
        {"p.f()[1]", "LexicalError <[> 7"},
        {"(a)[1]", "LexicalError <[> 5"},
        {"self.f(1)", "LexicalError <(> 8"},
        {"a -> b -> c", "LexicalError <->> 10"},
        {"f(a + )", "LexicalError <)> 8"},
        {"a == b", "SyntaxError_BinaryExpression_UnexpectedEqualOperator <b> 7"},
        {"a===b", "SyntaxError_BinaryExpression_UnexpectedEqualOperator <=> 5"},
        {"a != b", "SyntaxError_BinaryExpression_UnexpectedNotEqualOperator <b> 7"},
        {"if then", "SyntaxError_IfExpression_InvalidCondition <then> 8"},
        {"if a b", "SyntaxError_IfExpression_MissingThen <b> 7"},
        {"if a then else 1", "SyntaxError_IfExpression_InvalidThenExpression <else> 15"},
        {"if a then b", "SyntaxError_IfExpression_MissingElse <> 12"},
        {"if a then b else", "SyntaxError_IfExpression_InvalidElseExpression <> 17"},
        {"f(1", "SyntaxError_Function <> 4"},
        {"p.f(", "SyntaxError_Function <> 5"},
        {"p.f(1", "SyntaxError_Function <> 6"},
        {"f(,)", "SyntaxError_Function <,> 4"},
        {"a[,]", "SyntaxError_Array_MissingCloseBracket <,> 4"},
        {"(,)", "SyntaxError_Group_MissingCloseParenthesis <,> 3"},
        {"a[]", "SyntaxError_Array_MissingIndexes <]> 4"},
        {"p.j[]", "SyntaxError_Array_MissingIndexes <]> 6"},
        {"a[1", "SyntaxError_Array_MissingCloseBracket <> 4"},
        {"[1]", "SyntaxError_Array_MissingVariableName <[> 2"},
        {"a + [1]", "SyntaxError_Array_MissingVariableName <[> 6"},
        {"()", "SyntaxError_Group_MissingExpression <)> 3"},
        {"(a", "SyntaxError_Group_MissingCloseParenthesis <> 3"},
        {"(< 3)", "SyntaxError_Group_MissingCloseParenthesis <<> 3"},
        {"f(< 3)", "SyntaxError_Function <<> 4"},
        {"a[< 3]", "SyntaxError_Array_MissingCloseBracket <<> 4"},
        {"if < 3 then 1 else 2", "SyntaxError_IfExpression_InvalidCondition <<> 5"},
        {"{< 3}", "LexicalError <<> 3"},
        // Recovery drops what follows the first offending token up to a "[", whose error replaces the generic one.
        {"{< 3 [", "SyntaxError_Array_MissingVariableName <[> 7"},
        {"< a -> b", "LexicalError <->> 7"},
        {"1 = = 2", "LexicalError <=> 6"},
        {"$\"f\"(1)", "LexicalError <(> 6"},
        {"if c then f(1 else 2", "SyntaxError_Function <else> 19"},
        {"if a then if b then 1 else 2", "SyntaxError_IfExpression_MissingElse <> 29"},
        {"p.j[1)", "SyntaxError_Array_MissingCloseBracket <)> 7"},
        {"p.j[,", "SyntaxError_Array_MissingCloseBracket <,> 6"},
        // Empty brackets and parentheses end the parse before the next token is read.
        {"() + 1", "SyntaxError_Group_MissingExpression <)> 3"},
        {"a[] b", "SyntaxError_Array_MissingIndexes <]> 4"},
        // Outside strings and quoted names, every byte of a character beyond ASCII is invalid; columns count bytes.
        {"\xC3\xA9", "LexicalError <\xC3> 2"},
        {"\"\xC3\xA9\" $", "LexicalError <$> 7"},
        {"0d", "LexicalError <d> 3"},
        {"NOT a", "LexicalError <a> 6"},
        {"!a", "LexicalError <!> 2"},
        {"a\fb", "LexicalError <\f> 3"},
        {"self.1", "LexicalError <1> 7"},
    };
    for (const auto& [text, summary] : cases) {
        // Ends the test if a text parses after all, because the lines below dereference the error.
        ASSERT_EQ(TryParse(text), E_FAIL) << text;
        EXPECT_EQ(ErrorSummary(), summary) << text;
        EXPECT_EQ(_error->GetExpression(), text);
        // BuildExpressionErrorMessage returns an unknown key unchanged, so a key that shows up in
        // the message means that its text is missing.
        EXPECT_THAT(_error->BuildNLSMessage().Bytes(), testing::Not(ContainsPattern("(Lexical|Syntax)Error")));
    }
}

TEST_F(FlowSyntax, MessagesPointAtTheColumn) {
    TryParse("");
    EXPECT_EQ(_error->BuildNLSMessage(), BuildExpressionErrorMessage("LexicalError", "1", "") + "\n\n^");
    TryParse("ab[]");
    // The ] is the fourth byte, so the column is 5 and four underscores precede the caret. A
    // syntax error has a general heading with column and lexeme, and the message of its specific
    // key follows the caret; a lexical error has the heading alone.
    EXPECT_EQ(_error->BuildNLSMessage(), BuildExpressionErrorMessage("SyntaxError", "5", "]") + "\nab[]\n____^\n" +
                                             BuildExpressionErrorMessage("SyntaxError_Array_MissingIndexes"));
    // A key without a message comes back as it is, and its arguments are dropped.
    EXPECT_EQ(BuildExpressionErrorMessage("NoSuchKey", "1"), "NoSuchKey");
}

TEST_F(FlowSyntax, LaunchersAreIndependentAndResultsWithoutRootRefuseQueries) {
    QORBmeExpressionParsingLauncher first;
    QORBmeExpressionParsingLauncher second;
    // Both launchers hold a text before either parses, so the failure of the second would show in
    // the first if they shared state.
    first.Init("one");
    second.Init("+");
    const auto parsed = ZUVMake<QORBmeExpressionParsingResult>();
    const auto failed = ZUVMake<QORBmeExpressionParsingResult>();
    EXPECT_EQ(second.Parse(failed, _error), E_FAIL);
    const QORBmeExpressionParsingError_var untouched = _error;
    // A parse without a result leaves both the error and the text to parse.
    EXPECT_EQ(first.Parse(nullptr, _error), E_UNEXPECTED);
    EXPECT_TRUE(_error == untouched);
    EXPECT_OK(first.Parse(parsed, _error));
    EXPECT_FALSE(_error);

    ZUVListValZUVUnicodeString names;
    EXPECT_OK(parsed->ListOfIdentifiers(names));
    EXPECT_EQ(failed->ListOfIdentifiers(names), E_UNEXPECTED);
    EXPECT_THAT(names, testing::ElementsAre("one"));
    // One soft assertion comes from the parse without a result, one from the query without a root.
    // Taking the count restarts it, so the 7 below covers only later calls.
    EXPECT_EQ(TakeSoftAssertions(), 2);

    // Every other query of a result without a root leaves its outputs as they were, or answers no literal.
    ZUVUnicodeString text = "old";
    unsigned type = 7;
    EXPECT_EQ(failed->RegenerateExpression(text), E_UNEXPECTED);
    EXPECT_EQ(failed->ValidateSemantic(_params, type, _error), E_UNEXPECTED);
    EXPECT_EQ(failed->GenerateModelicaExpression(_params, *_context, text), E_UNEXPECTED);
    EXPECT_FALSE(_error);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(type, 7U);
    // Unlike the refused calls above, this one writes its output: the type becomes kNone.
    EXPECT_FALSE(failed->IsALiteralValue(type));
    EXPECT_EQ(type, kNone);

    QORBmeCaseExpressionParsingLauncher caseLauncher;
    caseLauncher.Init("< ");
    const auto failedCase = ZUVMake<QORBmeCaseExpressionParsingResult>();
    EXPECT_EQ(caseLauncher.Parse(failedCase, _error), E_FAIL);
    const QORBmeExpressionParsingError_var caseError = _error;
    EXPECT_EQ(failedCase->ValidateSemantic(_params, _error), E_UNEXPECTED);
    EXPECT_EQ(failedCase->GenerateModelicaCaseCondition("t", _params, *_context, text), E_UNEXPECTED);
    EXPECT_EQ(failedCase->GenerateCompositeTestCaseCondition("t", text), E_UNEXPECTED);
    EXPECT_TRUE(_error == caseError);
    EXPECT_EQ(text, "old");
    // Three calls on the plain result, its literal test and three calls on the case result make
    // seven. The failed case parse adds none.
    EXPECT_EQ(TakeSoftAssertions(), 7);

    // A parse takes the text: parsing again before the next Init reads an empty text.
    EXPECT_EQ(first.Parse(ZUVMake<QORBmeExpressionParsingResult>(), _error), E_FAIL);
    EXPECT_EQ(ErrorSummary(), "LexicalError <> 1");
    EXPECT_EQ(_error->GetExpression(), "");
}

TEST_F(FlowSyntax, DebugSwitchesTraceTokensAndDumpTheTree) {
    // Prints the tree of a text that parsed. The switch stays on for the second text, which shows
    // no tree because it fails.
    QORBmSwitches::Set(QORBmSwitch::DebugParser, 1);
    testing::internal::CaptureStdout();
    Parse("-v[0x1].f(2.5) >= g(\"t\")");
    QORBmSwitches::Set(QORBmSwitch::DebugLexer, 1);
    TryParse("ab $");
    // An integer literal shows its base in the label and its digits without the prefix, so 0x1
    // becomes INTEGER HEX and 1. The lexer traces blanks too and counts columns as the error
    // summaries do: ab ends at byte 2 and gives 3.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "  RECORD\n"
              "    + BINARY EXP {GRATER_OR_EQUAL}\n"
              "      + UNARY EXP {MINUS}\n"
              "        + VARIABLE : Identifier = v\n"
              "          + INDEXES\n"
              "            + LITERAL {INTEGER HEX} = 1\n"
              "          + ACCESSOR : Identifier = f\n"
              "            + PARAMETERS\n"
              "              + DOUBLE = 2.5\n"
              "      + FUNCTION = g\n"
              "        + PARAMETERS\n"
              "          + STRING = \"t\"\n"
              "##LEXER## lexeme 'ab' BMEcolumn(3) \n"
              "##LEXER## lexeme ' ' BMEcolumn(4) \n"
              "##LEXER## lexeme '$' BMEcolumn(5) \n");
}

TEST_F(FlowSyntax, DumpsPutEachNodeOneLevelBelowItsParent) {
    struct Lines : QORBmeAstDumpOutput {
        void PrintLine(unsigned indent, const ZUVUnicodeString& text) override {
            lines += std::to_string(indent) + " " + text.Bytes() + "\n";
        }
        std::string lines;
    } out;
    // Dumping starts at level 1 for the node it is called on, here the single item, so the RECORD
    // above it does not appear.
    Parse("if a then true else if b then 0b1 else 2.5").GetUniqRecordItem()->Dump(out);
    QORBmeAstNode::BindTransientGroupIONodes({"a", "b"})->Dump(out);
    Parse("x").BindControlTransientNodeOrSemanticError(kDouble, _error)->Dump(out);
    Parse("a").BindInvertAssignmentTransientNodeOrSemanticError(kBoolean, _error)->Dump(out);
    // Empty parentheses leave a function without arguments but give an accessor an empty list.
    Parse("f() + p.f()").GetUniqRecordItem()->Dump(out);
    EXPECT_EQ(out.lines,
              "1 IF EXPR\n"
              "2 VARIABLE : Identifier = a\n"
              "2 BOOLEAN = true\n"
              "2 IF EXPR\n"
              "3 VARIABLE : Identifier = b\n"
              "3 LITERAL {INTEGER BIN} = 1\n"
              "3 DOUBLE = 2.5\n"
              "1 GROUP IO (Transient)\n"
              "2 VARIABLE (Transient) - Identifier = a\n"
              "2 VARIABLE (Transient) - Identifier = b\n"
              "1 ASSIGNMENT\n"
              "2 VARIABLE : Identifier = x\n"
              "2 <Control>\n"
              "1 ASSIGNMENT\n"
              "2 VARIABLE : Identifier = a\n"
              "2 <Invert>\n"
              "1 BINARY EXP {PLUS}\n"
              "2 FUNCTION = f\n"
              "2 VARIABLE : Identifier = p\n"
              "3 ACCESSOR : Identifier = f\n"
              "4 PARAMETERS\n");
}

TEST_F(FlowSyntax, EachKindOfNodeDumpsItsOwnName) {
    struct FirstLine : QORBmeAstDumpOutput {
        void PrintLine(unsigned, const ZUVUnicodeString& text) override {
            // A node prints its own line before those of its children, so the first line belongs
            // to the node under test.
            if (line.empty()) line = text.Bytes();
        }
        std::string line;
    };
    // The same sign can name two nodes: with a left operand < is LOWER, without one it is CASE
    // LOWER.
    const std::pair<const char*, const char*> cases[] = {
        {"1 = 2", "BINARY EXP {EQUAL}"},
        {"1 ** 2", "BINARY EXP {POWER}"},
        {"1 <> 2", "BINARY EXP {NOT_EQUAL}"},
        {"1 < 2", "BINARY EXP {LOWER}"},
        {"1 <= 2", "BINARY EXP {LOWER_OR_EQUAL}"},
        {"1 > 2", "BINARY EXP {GREATER}"},
        {"1 >= 2", "BINARY EXP {GRATER_OR_EQUAL}"},
        {"1 + 2", "BINARY EXP {PLUS}"},
        {"1 - 2", "BINARY EXP {MINUS}"},
        {"1 * 2", "BINARY EXP {MULTIPLY}"},
        {"1 / 2", "BINARY EXP {DIVIDE}"},
        {"1 % 2", "BINARY EXP {MOD}"},
        {"a and b", "BINARY EXP {AND}"},
        {"a or b", "BINARY EXP {OR}"},
        {"a xor b", "BINARY EXP {XOR}"},
        {"s ++ s", "BINARY EXP {CONCATENATE}"},
        {"1 & 2", "BINARY EXP {BITWISE AND}"},
        {"1 | 2", "BINARY EXP {BITWISE OR}"},
        {"1 ^^ 2", "BINARY EXP {BITWISE XOR}"},
        {"1 << 2", "BINARY EXP {BITWISE SHL}"},
        {"1 >> 2", "BINARY EXP {BITWISE SHR}"},
        {"1 -> 2", "BINARY EXP {CASE BETWEEN}"},
        {"not a", "UNARY EXP {NOT}"},
        {"~1", "UNARY EXP {BITWISE NOT}"},
        {"< 1", "UNARY EXP {CASE LOWER}"},
        {"<= 1", "UNARY EXP {CASE LOWER_OR_EQUAL}"},
        {"> 1", "UNARY EXP {CASE GREATER}"},
        {">= 1", "UNARY EXP {CASE GRATER_OR_EQUAL}"},
        {"= 1", "UNARY EXP {CASE EQUAL}"},
        {"<> 1", "UNARY EXP {CASE NOT EQUAL}"},
        {"{1}", "ARRAY"},
        {"(1)", "GROUP"},
        {"0d12", "LITERAL {INTEGER DEC} = 12"},
        {"0b10", "LITERAL {INTEGER BIN} = 10"},
        {"false", "BOOLEAN = false"},
        {"self.$\"a b\"", "VARIABLE : Identifier = self.$\"a b\""},
    };
    for (const auto& [text, line] : cases) {
        // Made anew for each text, because it never replaces a line it has.
        FirstLine out;
        Parse(text).GetUniqRecordItem()->Dump(out);
        EXPECT_EQ(out.line, line) << text;
    }
}

TEST_F(FlowSyntax, VisitsShowParentsBeforeTheirChildrenInSourceOrder) {
    struct Texts : QORBmeNodeVisitor<QORBmeAstNode> {
        void Visit(QORBmeAstNode* node) override { texts.push_back(node->RegenerateExpression().Bytes()); }
        std::vector<std::string> texts;
    } visitor;
    Parse("a * b + c * f(d)").GetUniqRecordItem()->VisitNodes(visitor);
    // The last d comes twice: the parameter list of f is a node of its own and regenerates to the
    // same text as its only argument.
    EXPECT_THAT(visitor.texts,
                testing::ElementsAre("a * b + c * f(d)", "a * b", "a", "b", "c * f(d)", "c", "f(d)", "d", "d"));
}

TEST_F(FlowSyntax, IdentifiersAreBareNamesListedOnce) {
    ZUVListValZUVUnicodeString names{"k"};
    // The self prefix, accessor and function names and the arguments of an accessor call are left
    // out. Function arguments and the indexes of a variable are searched. The k already in the
    // list is not added again.
    Parse("self.v[i].j[k] + f($\"a b\", v) + p.abs(ignored)").GetIdentifiers(names);
    EXPECT_THAT(names, testing::ElementsAre("k", "v", "i", "a b", "p"));
}

TEST_F(FlowSyntax, ValueTestsUseTheValueOfALiteral) {
    struct Case {
        const char* text;
        std::optional<double> real;
        std::optional<int> integer;
        bool negative;
    };
    // Hexadecimal values wrap at 64 bits: 0x10000000000000002 is 2^64 + 2 and counts as 2.
    // 0x100000000 is 4294967296, too large for an int, so it has a real value only. The minus in
    // front of a number decides the sign, so -0.0e5 is both negative and zero. A literal in
    // parentheses, as in (0), has no value here.
    const Case cases[] = {
        {"3", 3, 3, false},
        {"3.5", 3.5, {}, false},
        {"-0x10", -16, -16, true},
        {"0b11", 3, 3, false},
        {"0x0", 0, 0, false},
        {"0x100000000", 4294967296.0, {}, false},
        {"-0.0e5", 0, {}, true},
        {"0x10000000000000002", 2, 2, false},
        {"1e-300", 1e-300, {}, false},
        {"0", 0, 0, false},
        {"0b0", 0, 0, false},
        {"0x10", 16, 16, false},
        {"0.000", 0, {}, false},
        {".0", 0, {}, false},
        {"0.", 0, {}, false},
        {"-x", {}, {}, false},
        {"(0)", {}, {}, false},
        {"-true", {}, {}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const QORBmeAstNode& root = Parse(each.text);
        // Both outputs must be written even when the answer is no: real becomes -1 and integer 0,
        // never the 7 they start with.
        double real = 7;
        int integer = 7;
        EXPECT_EQ(root.IsADoubleValue(real), each.real.has_value());
        EXPECT_EQ(real, each.real.value_or(-1));
        EXPECT_EQ(root.IsAnIntegerValue(integer), each.integer.has_value());
        EXPECT_EQ(integer, each.integer.value_or(0));
        // An empty optional does not equal 0.0, so a text without a value is expected not to be
        // zero.
        EXPECT_EQ(root.IsAZeroValue(_type), each.real == 0.0);
        EXPECT_EQ(root.GetUniqRecordItem()->IsANegativeValue(_type), each.negative);
    }
    Parse("-5");
    EXPECT_TRUE(_result->IsALiteralValue(_type));
    EXPECT_EQ(_type, kNumber);
    // The first tuple fixes the element type for the plain braces of the second. A type is
    // reported only for a zero: 1e-300 is tiny but not zero, so it sets kNone.
    for (const auto& [text, zero, type] : {std::tuple{"0.000", true, kDouble}, {"1e-300", false, kNone}}) {
        _type = 7;
        EXPECT_EQ(Parse(text).GetUniqRecordItem()->IsAZeroValue(_type), zero) << text;
        EXPECT_EQ(_type, type) << text;
    }
}

TEST_F(FlowSyntax, NamesAreQuotedUnlessTheyReadAsThemselves) {
    for (const char* name : {"speed", "$a", "x_1#'", "self"}) {
        EXPECT_FALSE(QORBmeNamingServices::IsQuotedNameNeeded(name)) << name;
    }
    // Quotes are needed where the bare text would not read as one variable of that name: a
    // keyword, a leading digit, an accessor, an index, several tokens, or a blank that would be
    // lost.
    for (const char* name : {"", "a b", " a", "1a", "if", "self.a", "a[1]", "a.x", "$\"a\"", "a,b", "a)"}) {
        EXPECT_TRUE(QORBmeNamingServices::IsQuotedNameNeeded(name)) << name;
    }
    ZUVUnicodeString name;
    EXPECT_TRUE(QORBmeNamingServices::ParseExpressionName("$\"a b\"", name));
    EXPECT_EQ(name, "a b");
    // A refused text empties the output instead of leaving the name from the call before.
    EXPECT_FALSE(QORBmeNamingServices::ParseExpressionName("a b", name));
    EXPECT_EQ(name, "");
}

TEST_F(FlowSyntax, RenamingTouchesOnlyVariablesAndNeverWritesADoubleQuote) {
    QORBmeRenameMap names;
    // The entries for a and x do not chain: a variable is replaced once, by its original name, so
    // a ends as x and not as new name.
    names.Insert("a", "x");
    names.Insert("x", "new name");
    names.Insert("q", "say \"no\"");

    QORBmeAstReplaceDecorator renaming(names);
    // The accessor x, the function a and the string "a" keep their text. The variable $"a" loses
    // its quotes because x reads as itself, while new name gains them.
    EXPECT_EQ(Parse("a[x].x + a(\"a\") + $\"a\"").RegenerateExpression(&renaming), "x[$\"new name\"].x + a(\"a\") + x");
    EXPECT_TRUE(renaming.HasChanged());

    // A name that becomes "self" before an accessor is quoted, or it would read as the self prefix.
    names.Insert("p", "self");
    QORBmeAstReplaceDecorator toSelf(names);
    EXPECT_EQ(Parse("p.x + p").RegenerateExpression(&toSelf), "$\"self\".x + self");

    // A quoted name has no escape for a double quote, so the new name for q cannot be written; q
    // stays and does not count as a change.
    QORBmeAstReplaceDecorator refusing(names);
    EXPECT_EQ(Parse("q + other").RegenerateExpression(&refusing), "q + other");
    EXPECT_FALSE(refusing.HasChanged());
}

}  // namespace
