/*
 * Checks the catalog of functions, operators, expression forms and accessors that the expression
 * language offers. The table of expected entries fixes their order, which callers see through
 * indexes that start at 1. The catalog is a shared singleton that fills its list according to the
 * switches and keeps it until a flush, so a test has to set its switches before the first lookup
 * or flush afterwards. The later tests look up single definitions by symbol and check their
 * argument types, result types and generated identifiers, and finally the assertions that guard
 * their preconditions.
 */
#include "host/base/ZUVRuntimeView.h"
#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeGrammarCatalog.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

using namespace ExpressionType;
using testing::HasSubstr;

namespace {

/// Every entry in the order of the list: symbol, kind (Function, Operator, Expression form, Item accessor, Property,
/// Accessor function), category key and description key.
const std::tuple<const char*, char, const char*, const char*> kEntries[] = {
    {"sin", 'F', "TYPE_Mathematical", "FUNC_sin"},
    {"cos", 'F', "TYPE_Mathematical", "FUNC_cos"},
    {"tan", 'F', "TYPE_Mathematical", "FUNC_tan"},
    {"asin", 'F', "TYPE_Mathematical", "FUNC_asin"},
    {"acos", 'F', "TYPE_Mathematical", "FUNC_acos"},
    {"atan", 'F', "TYPE_Mathematical", "FUNC_atan"},
    {"atan2", 'F', "TYPE_Mathematical", "FUNC_atan2"},
    {"sinh", 'F', "TYPE_Mathematical", "FUNC_sinh"},
    {"cosh", 'F', "TYPE_Mathematical", "FUNC_cosh"},
    {"tanh", 'F', "TYPE_Mathematical", "FUNC_tanh"},
    {"exp", 'F', "TYPE_Mathematical", "FUNC_exp"},
    {"log", 'F', "TYPE_Mathematical", "FUNC_log"},
    {"log10", 'F', "TYPE_Mathematical", "FUNC_log10"},
    {"sqrt", 'F', "TYPE_Mathematical", "FUNC_sqrt"},
    {"toradian", 'F', "TYPE_Mathematical", "FUNC_toradian"},
    {"todegree", 'F', "TYPE_Mathematical", "FUNC_todegree"},
    {"mod", 'F', "TYPE_Mathematical", "FUNC_mod"},
    {"%", 'O', "TYPE_Mathematical", "OPER_mod"},
    {"rand", 'F', "TYPE_Mathematical", "FUNC_rand"},
    {"not", 'O', "TYPE_Boolean", "OPER_not"},
    {"and", 'O', "TYPE_Boolean", "OPER_and"},
    {"or", 'O', "TYPE_Boolean", "OPER_or"},
    {"xor", 'O', "TYPE_Boolean", "OPER_xor"},
    {"lnot", 'F', "TYPE_Bitwise", "FUNC_lnot"},
    {"land", 'F', "TYPE_Bitwise", "FUNC_land"},
    {"lor", 'F', "TYPE_Bitwise", "FUNC_lor"},
    {"lxor", 'F', "TYPE_Bitwise", "FUNC_lxor"},
    {"lsl", 'F', "TYPE_Bitwise", "FUNC_lsl"},
    {"lsr", 'F', "TYPE_Bitwise", "FUNC_lsr"},
    {"|", 'O', "TYPE_Bitwise", "OPER_lor"},
    {"&", 'O', "TYPE_Bitwise", "OPER_land"},
    {"^^", 'O', "TYPE_Bitwise", "OPER_lxor"},
    {"~", 'O', "TYPE_Bitwise", "OPER_lnot"},
    {"<<", 'O', "TYPE_Bitwise", "OPER_lsl"},
    {">>", 'O', "TYPE_Bitwise", "OPER_lsr"},
    {"+", 'O', "TYPE_Numerical", "OPER_plus"},
    {"-", 'O', "TYPE_Numerical", "OPER_minus"},
    {"*", 'O', "TYPE_Numerical", "OPER_multiply"},
    {"/", 'O', "TYPE_Numerical", "OPER_divide"},
    {"**", 'O', "TYPE_Numerical", "OPER_power"},
    {"abs", 'F', "TYPE_Numerical", "FUNC_abs"},
    {"<", 'O', "TYPE_Orderable", "OPER_lower"},
    {"<=", 'O', "TYPE_Orderable", "OPER_leq"},
    {">", 'O', "TYPE_Orderable", "OPER_greater"},
    {">=", 'O', "TYPE_Orderable", "OPER_geq"},
    {"min", 'F', "TYPE_Orderable", "FUNC_min"},
    {"max", 'F', "TYPE_Orderable", "FUNC_max"},
    {"=", 'O', "TYPE_Global", "OPER_equal"},
    {"<>", 'O', "TYPE_Global", "OPER_neq"},
    {"dim", 'F', "TYPE_Global", "FUNC_dim"},
    {"fill", 'F', "TYPE_Global", "FUNC_fill"},
    {"++", 'O', "TYPE_String", "OPER_conc"},
    {"BooleanToNumber", 'F', "TYPE_Conversion", "FUNC_BooleanToNumber"},
    {"NumberToBoolean", 'F', "TYPE_Conversion", "FUNC_NumberToBoolean"},
    {"DoubleToInteger", 'F', "TYPE_Conversion", "FUNC_DoubleToInteger"},
    {"IntegerToDouble", 'F', "TYPE_Conversion", "FUNC_IntegerToDouble"},
    {"ToString", 'F', "TYPE_Conversion", "FUNC_ToString"},
    {"if then else", 'E', "TYPE_Other", "EXPR_if"},
    {",,,", 'E', "TYPE_Case", "EXPR_CASE_record"},
    {"->", 'E', "TYPE_Case", "EXPR_CASE_between"},
    {"=", 'O', "TYPE_Case", "OPER_CASE_equal"},
    {"<>", 'O', "TYPE_Case", "OPER_CASE_neq"},
    {"<", 'O', "TYPE_Case", "OPER_CASE_lower"},
    {"<=", 'O', "TYPE_Case", "OPER_CASE_leq"},
    {">", 'O', "TYPE_Case", "OPER_CASE_greater"},
    {">=", 'O', "TYPE_Case", "OPER_CASE_geq"},
    {"type", 'I', "TYPE_Position", "ACC_POSITION_type"},
    {"x", 'I', "TYPE_Position", "ACC_POSITION_x"},
    {"y", 'I', "TYPE_Position", "ACC_POSITION_y"},
    {"z", 'I', "TYPE_Position", "ACC_POSITION_z"},
    {"w", 'I', "TYPE_Position", "ACC_POSITION_w"},
    {"p", 'I', "TYPE_Position", "ACC_POSITION_p"},
    {"r", 'I', "TYPE_Position", "ACC_POSITION_r"},
    {"refframe", 'I', "TYPE_Position", "ACC_POSITION_refframe"},
    {"config", 'I', "TYPE_Position", "ACC_POSITION_config"},
    {"t1", 'I', "TYPE_Position", "ACC_POSITION_t1"},
    {"t2", 'I', "TYPE_Position", "ACC_POSITION_t2"},
    {"t3", 'I', "TYPE_Position", "ACC_POSITION_t3"},
    {"t4", 'I', "TYPE_Position", "ACC_POSITION_t4"},
    {"t5", 'I', "TYPE_Position", "ACC_POSITION_t5"},
    {"t6", 'I', "TYPE_Position", "ACC_POSITION_t6"},
    {"t7", 'I', "TYPE_Position", "ACC_POSITION_t7"},
    {"t8", 'I', "TYPE_Position", "ACC_POSITION_t8"},
    {"t9", 'I', "TYPE_Position", "ACC_POSITION_t9"},
    {"t10", 'I', "TYPE_Position", "ACC_POSITION_t10"},
    {"redundant", 'I', "TYPE_Position", "ACC_POSITION_redundant"},
    {"size", 'I', "TYPE_Position", "ACC_POSITION_size"},
    {"j", 'I', "TYPE_Position", "ACC_POSITION_j"},
    {"quaternion", 'P', "TYPE_Position", "ACC_POSITION_quaternion"},
    {"abs", 'A', "TYPE_Position", "ACC_POSITION_abs"},
    {"inv", 'A', "TYPE_Position", "ACC_POSITION_inv"},
    {"dot", 'F', "TYPE_Position", "FUNC_POSITION_Dot"},
    {"cross", 'F', "TYPE_Position", "FUNC_POSITION_Cross"},
    {"+", 'O', "TYPE_Position", "OPER_POSITION_PPPlus"},
    {"Cartesian", 'F', "TYPE_Position", "FUNC_POSITION_Cartesian"},
};

/// The kind letter of an entry by its type and by which of its downcasts answer it; '!' when they disagree.
char KindOf(const QORBmeGrammarDefinition& entry) {
    // Each downcast has to give null or the entry itself. A pointer to something else turns into
    // '!', which matches no row below and so ends in the failure letter.
    const auto is = [&](const void* downcast) { return downcast == &entry ? '1' : downcast ? '!' : '0'; };
    // The digits follow the order function, operator, expression, accessor, item accessor,
    // function accessor. The expected strings below rely on this order, so a new downcast has to
    // be added in both places.
    const std::string answers{is(entry.IsFunction()), is(entry.IsOperator()),     is(entry.IsExpression()),
                              is(entry.IsAccessor()), is(entry.IsItemAccessor()), is(entry.IsFunctionAccessor())};
    using enum QORBmeGrammarDefinition::Type;
    // An accessor answers two downcasts, the general one and its own special one. For example, x
    // gives 000110 and inv gives 000101, which is why the type alone can't tell them apart.
    const std::tuple<QORBmeGrammarDefinition::Type, const char*, char> kinds[] = {{Function, "100000", 'F'},
                                                                                  {Operator, "010000", 'O'},
                                                                                  {Expression, "001000", 'E'},
                                                                                  {Accessor, "000110", 'I'},
                                                                                  {Accessor, "000101", 'A'}};
    for (const auto& [type, expected, letter] : kinds) {
        if (entry.GetType() != type || answers != expected) continue;
        // The letter is tested first because only an 'I' row proves that IsItemAccessor is not
        // null. A property such as quaternion has the same downcasts as a data member and differs
        // only by its item type.
        const bool property =
            letter == 'I' && entry.IsItemAccessor()->GetItemType() == QORBmeAccessorItemDefinition::Type::Property;
        return property ? 'P' : letter;
    }
    return '!';
}

class GrammarCatalogTest : public Fixture {
protected:
    // This is a reference to the one catalog of the process, so a switch that a test changes shows
    // in the list only if the list is filled after that.
    QORBmeGrammarCatalog& _catalog = QORBmeGrammarCatalog::GetCatalog();
};

TEST_F(GrammarCatalogTest, ListsEveryEntryWithItsTexts) {
    std::map<ZUVUnicodeString, int> counts;
    for (const QORBmeGrammarDefinition_var& entry : _catalog.GetGrammarDefinitions()) {
        ++counts[entry->GetNLSType()];
        // A key without a text comes back as the key itself, and the keys contain an underscore.
        // An underscore in either text therefore reveals a missing message, provided that no real
        // text contains one.
        EXPECT_THAT(entry->GetNLSKind().Bytes() + entry->GetNLSDescription().Bytes(), Not(HasSubstr("_")))
            << "a key has no text";
    }
    // The counts add up to 37 + 30 + 3 + 22 + 1 + 2 = 95, the length of the table above. A new
    // entry changes the table, one of these counts and the sizes in the switch test.
    const std::map<ZUVUnicodeString, int> expected{{"Function", 37},    {"Operator", 30}, {"Expression", 3},
                                                   {"Data member", 22}, {"Property", 1},  {"Function accessor", 2}};
    EXPECT_EQ(counts, expected);

    ZUVOmxArray<ZUVString> functions;
    EXPECT_OK(_catalog.GetSupportedFunctions(functions));
    EXPECT_EQ(functions.size(), 37u);
    EXPECT_EQ(functions.front(), "sin");
}

TEST_F(GrammarCatalogTest, ListsTheEntriesInOrderWithTheirKeysWhenTheMessagesLackTexts) {
    const TemporaryFolder noMessages;
    // Without message files the kind and description fall back to their keys, which makes them
    // comparable with the table, while the type text becomes empty.
    ZUVRuntimeView::SetFolders({noMessages.Path()});
    const ZUVList<QORBmeGrammarDefinition_var>& entries = _catalog.GetGrammarDefinitions();
    // This has to stop the test on a mismatch, because the loop below indexes the list once for
    // each row of the table.
    ASSERT_EQ(entries.Size(), std::ssize(kEntries));
    // The list counts from 1, so the position starts there and also appears in the trace of a
    // failure.
    for (int position = 1; const auto& [symbol, kind, kindKey, descriptionKey] : kEntries) {
        SCOPED_TRACE(position);
        const QORBmeGrammarDefinition& entry = *entries[position++];
        EXPECT_EQ(entry.GetSymbol(), symbol);
        EXPECT_EQ(KindOf(entry), kind);
        EXPECT_EQ(entry.GetNLSKind(), kindKey);
        EXPECT_EQ(entry.GetNLSDescription(), descriptionKey);
        EXPECT_EQ(entry.GetNLSType(), "");
        // The marker shows that an entry without an insertion text returns false and leaves the
        // caller's string alone. Only accessors overwrite it.
        ZUVUnicodeString inserted = "untouched";
        EXPECT_EQ(entry.InsertedExpressionProvided(inserted), entry.IsAccessor() != nullptr);
        if (!entry.IsAccessor()) {
            EXPECT_EQ(inserted, "untouched");
        }
    }
}

TEST_F(GrammarCatalogTest, ReadsTheSwitchesWhenItFillsAndKeepsItsEntries) {
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    QORBmSwitches::Set(QORBmSwitch::CartesianFunction, 0);
    // This lookup makes the catalog fill itself while both switches are 0. It also remembers the
    // definition of sin, to be compared after the flush.
    const QORBmeFunctionDefinition* const sine = _catalog.GetFunctionDefinition("sin");
    // Turning the switch back on has no effect on a list that is already filled: it still has 66
    // entries, which is 95 less the 29 of the position category.
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 1);
    ASSERT_EQ(_catalog.GetGrammarDefinitions().Size(), 66);
    // Index 66 is the last entry and not one past the end, since the list counts from 1. It is the
    // >= of the case category.
    EXPECT_EQ(_catalog.GetGrammarDefinitions()[66]->GetSymbol(), ">=");
    EXPECT_EQ(_catalog.GetAccessorDefinition("x"), nullptr);
    ZUVOmxArray<ZUVString> functions{"kept"};
    EXPECT_OK(_catalog.GetSupportedFunctions(functions));
    // The names are appended to what the caller passed: one kept element and 34 functions, because
    // dot, cross and Cartesian are absent from the 37.
    EXPECT_EQ(functions.size(), 35u);
    EXPECT_EQ(functions.front(), "kept");

