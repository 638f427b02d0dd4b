#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeGrammarCatalog.h"
#include "support/Fixture.h"

using namespace ExpressionType;
using testing::HasSubstr;

namespace {

class GrammarCatalogTest : public Fixture {
protected:
    QORBmeGrammarCatalog& _catalog = QORBmeGrammarCatalog::GetCatalog();
};

TEST_F(GrammarCatalogTest, ListsEveryEntryWithItsTexts) {
    std::map<ZUVUnicodeString, int> counts;
    for (const QORBmeGrammarDefinition_var& entry : _catalog.GetGrammarDefinitions()) {
        ++counts[entry->GetNLSType()];
        EXPECT_THAT(entry->GetNLSKind().Bytes() + entry->GetNLSDescription().Bytes(), Not(HasSubstr("_")))
            << "a key has no text";
    }
    const std::map<ZUVUnicodeString, int> expected{{"Function", 37},    {"Operator", 30}, {"Expression", 3},
                                                   {"Data member", 22}, {"Property", 1},  {"Function accessor", 2}};
    EXPECT_EQ(counts, expected);

    ZUVOmxArray<ZUVString> functions;
    EXPECT_OK(_catalog.GetSupportedFunctions(functions));
    EXPECT_EQ(functions.size(), 37u);
    EXPECT_EQ(functions.front(), "sin");
}

TEST_F(GrammarCatalogTest, ReadsTheSwitchesWhenItFillsAndKeepsItsEntries) {
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    QORBmSwitches::Set(QORBmSwitch::CartesianFunction, 0);
    const QORBmeFunctionDefinition* const sine = _catalog.GetFunctionDefinition("sin");
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 1);
    ASSERT_EQ(_catalog.GetGrammarDefinitions().Size(), 66);
    EXPECT_EQ(_catalog.GetGrammarDefinitions()[66]->GetSymbol(), ">=");
    EXPECT_EQ(_catalog.GetAccessorDefinition("x"), nullptr);

    _catalog.Flush();
    EXPECT_EQ(_catalog.GetGrammarDefinitions().Size(), 94);
    EXPECT_EQ(_catalog.GetFunctionDefinition("Cartesian"), nullptr);
    EXPECT_EQ(_catalog.GetFunctionDefinition("sin"), sine);

    QORBmSwitches::Set(QORBmSwitch::CartesianFunction, 1);
    _catalog.Flush();
    EXPECT_EQ(_catalog.GetGrammarDefinitions().Size(), 95);
    EXPECT_TRUE(_catalog.GetFunctionDefinition("Cartesian"));
}

TEST_F(GrammarCatalogTest, FunctionsKnowHowManyArgumentsTheyTake) {
    const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
        {"sqrt", "1", {1}}, {"rand", "0", {0}}, {"fill", "2,3,4 or 5", {2, 3, 4, 5}}, {"max", "2", {2}}};
    for (const auto& [name, expected, valid] : cases) {
        SCOPED_TRACE(name);
        const QORBmeFunctionDefinition& function = *_catalog.GetFunctionDefinition(name);
        EXPECT_EQ(function.GetExpectedArgNumbers(), expected);
        for (int count = 0; count <= 6; ++count) {
            EXPECT_EQ(function.IsValidArgNumber(count), std::ranges::count(valid, count) == 1) << count;
        }
    }
    const QORBmeFunctionDefinition& random = *_catalog.GetFunctionDefinition("rand");
    EXPECT_EQ(random.GetPredefinedReturnType(), kNumber);
    EXPECT_EQ(random.GetMcaIdentifier(), "random");
    EXPECT_EQ(_catalog.GetFunctionDefinition("random"), nullptr);

    std::vector<std::string> computed;
    for (const QORBmeGrammarDefinition_var& entry : _catalog.GetGrammarDefinitions()) {
        const QORBmeFunctionDefinition* const function = entry->IsFunction();
        if (function && function->GetPredefinedReturnType() == 0) computed.push_back(function->GetSymbol().Bytes());
    }
    std::ranges::sort(computed);
    EXPECT_THAT(computed, testing::ElementsAre("abs", "fill", "max", "min", "mod"));
}

TEST_F(GrammarCatalogTest, AccessorsKnowTheirTypeAndTheirText) {
    QORBmSwitches::Set(QORBmSwitch::MaxJoints, 64);
    for (const auto& [symbol, expected] :
         {std::pair{"x", ".x"}, {"j", ".j[<idx>]"}, {"quaternion", ".quaternion"}, {"abs", ".abs()"}}) {
        ZUVUnicodeString inserted;
        EXPECT_TRUE(_catalog.GetAccessorDefinition(symbol)->InsertedExpressionProvided(inserted));
        EXPECT_EQ(inserted, expected);
    }
    EXPECT_EQ(_catalog.GetAccessorDefinition("abs")->IsFunctionAccessor()->GetMcaIdentifier(), "abs_p");
    EXPECT_EQ(_catalog.GetFunctionDefinition("abs")->GetMcaIdentifier(), "abs");
    const ZUVList<QORBmeGrammarDefinition_var>& entries = _catalog.GetGrammarDefinitions();
    EXPECT_EQ(entries[41]->IsFunction(), _catalog.GetFunctionDefinition("abs"));
    EXPECT_EQ(entries[90]->IsAccessor(), _catalog.GetAccessorDefinition("abs"));
    EXPECT_EQ(entries[90]->GetSymbol(), "abs");

    const QORBmeAccessorItemDefinition* const joints = _catalog.GetAccessorDefinition("j")->IsItemAccessor();
    unsigned type = kNone;
    QORBmeExpressionTypeExtra* extra = nullptr;
    EXPECT_OK(joints->GetItemExpressionTypes(type, &extra));
    EXPECT_EQ(ConvertExpressionTypesToString(type, extra), "ArrayOfDoubles[64]");
    EXPECT_EQ(joints->GetMcaKEY(), '"' + std::to_string(reinterpret_cast<std::uintptr_t>(joints)) + '"');
}

TEST_F(GrammarCatalogTest, NumericFunctionsTakeTheirTypeFromTheirArguments) {
    const std::tuple<const char*, std::vector<unsigned>, unsigned> cases[] = {
        {"abs", {kNumeric}, kDouble},          {"abs", {kInteger}, kInteger},
        {"abs", {kIntegral}, kInteger},        {"abs", {kNumber}, kNumber},
        {"max", {kInteger, kDouble}, kDouble}, {"min", {kNumber, kInteger}, kInteger},
        {"min", {kNumber, kNumber}, kNumber},  {"mod", {kInteger, kDouble}, kInteger},
    };
    for (const auto& [name, argTypes, expected] : cases) {
        unsigned type = kNone;
        _catalog.GetFunctionDefinition(name)->EvaluateReturnType(argTypes, {}, nullptr, type, nullptr);
        EXPECT_EQ(type, expected) << name;
    }
}

}  // namespace
