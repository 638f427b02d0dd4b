#include <functional>

#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeArdExpressionParsing.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "support/Fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using DataDefinitionTest = Fixture;

const QORBmeArdExpressionSemanticParameters kNoDataEntity{nullptr};

const QORBmeDataDefinition& Definition(const ZUVUnicodeString& text) {
    return *QORBmeDataDefinitionCatalog::GetBmeCatalog().GetCatalogEntry(text);
}

/// The first error of parsing and then checking a text.
QORBmeArdExpressionParsingError_var ArrayError(const char* text) {
    QORBmeArdExpressionParsingLauncher launcher;
    launcher.Init(text);
    const auto result = ZUVMake<QORBmeArdExpressionParsingResult>();
    QORBmeArdExpressionParsingError_var error;
    HRESULT code = launcher.Parse(result, error);
    if (code == S_OK) code = result->GetAst()->ValidateSemantic(kNoDataEntity, error);
    EXPECT_EQ(code, error ? E_FAIL : S_OK) << text;
    return error;
}

std::string MessageOf(const ZUVUnicodeString& text) {
    Severity level = Severity::None;
    ZUVUnicodeString message;
    EXPECT_OK(Definition(text).CheckErrors(kNoDataEntity, &level, &message));
    EXPECT_EQ(level, Severity::Error);
    return message.Bytes();
}

std::vector<ZUVUnicodeString> Tuples(const char* text, bool fromOne) {
    struct Collector : QORBmeDataDefinitionIndexesVisitor {
        void Visit(std::span<const int> indexes) override { tuples.push_back(JoinIntegers(indexes)); }
        std::vector<ZUVUnicodeString> tuples;
    } collector;
    Definition(text).VisitIndexes(collector, fromOne);
    return collector.tuples;
}

int PositionIn(const char* text, const std::vector<int>& indexes) {
    return Definition(text).ComputePositionFromIndexes(indexes);
}