    _catalog.Flush();
    // The flush makes the catalog read the switches again. Positions return, but Cartesian has its
    // own switch, which is still 0, so one entry of the 95 is left out.
    EXPECT_EQ(_catalog.GetGrammarDefinitions().Size(), 94);
    EXPECT_EQ(_catalog.GetFunctionDefinition("Cartesian"), nullptr);
    // A definition outlives the flush: the same pointer comes back, so callers may hold on to a
    // function definition while the list is rebuilt.
    EXPECT_EQ(_catalog.GetFunctionDefinition("sin"), sine);

    QORBmSwitches::Set(QORBmSwitch::CartesianFunction, 1);
    _catalog.Flush();
    EXPECT_EQ(_catalog.GetGrammarDefinitions().Size(), 95);
    EXPECT_TRUE(_catalog.GetFunctionDefinition("Cartesian"));
}

TEST_F(GrammarCatalogTest, FunctionsKnowHowManyArgumentsTheyTake) {
    // Each row gives the function, the text shown for its argument count and the counts it
    // accepts. Only fill has a choice here: a value and one to four sizes.
    const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
        {"sqrt", "1", {1}}, {"rand", "0", {0}}, {"fill", "2,3,4 or 5", {2, 3, 4, 5}}, {"max", "2", {2}}};
    for (const auto& [name, expected, valid] : cases) {
        SCOPED_TRACE(name);
        const QORBmeFunctionDefinition& function = *_catalog.GetFunctionDefinition(name);
        EXPECT_EQ(function.GetExpectedArgNumbers(), expected);
        // The range goes from no argument to one more than fill accepts, so the bounds on both
        // sides are covered for each row.
        for (int count = 0; count <= 6; ++count) {
            EXPECT_EQ(function.IsValidArgNumber(count), std::ranges::count(valid, count) == 1) << count;
        }
    }
    const QORBmeFunctionDefinition& random = *_catalog.GetFunctionDefinition("rand");
    EXPECT_EQ(random.GetPredefinedReturnType(), kNumber);
    EXPECT_EQ(random.GetMcaIdentifier(), "random");
    // The lookup goes by the symbol of the language. The identifier used in the generated call,
    // random, is not a symbol and finds nothing.
    EXPECT_EQ(_catalog.GetFunctionDefinition("random"), nullptr);

    std::vector<std::string> computed;
    for (const QORBmeGrammarDefinition_var& entry : _catalog.GetGrammarDefinitions()) {
        const QORBmeFunctionDefinition* const function = entry->IsFunction();
        // A predefined return type of 0 means that the result depends on the arguments and has to
        // come from EvaluateReturnType.
        if (function && function->GetPredefinedReturnType() == 0) computed.push_back(function->GetSymbol().Bytes());
    }
    // Sorting makes the comparison independent of the catalog's order, which another test already
    // fixes.
    std::ranges::sort(computed);
    EXPECT_THAT(computed, testing::ElementsAre("abs", "fill", "max", "min", "mod"));
}

