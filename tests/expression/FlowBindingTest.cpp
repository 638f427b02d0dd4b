/*
 * Checks how a parsed expression is bound into a larger tree (an assignment, inversion, control,
 * boolean condition or list of case values) and what that tree validates to and generates. A test
 * parses texts, binds them, then has the fixture validate the tree against the declared names
 * before it generates Modelica. The steps share the fixture's parameters, context, last error,
 * type and shape, so checks on these must directly follow the call that set them. Declarations
 * stay in the parameters until they are replaced, so the order of statements within a test
 * matters.
 */
#include <functional>

#include "expression/FlowFixture.h"

namespace {

using namespace ExpressionType;

class FlowBinding : public FlowFixture {
protected:
    // Joins two separately parsed texts into "target := value". The fixture keeps both parsing
    // results until the test ends, so the pointer to the value's root stays good. Gives null, with
    // the reason in _error, when a text holds a comma-separated list.
    QORBmeTransientTree Assign(const char* target, const char* value, unsigned allowedTypes = kAny) {
        return Parse(target).BindAssignmentTransientNodeOrSemanticError(allowedTypes, &Parse(value), _error);
    }

    // Unlike Parse, a failure here is only recorded and the test goes on. The result isn't kept by
    // the fixture either: the caller must hold it for as long as it uses the tree.
    QORBmeCaseExpressionParsingResult_var ParseCase(const char* text) {
        QORBmeCaseExpressionParsingLauncher launcher;
        launcher.Init(text);
        const auto result = ZUVMake<QORBmeCaseExpressionParsingResult>();
        EXPECT_OK(launcher.Parse(result, _error));
        return result;
    }
};

TEST_F(FlowBinding, AssignmentsBecomeWriteCalls) {
    // The leading zero of "04" must not reach the generated text: padded is read as
    // read_d1(padded,4).
    _params.DeclareVariableUnderUXRs("padded", kDouble, Shape("04"));
    _params.DeclareVariableUnderUXRs("two", kDouble, Shape("2,04"));
    // Each row holds target, value, Modelica text and declared functions. The functions come in
    // alphabetical order and once each: the last row reads padded twice but lists read_d1 once.
    // Indices follow the value, so pv[i].j[~1] := x passes read_d(x) first, then {read_i(i)}, the
    // address and {bitwise_not(1)}.
    const std::array<const char*, 4> cases[] = {
        {"x", "i", "write_d(x,read_i(i));", "read_i write_d"},
        {"s", "\"t\"", "write_i(s,1);", "write_i"},
        {"iv[2]", "1", "write_at_i(iv,1,{2});", "write_at_i"},
        {"pv[1]", "p", "write_at_p(pv,read_p(p),{1});", "read_p write_at_p"},
        {"sv", "sv", "write_i1(sv,read_i1(sv,2));", "read_i1 write_i1"},
        {"open", "m", "write_d2(open,read_d2(m,3,4));", "read_d2 write_d2"},
        {"p.config", "1", "write_i_ac(p,1,@);", "write_i_ac"},
        {"pv[i].j[~1]", "x", "write_at_d_ac_at(pv,read_d(x),{read_i(i)},@,{bitwise_not(1)});",
         "bitwise_not read_d read_i write_at_d_ac_at"},
        {"m[1]", "{1,2,3,4}", "write_at_d1(m,{1,2,3,4},{1});", "write_at_d1"},
        {"dv", "iv", "write_d1(dv,read_i1(iv,3));", "read_i1 write_d1"},
        {"two", "{padded, padded}", "write_d2(two,{read_d1(padded,4),read_d1(padded,4)});", "read_d1 write_d2"},
    };
    for (const auto& [target, value, modelica, declared] : cases) {
        // An assignment has neither a value nor a shape: it writes no extra.
        _extra = Shape("9");
        // This must come first: it validates, which sets _type, and generates, which fills the
        // list that TakeDeclared empties. For an invalid tree it returns the error message, which
        // then shows up in the mismatch.
        EXPECT_EQ(Modelica(*Assign(target, value)), modelica);
        EXPECT_EQ(_type, kNone);
        EXPECT_EQ(_extra, Shape("9"));
        EXPECT_EQ(TakeDeclared(), declared);
    }
}

TEST_F(FlowBinding, FaultyAssignmentsAreRefused) {
    // The column counts from 0 in the joined text: in "abc := x" the x stands at 7. The arguments
    // are the target's type, the value's type and the types that the target accepts.
    EXPECT_EQ(ErrorOf(*Assign("abc", "x")),
              "Assignment_UnexpectedExpressionType <> 7; Integer; Double; Integer|Number");
    EXPECT_EQ(_error->GetExpression(), "abc := x");
    // Neither name is declared, and the error is about "right": the value is checked before the
    // target.
    EXPECT_EQ(ErrorOf(*Assign("left", "right")), "Variable_ScopeError <right> 2; right");
    EXPECT_EQ(ErrorOf(*Assign("1", "1")), "Assignment_LeftOperandIsNotAVariable <1> 0");
    EXPECT_EQ(ErrorOf(*Assign("p.abs()", "1")), "Assignment_LeftOperandIsNotAVariable <p.abs()> 3");
    EXPECT_EQ(ErrorOf(*Assign("sqrt(x)", "1")), "Assignment_LeftOperandIsNotAVariable <sqrt(x)> 3");
    // Parentheses alone make the left side something other than a variable, even around a plain
    // name.
    EXPECT_EQ(ErrorOf(*Assign("(x)", "1")), "Assignment_LeftOperandIsNotAVariable <(x)> 1");
    // The accepted types keep the target's shape; of several target types, the first row that holds one decides.
    EXPECT_EQ(ErrorOf(*Assign("iv", "dv")),
              "Assignment_UnexpectedExpressionType <> 6; ArrayOfIntegers[3]; ArrayOfDoubles[3]; "
              "ArrayOfIntegers[3]|ArrayOfNumbers[3]");
    EXPECT_EQ(ErrorOf(*Assign("either", "1")),
              "Assignment_UnexpectedExpressionType <> 10; Integer|String; Number; String");
    // kDouble allows only the scalar, so an array of doubles is refused as a target although the
    // value fits it.
    EXPECT_EQ(ErrorOf(*Assign("dv", "dv", kDouble)),
              "Assignment_LeftOperandTypeIsNotCompatible <dv> 1; ArrayOfDoubles[3]; Double");
    EXPECT_EQ(ErrorOf(*Parse("abc").BindInvertAssignmentTransientNodeOrSemanticError(kBoolean, _error)),
              "Assignment_LeftOperandTypeIsNotCompatibleWithInvertMode <abc> 1; Integer; Boolean");

    EXPECT_OK(Validate(*Assign("m", "open")));
    EXPECT_OK(Validate(*Assign("open", "open")));
    // The rules stay active for the rest of the test. Under them a value with an open dimension,
    // shown as *, is refused, while m with its fixed 3,4 may still be assigned to open.
    _params.ActivateInputParameterExpressionRules();
    EXPECT_OK(Validate(*Assign("open", "m")));
    EXPECT_EQ(ErrorOf(*Assign("open", "open")),
              "Assignment_InputParameterWithConformantArgument <open> 2; ArrayOfDoubles[*,4]");

    // A missing value is a mistake of the caller, not of the text: it gives no tree and no parsing
    // error, but one soft assertion.
    EXPECT_EQ(Parse("x").BindAssignmentTransientNodeOrSemanticError(kAny, nullptr, _error), nullptr);
    EXPECT_FALSE(_error);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // Both sides hold a list, and the value's is the one reported. Column 4 is the place of the 2
    // in "10, 2" as typed, whereas the error's expression is regenerated without the blank.
    EXPECT_EQ(Assign("x, y", "10, 2"), nullptr);
    EXPECT_EQ(ErrorSummary(), "UnexpectedCommaUsage <,> 4");
    EXPECT_EQ(_error->GetExpression(), "10,2");
}

TEST_F(FlowBinding, ErrorsAreUnderlinedInTheRootOfTheParameters) {
    const QORBmeTransientTree inversion = Parse("clash").BindInvertAssignmentTransientNodeOrSemanticError(1, _error);
    // The second argument is the root whose whole text the message prints, so the underlining
    // covers "clash" within "clash := <Invert>". These parameters are new, so the names must be
    // declared again. Validation is also given no place for a shape here, which it must accept.
    QORBmeExpressionSemanticParameters params(nullptr, inversion.get());
    DeclareNames(params);
    ASSERT_EQ(inversion->ValidateSemantic(params, _type, nullptr, _error), E_FAIL);
    EXPECT_EQ(_error->GetErrorId(), "SemanticError_Variable_TypeInferenceErrorWithInvertMode");
    EXPECT_THAT(_error->BuildNLSMessage().Bytes(), testing::EndsWith("\nclash := <Invert>\n^^^^^"));
}

TEST_F(FlowBinding, MarkersStandForTheirValue) {
    const QORBmeTransientTree inversion = Parse("a").BindInvertAssignmentTransientNodeOrSemanticError(kBoolean, _error);
    const QORBmeTransientTree control = Parse("x").BindControlTransientNodeOrSemanticError(kDouble, _error);
    // The markers are bare pointers into the two trees, which must therefore outlive this table.
    // Each takes the type given at binding, yet both generate "false", even the Double one.
    const std::tuple<const QORBmeAstNode*, const char*, unsigned, const char*> cases[] = {
        {inversion->Children().back(), "<Invert>", kBoolean, "false"},
        {control->Children().back(), "<Control>", kDouble, "false"},
    };
    for (const auto& [marker, text, type, modelica] : cases) {
        EXPECT_EQ(marker->RegenerateExpression(), text);
        EXPECT_EQ(Modelica(*marker), modelica) << text;
        EXPECT_EQ(_type, type) << text;
    }
}

TEST_F(FlowBinding, PulsesPassTheirParametersAfterTheValue) {
    _params.DeclarePulseModelicaGenerationParameters(false, nullptr, nullptr);
    // A null duration node is written as 0. The last argument is true for an inversion and false
    // for the assignments below.
    EXPECT_EQ(Modelica(*Parse("a").BindInvertAssignmentTransientNodeOrSemanticError(kBoolean, _error)),
              "pulse_b(a,false,false,0,0,true);");

    // A second declaration on the same parameters is refused with a soft assertion, and the first
    // one's flag stays false.
    _params.DeclarePulseModelicaGenerationParameters(true, nullptr, nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_FALSE(_params.GetPulseModelicaGenerationParameters()->flag);

    // Only fresh parameters can take another pulse, and they know no names until these are
    // declared again.
    _params = QORBmeExpressionSemanticParameters();
    DeclareNames(_params);
    _params.DeclarePulseModelicaGenerationParameters(true, &Parse("1.5"), &Parse("2"));
    // The index goes last: iv, the value 7, the flag, 1.5 and 2, false for no inversion, then {3}.
    EXPECT_EQ(Modelica(*Assign("iv[3]", "7")), "pulse_at_i(iv,7,true,1.5,2,false,{3});");

    _params = QORBmeExpressionSemanticParameters();
    DeclareNames(_params);
    _params.DeclarePulseModelicaGenerationParameters(false, nullptr, &Parse("2"));
    EXPECT_EQ(Modelica(*Assign("pv[1].j[2]", "1.5")), "pulse_at_d_ac_at(pv,1.5,false,0,2,false,{1},@,{2});");
}

TEST_F(FlowBinding, TimerControlsPassTheirOperationInPlaceOfAValue) {
    // The operation is passed as a number: 1 for Start, 2 for Stop and 0 for Reset. An index
    // follows it.
    const std::tuple<QORBmControlTimerType, const char*, const char*> cases[] = {
        {QORBmControlTimerType::Start, "x", "ctimer(x,1);"},
        {QORBmControlTimerType::Stop, "x", "ctimer(x,2);"},
        {QORBmControlTimerType::Reset, "dv[2]", "ctimer_at(dv,0,{2});"},
    };
    for (const auto& [operation, timer, modelica] : cases) {
        _params = QORBmeExpressionSemanticParameters();
        DeclareNames(_params);
        _params.DeclareControlTimerModelicaGenerationParameters(operation);
        EXPECT_EQ(Modelica(*Parse(timer).BindControlTransientNodeOrSemanticError(kDouble, _error)), modelica);
    }
    // The marker counts as a Double even when any type is allowed, so an Integer can't be
    // controlled. It starts at column 5 of "i := <Control>".
    const QORBmeTransientTree control = Parse("i").BindControlTransientNodeOrSemanticError(kAny, _error);
    EXPECT_EQ(control->RegenerateExpression(), "i := <Control>");
    EXPECT_THAT(ErrorOf(*control),
                testing::Eq("Assignment_UnexpectedExpressionType <> 5; Integer; Double; Integer|Number"));
}

TEST_F(FlowBinding, ABoundNameTakesItsFakeTypeThenItsOutOfScopeTypeThenItsDeclaration) {
    // With true the name becomes the target; with false, as below, it becomes the value. The last
    // argument is a type that overrides the declaration: x is declared Double, yet "x := true" is
    // valid. With 0 the declaration counts.
    const QORBmeTransientTree faked = Parse("true").BindAssignmentTransientNodesOrSemanticError("x", _error, true, 1);
    EXPECT_EQ(faked->RegenerateExpression(), "x := true");
    EXPECT_TRUE(faked->IsAssignmentTransientNodes("x"));
    EXPECT_FALSE(faked->IsAssignmentTransientNodes("X"));
    // The name is now on the right, where this query doesn't expect it: it answers false and
    // raises a soft assertion.
    const QORBmeTransientTree reversed = Parse("1").BindAssignmentTransientNodesOrSemanticError("x", _error, false, 0);
    EXPECT_FALSE(reversed->IsAssignmentTransientNodes("1"));
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_OK(Validate(*faked));

    const QORBmeTransientTree output = Parse("s").BindAssignmentTransientNodesOrSemanticError("x", _error, false, 0);
    QORBmeAstNode* argument = nullptr;
    QORBmeAstNode* parameter = nullptr;
    // Tells the two sides apart by origin, not by position: the parameter is the node made from
    // the name, here on the right, and the argument is the parsed text.
    ASSERT_OK(output->ReadAssignmentTransientNodes(argument, parameter));
    EXPECT_TRUE(parameter->IsTransient() && !argument->IsTransient());
    EXPECT_EQ(Validate(*output), E_FAIL);
    // The type belongs to this very node and outranks the declared Double of x, so "s := x"
    // becomes valid.
    _params.DeclareTypeForOutOfScopeNode(parameter, kString, nullptr);
    EXPECT_OK(Validate(*output));
    // Only one node at a time has such a type: naming a node of another tree makes x a Double
    // again, and the error returns.
    _params.DeclareTypeForOutOfScopeNode(Parse("y").GetUniqRecordItem(), kString, nullptr);
    EXPECT_THAT(ErrorOf(*output), testing::Eq("Assignment_UnexpectedExpressionType <> 5; String; Double; String"));
}

TEST_F(FlowBinding, ConditionsAreComparedWithTrue) {
    // Parentheses are added where the text starts with a comparison or with "not". Without them,
    // "true==read_b(a) and ..." keeps its meaning, since == binds tighter than "and" and "or", and
    // true==v equals v.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "true==read_b(a)"},
        {"x < 3", "true==(read_d(x)<3)"},
        {"not a", "true==(not read_b(a))"},
        {"a and not b or 1 < 2", "true==read_b(a) and not read_b(b) or 1<2"},
        {"1 < 2 and a", "true==(1<2 and read_b(a))"},
    };
    for (const auto& [text, modelica] : cases) {
        EXPECT_EQ(Modelica(*Parse(text).BindBooleanConditionTransientNodesOrSemanticError(_error)), modelica);
    }

    EXPECT_EQ(Parse("ab, c").BindBooleanConditionTransientNodesOrSemanticError(_error), nullptr);
    EXPECT_EQ(ErrorSummary(), "UnexpectedCommaUsage <,> 4");
    EXPECT_EQ(_error->GetExpression(), "ab,c");
    const std::function<QORBmeTransientTree(QORBmeAstNode&)> bindings[] = {
        [&](QORBmeAstNode& record) { return record.BindInvertAssignmentTransientNodeOrSemanticError(kAny, _error); },
        [&](QORBmeAstNode& record) { return record.BindControlTransientNodeOrSemanticError(kAny, _error); },
        [&](QORBmeAstNode& record) { return record.BindAssignmentTransientNodesOrSemanticError("n", _error, true, 0); },
        [&](QORBmeAstNode& record) {
            return record.BindBooleanComparisonTransientNodesOrSemanticError("n", EBinaryExpressionType::Lower, _error);
        },
    };
    for (const auto& bind : bindings) {
        // Clears the error so that one left by the previous binding can't pass for this one's.
        _error = nullptr;
        EXPECT_EQ(bind(Parse("abc, d")), nullptr);
        EXPECT_EQ(ErrorSummary(), "UnexpectedCommaUsage <,> 5");
    }

    using enum EBinaryExpressionType;
    // The name goes on the left and the parsed text on the right: "5" with Lower gives i<5. A
    // later query must match both name and operator.
    const QORBmeTransientTree bound = Parse("5").BindBooleanComparisonTransientNodesOrSemanticError("i", Lower, _error);
    EXPECT_EQ(Modelica(*bound), "true==(read_i(i)<5)");
    EXPECT_TRUE(bound->IsBooleanComparisonTransientNodes("i", Lower));
    EXPECT_FALSE(bound->IsBooleanComparisonTransientNodes("j", Lower));
    EXPECT_FALSE(bound->IsBooleanComparisonTransientNodes("i", Equal));
}

TEST_F(FlowBinding, CaseValuesBecomeConditionsOnTheTestedExpression) {
    // Each row holds the case text, the composite condition and the Modelica condition. The
    // composite one keeps numbers as typed, while Modelica gets 16 for 0x10 and 3 for 0b11. A
    // range includes both ends, and + binds tighter than the arrow: 3 -> 4 + 1 tests from 3 up to
    // 4+1.
    const std::array<const char*, 3> cases[] = {
        {"0x10", "(T) = (0x10)", "(T) == (16)"},
        {"= 5", "(T) = (5)", "(T) == (5)"},
        {"1, < 0", "((T) = (1)) or ((T) < (0))", "((T) == (1)) or ((T) < (0))"},
        {">= 2, > -1, <= 0b11", "((T) >= (2)) or ((T) > (-1)) or ((T) <= (0b11))",
         "((T) >= (2)) or ((T) > (-1)) or ((T) <= (3))"},
        {"1, <> i, 3 -> 4 + 1", "((T) = (1)) or ((T) <> (i)) or (((T) >= (3)) and ((T) <= (4 + 1)))",
         "((T) == (1)) or ((T) <> (read_i(i))) or (((T) >= (3)) and ((T) <= (4+1)))"},
    };
    // Case values are checked against this type, so it must be declared before any validation.
    _params.DeclareTargetType(kInteger);
    for (const auto& [text, composite, modelica] : cases) {
        const auto values = ParseCase(text);
        ZUVUnicodeString condition;
        EXPECT_OK(values->ValidateSemantic(_params, _error));
        EXPECT_OK(values->GenerateCompositeTestCaseCondition("T", condition));
        EXPECT_EQ(condition, composite);
        EXPECT_OK(values->GenerateModelicaCaseCondition("T", _params, *_context, condition));
        EXPECT_EQ(condition, modelica);
        EXPECT_OK(Validate(*values->GetAst()));
        EXPECT_EQ(_type, kBoolean);
        // A list of several values has no single item and no plain Modelica text of its own; its
        // condition comes only from the case methods.
        if (!values->GetAst()->GetUniqRecordItem()) {
            EXPECT_EQ(values->GetAst()->GenerateModelicaExpression(_params, *_context), "");
        }
    }
}

TEST_F(FlowBinding, AnArrayLiteralAsCaseValueMatchesAnyOfItsItems) {
    const QORBmeAstNode& pair = *Parse("{1, 0x3}").GetUniqRecordItem();
    EXPECT_EQ(pair.GenerateCompositeTestCaseCondition("x"), "((x) = (1)) or ((x) = (0x3))");
    EXPECT_EQ(pair.GenerateModelicaCaseCondition("x", _params, *_context), "((x) == (1)) or ((x) == (3))");
    // A literal with one item gives a bare comparison, without the outer parentheses that "or"
    // needs.
    const QORBmeAstNode& single = *Parse("{i + 1}").GetUniqRecordItem();
    EXPECT_EQ(single.GenerateCompositeTestCaseCondition("x"), "(x) = (i + 1)");
    EXPECT_EQ(single.GenerateModelicaCaseCondition("x", _params, *_context), "(x) == (read_i(i)+1)");
}

TEST_F(FlowBinding, CaseValuesMustFitTheTestedExpression) {
    // A bare string may be a case value for a String, but any operator, even =, needs numbers.
    // Columns count characters in the text without blanks after commas: in the last row é counts
    // once, so the 1 stands at 4.
    const std::tuple<unsigned, const char*, const char*> cases[] = {
        {kInteger, "1, \"text\", 3", "IncompatibleCaseConditionType <> 5; String; Integer|Number"},
        {kString, "< 3", "IncompatibleTestExpressionType <<> 1; String; Integer|Double|Number"},
        {kString, "10 -> 50", "IncompatibleTestExpressionType < -> > 4; String; Integer|Double|Number"},
        {kString, "= s", "UnaryExpression_UnexpectedTypeForRightOperand <=> 1; String; Integer|Double|Number"},
        {kDouble, "a -> 1", "BinaryExpression_UnexpectedTypeForLeftOperand < -> > 3; Boolean; Integer|Double|Number"},
        {kString, "\"é\", 1", "IncompatibleCaseConditionType <> 4; Number; String"},
    };
    for (const auto& [tested, text, summary] : cases) {
        _params.DeclareTargetType(tested);
        EXPECT_EQ(ErrorOf(*ParseCase(text)->GetAst()), summary);
    }
    _params.DeclareTargetType(kInteger);
    EXPECT_THAT(ErrorOf(*ParseCase("1, 2.5")->GetAst()),
                testing::Eq("IncompatibleCaseConditionType <> 3; Double; Integer|Number"));
    // Replaces the Integer target. Integers fit a Double, but 2.5 didn't fit an Integer.
    _params.DeclareTargetType(kDouble);
    EXPECT_OK(Validate(*ParseCase("1, < i, 2.5")->GetAst()));
    EXPECT_EQ(_type, kBoolean);
}

}  // namespace