TEST_F(DataDefinitionTest, ATextGivesDegreesBasesAndAShape) {
    const QORBmeDataDefinition& plain = Definition("[ 2 ,\t003 ]");
    EXPECT_THAT(plain.GetDegrees(), ElementsAre(2, 3));
    EXPECT_THAT(plain.GetBases(), ElementsAre(1, 1));
    EXPECT_EQ(plain.GetArrayItemNumber(), 6);
    EXPECT_EQ(plain.GetAst()->RegenerateExpression(), "[2,003]");
    EXPECT_EQ(plain.CheckErrors(kNoDataEntity, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(&plain, &Definition("[ 2 ,\t003 ]"));
    EXPECT_NE(&plain, &Definition("[2,3]"));
    EXPECT_EQ(plain.GetExpressionTypeExtra(), Definition("[2,3]").GetExpressionTypeExtra());

    const QORBmeDataDefinition& conformant = Definition("[2, *] (indexing = {0, 1})");
    EXPECT_EQ(conformant.GetDegreesKey(), "2,-1");
    EXPECT_THAT(conformant.GetBases(), ElementsAre(0, 1));
    EXPECT_EQ(conformant.GetArrayItemNumber(), -1);
    EXPECT_EQ(conformant.GetAst()->RegenerateExpression(), "[2,*](indexing={0,1})");
}

TEST_F(DataDefinitionTest, TextsGiveTheirRegeneratedTextDegreesBasesAndShape) {
    struct Case {
        const char* text;
        const char* regenerated;
        const char* degrees;
        const char* bases;
        int items;
        const char* shape;
    };
    const Case cases[] = {
        {"[ 2 , 3 ]", "[2,3]", "2,3", "1,1", 6, "ArrayOfDoubles[2,3]"},
        {"\t[007]\r\n", "[007]", "7", "1", 7, "ArrayOfDoubles[7]"},
        {"[2,3,4,5]", "[2,3,4,5]", "2,3,4,5", "1,1,1,1", 120, "ArrayOfDoubles[2,3,4,5]"},
        {"[*]", "[*]", "-1", "1", -1, "ArrayOfDoubles[*]"},
        {" [ 2 , * ] ( indexing = { 0 , 1 } ) ", "[2,*](indexing={0,1})", "2,-1", "0,1", -1, "ArrayOfDoubles[2,*]"},
        {"[2](indexing={00})", "[2](indexing={00})", "2", "0", 2, "ArrayOfDoubles[2]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const QORBmeDataDefinition& definition = Definition(each.text);
        ASSERT_TRUE(definition.GetAst());
        EXPECT_EQ(definition.GetAst()->RegenerateExpression(), each.regenerated);
        EXPECT_EQ(definition.GetDegreesKey(), each.degrees);
        EXPECT_EQ(JoinIntegers(definition.GetBases()), each.bases);
        EXPECT_EQ(definition.GetArrayItemNumber(), each.items);
        EXPECT_EQ(ConvertExpressionTypesToString(ExpressionType::kDoubleArray, definition.GetExpressionTypeExtra()),
                  each.shape);
    }
}

TEST_F(DataDefinitionTest, ATextThatFailsAfterItsRootWasMadeHasNoShape) {
    const QORBmeDataDefinition& definition = Definition("[2]x");
    EXPECT_EQ(definition.GetAst(), nullptr);
    EXPECT_EQ(definition.GetExpressionTypeExtra(), nullptr);
    EXPECT_EQ(definition.GetArrayItemNumber(), 0);
    EXPECT_THAT(definition.GetDegrees(), ElementsAre());
    EXPECT_EQ(definition.GetDegreesKey(), "");
    EXPECT_OK(definition.CheckErrors(kNoDataEntity, nullptr, nullptr));
    EXPECT_THAT(MessageOf("[2]x"), HasSubstr("[2]x"));
}

TEST_F(DataDefinitionTest, FaultyTextsGetTheirKeyColumnAndLexeme) {
    const std::tuple<const char*, const char*, unsigned, const char*> cases[] = {
        {"[2,3", "SyntaxError_MissingCloseBracket", 5, ""},
        {"[2,", "SyntaxError_MissingCloseBracket", 4, ""},
        {"[2,]", "SyntaxError_InvalidDegrees", 5, "]"},
        {"[2 3]", "SyntaxError_InvalidDegrees", 5, "3"},
        {"[2x]", "SyntaxError_InvalidDegrees", 4, "x"},
        {"[2(indexing={0})", "SyntaxError_InvalidDegrees", 4, "("},
        {"", "LexicalError", 1, ""},
        {" \t ", "LexicalError", 4, ""},
        {"[]", "LexicalError", 3, "]"},
        {"[-1]", "LexicalError", 3, "-"},
        {"2", "LexicalError", 2, "2"},
        {"[2]:", "LexicalError", 5, ":"},
        {"[2](Indexing={0})", "LexicalError", 6, "I"},
        {"[2](inde", "LexicalError", 6, "i"},
        {"[2](indexing={})", "LexicalError", 16, "}"},
        {"[2](indexingx={0})", "LexicalError", 14, "x"},
        {"[2](indexing={0})x", "LexicalError", 19, "x"},
        {"[2](indexing={0}", "LexicalError", 17, ""},
        {"[2](indexing={*})", "LexicalError", 16, "*"},
        {"[2\v]", "SyntaxError_InvalidDegrees", 4, "\v"},
        {"[2\x01]", "SyntaxError_InvalidDegrees", 4, "\x01"},
        {"[2,3)", "SyntaxError_InvalidDegrees", 6, ")"},
        {"[2=]", "SyntaxError_InvalidDegrees", 4, "="},
        {"[0,2,3,4,5]", "SemanticError_Degree_NotSupportedDegreesNumber", 0, "[0,2,3,4,5]"},
        {"[2,0](indexing={2})", "SemanticError_Degree_UnexpectedValue", 0, "0"},
        {"[4294967295]", "SemanticError_Degree_UnexpectedValue", 0, "4294967295"},
        {"[65536,65537]", "SemanticError_Degree_UnexpectedValue", 0, "65537"},
        {"[*]", "SemanticError_Degree_ConformantDeclarationNotSupported", 0, "*"},
        {"[2](indexing={0,2})", "SemanticError_Indexing_UnexpectedValue", 0, "2"},
        {"[2](indexing={4294967296})", "SemanticError_Indexing_UnexpectedValue", 0, "4294967296"},
        {"[2](indexing={0,1})", "SemanticError_Indexing_UnexpectedIndexing", 0, "(indexing={0,1})"},
        {"[1,2,3,4,5]", "SemanticError_Degree_NotSupportedDegreesNumber", 0, "[1,2,3,4,5]"},
        {"[0]", "SemanticError_Degree_UnexpectedValue", 0, "0"},
        {"[2](indexing={2})", "SemanticError_Indexing_UnexpectedValue", 0, "2"},
    };
    for (const auto& [text, key, column, lexeme] : cases) {
        SCOPED_TRACE(text);
        const QORBmeArdExpressionParsingError_var error = ArrayError(text);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetErrorId(), key);
        EXPECT_EQ(error->GetColumn(), column);
        EXPECT_EQ(error->GetLexeme(), lexeme);
        const std::string_view keyText = key;
        EXPECT_EQ(error->GetKind(), keyText.starts_with("Lexical")  ? QORBmeParsingErrorBase::Kind::Lexical
                                    : keyText.starts_with("Syntax") ? QORBmeParsingErrorBase::Kind::Syntax
                                                                    : QORBmeParsingErrorBase::Kind::Semantic);
        EXPECT_THAT(error->BuildNLSMessage().Bytes(), Not(HasSubstr(key))) << "the key has no text";
    }
    EXPECT_THAT(ArrayError("[2](indexing={0,1})")->GetArguments(), ElementsAre("{0} or {1}"));
    EXPECT_THAT(ArrayError("[2,3,4](indexing={0})")->GetArguments(), ElementsAre("{0,0,0} or {1,1,1}"));
}

TEST_F(DataDefinitionTest, ANullSemanticKeyLeavesTheErrorAsItWas) {
    using Kind = QORBmeParsingErrorBase::Kind;
    const auto nullPointer = [](QORBmeParsingErrorBase& error) {
        const char* const key = nullptr;
        error.SetSemanticErrorId(key, {"x"});
    };
    const auto nullView = [](QORBmeParsingErrorBase& error) { error.SetSemanticErrorId(std::string_view(), {"x"}); };
    for (const auto& setNullKey : {std::function(nullPointer), std::function(nullView)}) {
        for (const char* syntaxKey : {static_cast<const char*>(nullptr), "SyntaxError_InvalidDegrees"}) {
            SCOPED_TRACE(syntaxKey ? syntaxKey : "fresh");
            const auto error = ZUVMake<QORBmeArdExpressionParsingError>("x", 3);
            if (syntaxKey) error->SetSyntaxErrorId(syntaxKey);
            setNullKey(*error);
            EXPECT_EQ(TakeSoftAssertions(), 1);
            EXPECT_EQ(error->GetKind(), syntaxKey ? Kind::Syntax : Kind::None);
            EXPECT_EQ(error->GetErrorId(), syntaxKey ? syntaxKey : "");
            EXPECT_THAT(error->GetArguments(), ElementsAre());
        }
    }
    // An empty key is still a key.
    const auto error = ZUVMake<QORBmeArdExpressionParsingError>("x", 3);
    error->SetSemanticErrorId("", {"x"});
    EXPECT_EQ(error->GetKind(), Kind::Semantic);
    EXPECT_THAT(error->GetArguments(), ElementsAre("x"));
}

TEST_F(DataDefinitionTest, MessagesPointAtTheFault) {
    EXPECT_EQ(MessageOf("[2,3"),
              "Syntax error at column 5: ''\n[2,3\n    ^\nThe closing bracket is missing.\n"
              "Expected one to four sizes, and optionally the first index of each: [2,3] or [2,3](indexing={0,1}).");
    EXPECT_EQ(MessageOf("[2, 3] (indexing={0})"),
              "Invalid array definition at column 0: '(indexing={0})'\n[2,3](indexing={0})\n_____^^^^^^^^^^^^^^\n"
              "The indexing gives one first index for each dimension, as in {0,0} or {1,1}.");
    EXPECT_EQ(MessageOf("[1,2,3,4,5]"),
              "Invalid array definition at column 0: '[1,2,3,4,5]'\n[1,2,3,4,5]\n^^^^^^^^^^^\n"
              "An array has at most four dimensions.");
    EXPECT_EQ(MessageOf("[]"),
              "Unexpected text at column 3: ']'\n[]\n  ^\n"
              "Expected one to four sizes, and optionally the first index of each: [2,3] or [2,3](indexing={0,1}).");
}

TEST_F(DataDefinitionTest, PositionsAndIndexesAreInRowOrder) {
    const char* const text = "[2,3](indexing={0,1})";
    EXPECT_THAT(Tuples(text, false), ElementsAre("0,1", "0,2", "0,3", "1,1", "1,2", "1,3"));
    EXPECT_THAT(Tuples(text, true), ElementsAre("1,1", "1,2", "1,3", "2,1", "2,2", "2,3"));
    EXPECT_THAT(Tuples("[2,*]", false), ElementsAre());
    EXPECT_THAT(Tuples("[*]", false), ElementsAre());
    EXPECT_EQ(PositionIn("[2,3]", {2, 3}), 6);
    EXPECT_EQ(PositionIn("[2,3]", {3, 1}), -1);
    EXPECT_EQ(Definition("[4](indexing={0})").GetIndexesInfoFromPosition(1)->GetIndexesAsString(), "[0]");
    EXPECT_EQ(Definition("[4](indexing={0})").GetIndexesInfoFromPosition(1)->GetOneBasedIndexesAsString(), "[1]");
    EXPECT_EQ(PositionIn("[4](indexing={0})", {3}), 4);
    EXPECT_EQ(PositionIn("[4](indexing={0})", {4}), -1);

    for (int position = 1; position <= 6; ++position) {
        const QORBmArrayItemIndexes& item = *Definition(text).GetIndexesInfoFromPosition(position);
        EXPECT_EQ(PositionIn(text, {item.get_indexes(), item.get_indexes() + item.get_indexes_size()}), position);
    }
    const QORBmArrayItemIndexes* const second = Definition(text).GetIndexesInfoFromPosition(2);
    EXPECT_EQ(second->GetIndexesAsString(), "[0,2]");
    EXPECT_EQ(second->GetOneBasedIndexesAsString(), "[1,2]");
    EXPECT_EQ(second, Definition(text).GetIndexesInfoFromPosition(2));

    for (const std::vector<int>& outside : {std::vector{2, 1}, {0, 0}, {0, 4}, {INT_MIN, 1}, {0}, {0, 1, 1}}) {
        EXPECT_EQ(PositionIn(text, outside), -1);
    }
    EXPECT_EQ(Definition(text).GetIndexesInfoFromPosition(0), nullptr);
    EXPECT_EQ(Definition(text).GetIndexesInfoFromPosition(7), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(DataDefinitionTest, HugeAndInconsistentDefinitionsAreSafe) {
    EXPECT_EQ(Definition("[2147483647]").GetIndexesInfoFromPosition(INT_MAX)->GetIndexesAsString(), "[2147483647]");
    EXPECT_EQ(Definition("[4294967295]").GetArrayItemNumber(), 0);
    EXPECT_EQ(Definition("[65536,65537]").GetArrayItemNumber(), 0);
    EXPECT_EQ(PositionIn("[65536,65537]", {1, 1}), -1);

    EXPECT_EQ(PositionIn("[2,3](indexing={0})", {0, 1}), -1);
    EXPECT_EQ(Definition("[2,3](indexing={0})").GetIndexesInfoFromPosition(1), nullptr);
    EXPECT_EQ(Definition("[2](indexing={2147483647})").GetIndexesInfoFromPosition(2), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 2);

    std::string manyDegrees = "[1";
    for (int i = 0; i < 100'000; ++i) manyDegrees += ",1";
    EXPECT_THAT(MessageOf(manyDegrees + "]"), testing::EndsWith("at most four dimensions."));
}

TEST_F(DataDefinitionTest, TheDebugSwitchDumpsTheTree) {
    QORBmSwitches::Set(QORBmSwitch::DebugArrayDefinitionParser, 1);
    testing::internal::CaptureStdout();
    Definition("[*](indexing={0})");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "  DEFINITION\n    + DEGREES\n      + DEGREE = *\n    + INDEXING\n      + BASE = 0\n");
}

}  // namespace

namespace {

TEST_F(DataDefinitionTest, TheLauncherEmptiesTheErrorItHandsOutUnlessItHasNoResult) {
    QORBmeArdExpressionParsingLauncher launcher;
    launcher.Init("[");
    QORBmeArdExpressionParsingError_var error;
    EXPECT_EQ(launcher.Parse(ZUVMake<QORBmeArdExpressionParsingResult>(), error), E_FAIL);
    ASSERT_TRUE(error);
    const QORBmeArdExpressionParsingError_var first = error;
    EXPECT_EQ(launcher.Parse(nullptr, error), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(error == first);
    launcher.Init("[2]");
    EXPECT_OK(launcher.Parse(ZUVMake<QORBmeArdExpressionParsingResult>(), error));
    EXPECT_FALSE(error);
}

}  // namespace