TEST_F(GrammarCatalogTest, FunctionsCarryTheirArgumentTypesTheirResultAndTheirModelicaCall) {
    // Modelica stands for calls that need no C function declaration, External for those that need
    // one, and ExternalWithOwner for those that also ask for the parameter node context.
    enum Call { Modelica, External, ExternalWithOwner };
    // The masks are sums of type bits: 14 is Integer, Double and Number (2 + 4 + 8), 10 is Integer
    // and Number, 4032 is the six array types, and 4095 is the base and array types together. A
    // result of 0 is computed from the arguments, and an empty identifier means that the function
    // has none.
    const std::tuple<const char*, std::vector<unsigned>, unsigned, const char*, Call> rows[] = {
        {"sin", {14}, 4, "sin", Modelica},
        {"atan2", {14, 14}, 4, "atan2", Modelica},
        {"toradian", {14}, 4, "toradian", External},
        {"todegree", {14}, 4, "todegree", External},
        {"mod", {14, 14}, 0, "mod", Modelica},
        {"rand", {}, 8, "random", External},
        {"lnot", {10}, 8, "bitwise_not", External},
        {"land", {10, 10}, 8, "bitwise_and", External},
        {"lor", {10, 10}, 8, "bitwise_or", External},
        {"lxor", {10, 10}, 8, "bitwise_xor", External},
        {"lsl", {10, 10}, 8, "bitwise_shl", External},
        {"lsr", {10, 10}, 8, "bitwise_shr", External},
        {"abs", {14}, 0, "abs", Modelica},
        {"min", {14, 14}, 0, "min", Modelica},
        {"max", {14, 14}, 0, "max", Modelica},
        {"dim", {4032, 10}, 8, "", Modelica},
        {"fill", {4095, 10, 10, 10, 10}, 0, "fill", Modelica},
        {"BooleanToNumber", {1}, 8, "int_b", External},
        {"NumberToBoolean", {14}, 1, "bool_d", External},
        {"DoubleToInteger", {14}, 2, "int_d", External},
        {"IntegerToDouble", {10}, 4, "", Modelica},
        {"ToString", {4095}, 16, "", Modelica},
        {"dot", {32, 32}, 4, "dot_pp", ExternalWithOwner},
        {"cross", {32, 32}, 32, "cross_pp", ExternalWithOwner},
        {"Cartesian", {14, 14, 14, 14, 14, 14}, 32, "cartesian_init_p", External},
    };
    for (const auto& [symbol, argTypes, result, identifier, call] : rows) {
        SCOPED_TRACE(symbol);
        const QORBmeFunctionDefinition& function = *_catalog.GetFunctionDefinition(symbol);
        for (int argNumber = 1; argNumber <= 6; ++argNumber) {
            // Numbers up to 6 are valid questions for each function. Past the arguments it
            // declares the answer is kNone, so sin gives 14 for the first and kNone for the other
            // five.
            EXPECT_EQ(function.GetArgAuthorizedTypes(argNumber),
                      argNumber <= std::ssize(argTypes) ? argTypes[argNumber - 1] : kNone);
        }
        // Fill declares five argument types but needs only the value and one size; in the other
        // rows the minimum equals the number of types.
        EXPECT_EQ(function.GetMinimalArgNumber(), function.GetSymbol() == "fill" ? 2 : std::ssize(argTypes));
        EXPECT_EQ(function.GetPredefinedReturnType(), result);
        EXPECT_EQ(function.GetMcaIdentifier(), identifier);
        EXPECT_EQ(function.IsNecessaryToDeclareCFunction(), call != Modelica);
        EXPECT_EQ(function.IsParamNodeContextRequested(), call == ExternalWithOwner);
    }
}

TEST_F(GrammarCatalogTest, OnlyFillWantsLiteralsAndSomeFunctionsShareTheirResultsConstraint) {
    // For the arguments 1 to 6: literal only, and sharing the constraint of the result.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"sqrt", "000000", "000000"}, {"rand", "000000", "000000"}, {"abs", "000000", "1....."},
        {"max", "000000", "11...."},  {"min", "000000", "11...."},  {"mod", "000000", "10...."},
        {"fill", "011111", "10000."},
    };
    for (const auto& [symbol, literal, sharing] : rows) {
        SCOPED_TRACE(symbol);
        const QORBmeFunctionDefinition& function = *_catalog.GetFunctionDefinition(symbol);
        for (int argNumber = 1; argNumber <= 6; ++argNumber) {
            EXPECT_EQ(function.IsArgExclusivelyLiteral(argNumber), literal[argNumber - 1] == '1') << argNumber;
            // A dot marks an argument whose answer is not fixed by this test, mostly because the
            // function takes no such argument. A change there goes unnoticed here.
            if (sharing[argNumber - 1] == '.') continue;
            EXPECT_EQ(function.IsArgSharingContraintsWithReturnValue(argNumber), sharing[argNumber - 1] == '1')
                << argNumber;
        }
    }
}

TEST_F(GrammarCatalogTest, AccessorsKnowTheirTypeAndTheirText) {
    // The size of the joint array comes from this switch, so it has to be set before the accessor
    // j is asked for its type further down.
    QORBmSwitches::Set(QORBmSwitch::MaxJoints, 64);
    for (const auto& [symbol, expected] :
         {std::pair{"x", ".x"}, {"j", ".j[<idx>]"}, {"quaternion", ".quaternion"}, {"abs", ".abs()"}}) {
        ZUVUnicodeString inserted;
        EXPECT_TRUE(_catalog.GetAccessorDefinition(symbol)->InsertedExpressionProvided(inserted));
        // The text starts with the dot that follows the position. An array item gets a placeholder
        // for its index and a function accessor gets empty parentheses, but quaternion, although
        // an array, gets no index.
        EXPECT_EQ(inserted, expected);
    }
    EXPECT_EQ(_catalog.GetAccessorDefinition("abs")->IsFunctionAccessor()->GetMcaIdentifier(), "abs_p");
    // The symbol abs exists twice, as a function on numbers and as an accessor of positions. The
    // two lookups are separate, so neither entry hides the other.
    EXPECT_EQ(_catalog.GetFunctionDefinition("abs")->GetMcaIdentifier(), "abs");
    const ZUVList<QORBmeGrammarDefinition_var>& entries = _catalog.GetGrammarDefinitions();
    EXPECT_EQ(entries[41]->IsFunction(), _catalog.GetFunctionDefinition("abs"));
    // Index 90 follows the 66 entries without positions, the 22 data members and the property
    // quaternion. Inserting an entry earlier in the list moves it.
    EXPECT_EQ(entries[90]->IsAccessor(), _catalog.GetAccessorDefinition("abs"));
    EXPECT_EQ(entries[90]->GetSymbol(), "abs");

    const QORBmeAccessorItemDefinition* const joints = _catalog.GetAccessorDefinition("j")->IsItemAccessor();
    unsigned type = kNone;
    QORBmeExpressionTypeExtra* extra = nullptr;
    EXPECT_OK(joints->GetItemExpressionTypes(type, &extra));
    EXPECT_EQ(ConvertExpressionTypesToString(type, extra), "ArrayOfDoubles[64]");
    // The key is the address of the definition, written in decimal between quotes. It identifies
    // the object within one run and must not be stored or compared across runs.
    EXPECT_EQ(joints->GetMcaKEY(), '"' + std::to_string(reinterpret_cast<std::uintptr_t>(joints)) + '"');

    // Symbol, first item, type and expected index count; all apply to positions.
    const std::tuple<const char*, int, const char*, int> items[] = {
        {"type", 1, "String", -1},
        {"x", 2, "Double", -1},
        {"r", 7, "Double", -1},
        {"refframe", 8, "String", -1},
        {"config", 9, "Integer", -1},
        {"t1", 10, "Integer", -1},
        {"t10", 19, "Integer", -1},
        {"redundant", 20, "Double", -1},
        {"size", 21, "Integer", -1},
        {"j", 22, "ArrayOfDoubles[64]", -1},
        {"quaternion", -1, "ArrayOfDoubles[4]", 0},
    };
    for (const auto& [symbol, first, typeText, indexCount] : items) {
        SCOPED_TRACE(symbol);
        const QORBmeAccessorItemDefinition& item = *_catalog.GetAccessorDefinition(symbol)->IsItemAccessor();
        // The items of a position are numbered from 1 in list order: after type come x to r as 2
        // to 7, then t1 to t10 as 10 to 19, and j as 22. The property has no such place and gives
        // -1.
        EXPECT_EQ(item.GetItemFirstPos(), first);
        EXPECT_EQ(item.GetItemCompatibleBaseTypes(), kPosition);
        // The extra may be left out by passing null; the shape is then fetched with the separate
        // getter on the next line.
        EXPECT_OK(item.GetItemExpressionTypes(type, nullptr));
        EXPECT_EQ(ConvertExpressionTypesToString(type, item.GetItemExpressionTypeExtra()), typeText);
        EXPECT_EQ(item.GetItemExpressionExpectedIndexCount(), indexCount);
    }
    for (const auto& [symbol, returned] : {std::pair{"abs", kDouble}, {"inv", kPosition}}) {
        const QORBmeAccessorFunctionDefinition& function =
            *_catalog.GetAccessorDefinition(symbol)->IsFunctionAccessor();
        // The extra starts with the shape of j, so that the null expected below proves that the
        // call clears it.
        extra = joints->GetItemExpressionTypeExtra();
        EXPECT_OK(function.GetFunctionReturnedTypes(type, &extra));
        EXPECT_EQ(type, returned);
        EXPECT_EQ(extra, nullptr);
        EXPECT_EQ(function.GetFunctionCompatibleBaseTypes(), kPosition);
        EXPECT_TRUE(function.IsNecessaryToDeclareCFunction());
        EXPECT_TRUE(function.IsParamNodeContextRequested());
    }
}

TEST_F(GrammarCatalogTest, NumericFunctionsTakeTheirTypeFromTheirArguments) {
    // Double wins over Integer and Integer over Number, whatever the order of the arguments. The
    // two mod rows instead take the type of the first argument. Types that aren't numeric are
    // ignored, so Boolean with Number gives Number and String with Boolean gives kNone. For sqrt,
    // whose result is predefined, the evaluation adds no type.
    const std::tuple<const char*, std::vector<unsigned>, unsigned> cases[] = {
        {"abs", {kNumeric}, kDouble},
        {"abs", {kInteger}, kInteger},
        {"abs", {kIntegral}, kInteger},
        {"abs", {kNumber}, kNumber},
        {"max", {kInteger, kDouble}, kDouble},
        {"min", {kNumber, kInteger}, kInteger},
        {"min", {kNumber, kNumber}, kNumber},
        {"mod", {kInteger, kDouble}, kInteger},
        {"abs", {kBoolean}, kNone},
        {"abs", {kNumber | kString}, kNumber},
        {"max", {kBoolean, kNumber}, kNumber},
        {"max", {kString, kBoolean}, kNone},
        {"mod", {kNumber, kDouble}, kNumber},
        {"sqrt", {kDouble}, kNone},
    };
    for (const auto& [name, argTypes, expected] : cases) {
        unsigned type = kNone;
        _catalog.GetFunctionDefinition(name)->EvaluateReturnType(argTypes, {}, nullptr, type, nullptr);
        EXPECT_EQ(type, expected) << name;
        // The second call starts with a real shape and has to replace it by null, since these
        // results are scalars. This also holds for sqrt and for the rows without a result.
        QORBmeExpressionTypeExtra* extra = QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetCatalogEntry("2");
        _catalog.GetFunctionDefinition(name)->EvaluateReturnType(argTypes, {}, nullptr, type, &extra);
        EXPECT_EQ(extra, nullptr) << name;
    }
}

TEST_F(GrammarCatalogTest, BrokenInvariantsOfFunctionsAreFatal) {
    const QORBmeFunctionDefinition& sine = *_catalog.GetFunctionDefinition("sin");
    // Argument numbers run from 1 to 6, so 0 and 7 are the nearest values outside. A death test
    // runs its statement in a child process, which lets the test carry on after the fatal
    // assertion.
    EXPECT_DEATH(sine.GetArgAuthorizedTypes(0), "AssertionFailed:iloop > 0 && iloop<=6");
    EXPECT_DEATH(sine.GetArgAuthorizedTypes(7), "AssertionFailed:iloop > 0 && iloop<=6");

    unsigned type = kNone;
    QORBmeExpressionTypeExtra* extra = nullptr;
    // A computed result needs at least one argument type, so an empty list is fatal and does not
    // quietly give kNone.
    EXPECT_DEATH(_catalog.GetFunctionDefinition("abs")->EvaluateReturnType({}, {}, nullptr, type, &extra),
                 "AssertionFailed:ipArgTypes");
    const QORBmeFunctionDefinition& fill = *_catalog.GetFunctionDefinition("fill");
    const unsigned argTypes[] = {kDouble, kNumber};
    QORBmeExpressionTypeExtra* const argExtras[] = {nullptr, nullptr};
    // Asking fill for a shape adds two preconditions, checked in this order: the shapes of the
    // arguments, then the parameters. This call lacks both, and the next one lacks only the
    // parameters.
    EXPECT_DEATH(fill.EvaluateReturnType(argTypes, {}, nullptr, type, &extra), "AssertionFailed:ippTypeExtra");
    EXPECT_DEATH(fill.EvaluateReturnType(argTypes, argExtras, nullptr, type, &extra), "AssertionFailed:iParameters");
    // Without an extra asked for, only the type is made.
    fill.EvaluateReturnType(argTypes, {}, nullptr, type, nullptr);
    // The array type comes from the type of the first argument: kDouble becomes kDoubleArray. The
    // sizes matter only for the shape.
    EXPECT_EQ(type, kDoubleArray);
}

}  // namespace
