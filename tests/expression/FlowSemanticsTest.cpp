/*
 * Short expression texts are parsed, checked and turned into Modelica, and the resulting types,
 * texts, declared functions and errors are compared with tables of expected strings. The fixture
 * carries state between these steps: a check leaves its type in _type, its shape in _extra and its
 * error in _error, so expectations on them must follow the check that wrote them. Names, target
 * types and rules set on _params hold for the later checks of the same test, which is why some
 * tests change them halfway and depend on their order. The last test works without that state and
 * builds its own parameters from the entities of a model.
 */
#include <set>

#include "expression/FlowFixture.h"
#include "support/ModelFixture.h"

namespace {

using namespace ExpressionType;
using FlowSemantics = FlowFixture;
using testing::EndsWith;
using testing::StartsWith;

TEST_F(FlowSemantics, ValidTextsHaveTheirTypeModelicaTextAndDeclarations) {
    struct Case {
        const char* text;
        // The type's name with its shape in brackets, where * is a degree known only at run time.
        // "self.open" is ArrayOfDoubles[*,4], and its Modelica text asks hdl_size for the first
        // degree.
        const char* type;
        // String literals are written as numbers, in order of first appearance: in the row with
        // "u", "v" and "u" again they become 1, 2 and 1.
        const char* modelica;
        // The helper functions that the Modelica text needs, separated by spaces and named once
        // even if called twice. The comparison is exact, so their order counts. Functions such as
        // mod, fill and max are used without being declared.
        const char* declared;
    };
    // Integer literals have the type Number, which gives way to the other operand: "i + 1" is
    // Integer and "1 + 2.5" is Double, while "1 / 2" is Double in any case. Hexadecimal and binary
    // literals become decimal, so 0x1F is written 31, but 007 stays as it is. The cmp_ functions
    // serve both = and <>, told apart by their last argument, 0 for = and 1 for <>.
    const Case cases[] = {
        {"0x1F + 0b101 - 007", "Number", "31+5-007", ""},
        {"(1 + 2.50) * 3", "Double", "(1+2.50)*3", ""},
        {"i + 1", "Integer", "read_i(i)+1", "read_i"},
        {"1 / 2", "Double", "1/2", ""},
        {"1 = 2", "Boolean", "1==2", ""},
        {"1 + 2.5", "Double", "1+2.5", ""},
        {"5 & 3 & 1", "Number", "bitwise_and(bitwise_and(5,3),1)", "bitwise_and"},
        {"i % 2.0", "Integer", "mod(read_i(i),2.0)", "read_i"},
        {"1 <> 2.", "Boolean", "1<>2.", ""},
        {"true xor false", "Boolean", "(not true)<>(not false)", ""},
        {"~i & 3 | 1 << 2 ^^ 8 >> 1", "Number",
         "bitwise_or(bitwise_and(bitwise_not(read_i(i)),3),bitwise_xor(bitwise_shl(1,2),bitwise_shr(8,1)))",
         "bitwise_or bitwise_and bitwise_not read_i bitwise_xor bitwise_shl bitwise_shr"},
        {R"("u" ++ 3 ++ "v" = "u")", "Boolean", "str_conc(str_conc(1,str_i(3)),2)==1", "str_conc str_i"},
        {"s ++ m", "String", "str_conc(read_i(s),str_d2(read_d2(m,3,4)))", "str_conc read_i str_d2 read_d2"},
        {"ToString(sv)", "String", "str_s1(read_i1(sv,2))", "str_s1 read_i1"},
        {"ToString(a)", "String", "str_b(read_b(a))", "str_b read_b"},
        {"self.open", "ArrayOfDoubles[*,4]", "read_d2(open,hdl_size(open,1),4)", "hdl_size read_d2"},
        {"m[2]", "ArrayOfDoubles[4]", "read_at_d1(m,{2},4)", "read_at_d1"},
        {"m[i,3]", "Double", "read_at_d(m,{read_i(i),3})", "read_i read_at_d"},
        {"p.config", "Integer", "read_i_ac(p,@)", "read_i_ac"},
        {"p.j", "ArrayOfDoubles[32]", "read_d1_ac(p,@,32)", "read_d1_ac"},
        {"pv[1].j[2]", "Double", "read_at_d_ac_at(pv,{1},@,{2})", "read_at_d_ac_at"},
        {"p.x", "Double", "read_d_ac(p,@)", "read_d_ac"},
        {"p.j[2]", "Double", "read_d_ac_at(p,@,{2})", "read_d_ac_at"},
        {"pv[1].x", "Double", "read_at_d_ac(pv,{1},@)", "read_at_d_ac"},
        {"p.abs()", "Double", "abs_p(@,read_p(p))", "read_p abs_p"},
        {"p + p", "Position", "add_pp(@,read_p(p),read_p(p))", "add_pp read_p"},
        {"p <> p", "Boolean", "cmp_pp(MON,read_p(p),read_p(p),1)", "cmp_pp read_p"},
        {"p = p", "Boolean", "cmp_pp(MON,read_p(p),read_p(p),0)", "cmp_pp read_p"},
        {"dv = {1,2,3}", "Boolean", "cmp_di1(MON,read_d1(dv,3),{1,2,3},0)", "cmp_di1 read_d1"},
        {"iv - dv", "ArrayOfDoubles[3]", "read_i1(iv,3)-read_d1(dv,3)", "read_i1 read_d1"},
        {"iv + dv", "ArrayOfDoubles[3]", "read_i1(iv,3)+read_d1(dv,3)", "read_i1 read_d1"},
        {"{{1,2},{3,i}}", "ArrayOfIntegers[2,2]", "{{1,2},{3,read_i(i)}}", "read_i"},
        {"{true, false}", "ArrayOfBooleans[2]", "{true,false}", ""},
        {"{1, 2.5, 3}", "ArrayOfDoubles[3]", "{1,2.5,3}", ""},
        {"p.quaternion", "ArrayOfDoubles[4]", "read_d1_ac(p,@,4)", "read_d1_ac"},
        {"ToString(3)", "String", "str_i(3)", "str_i"},
        {"dim({\"u\"}, 1)", "Number", "dim_s1({1},1)", "dim_s1"},
        {"if true then i else 3", "Integer", "if true then read_i(i) else 3", "read_i"},
        {"if true then 1 else 2.5", "Double", "if true then 1 else 2.5", ""},
        {"if true then {1} else {2.}", "ArrayOfDoubles[1]", "if true then {1} else {2.}", ""},
        {"max(rand(), 2)", "Number", "max(random(),2)", "random"},
        {"IntegerToDouble(1 + 2)", "Double", "(1+2)", ""},
        {"dot(p, p)", "Double", "dot_pp(@,read_p(p),read_p(p))", "dot_pp read_p"},
        {"fill({true}, 2, 0x10)", "ArrayOfBooleans[2,16,1]", "fill({true},2,16)", ""},
        {"fill(a, 2, 3)", "ArrayOfBooleans[2,3]", "fill(read_b(a),2,3)", "read_b"},
        {"dim(iv, 1)", "Number", "hdl_size(iv, 1)", "hdl_size"},
        {"dim(m[2], 1)", "Number", "hdl_size_at(m,{2}, 1)", "hdl_size_at"},
        {"dim({1.5}, 1)", "Number", "dim_d1({1.5},1)", "dim_d1"},
        {"dim(p.j, 1)", "Number", "dim_d1(read_d1_ac(p,@,32),1)", "dim_d1 read_d1_ac"},
        {"ToString(p) ++ ToString(m)", "String", "str_conc(str_p(read_p(p)),str_d2(read_d2(m,3,4)))",
         "str_conc str_p read_p str_d2 read_d2"},
        {"ToString(either)", "String", "read_i(either)", "read_i"},
        {"toradian(x) + dot(p, cross(p, p))", "Double",
         "toradian(read_d(x))+dot_pp(@,read_p(p),cross_pp(@,read_p(p),read_p(p)))",
         "toradian read_d dot_pp read_p cross_pp"},
        {".5 + x", "Double", ".5+read_d(x)", "read_d"},
        {"false", "Boolean", "false", ""},
        {"7 % 2", "Number", "mod(7,2)", ""},
        {"~i", "Number", "bitwise_not(read_i(i))", "bitwise_not read_i"},
        {"dv <> dv", "Boolean", "cmp_dd1(MON,read_d1(dv,3),read_d1(dv,3),1)", "cmp_dd1 read_d1"},
        {"if c then 1 else 2", "Number", "if read_b(c) then 1 else 2", "read_b"},
        {"(x)", "Double", "(read_d(x))", "read_d"},
        {"not a", "Boolean", "not read_b(a)", "read_b"},
        {"-i", "Integer", "-read_i(i)", "read_i"},
        {"(-1)", "Number", "(-1)", ""},
        {"~0x10", "Number", "bitwise_not(16)", "bitwise_not"},
        {"if c then x else 1", "Double", "if read_b(c) then read_d(x) else 1", "read_b read_d"},
        {"if c then 1 else i", "Integer", "if read_b(c) then 1 else read_i(i)", "read_b read_i"},
        {"if c then \"u\" else s", "String", "if read_b(c) then 1 else read_i(s)", "read_b read_i"},
        {"{\"u\", s, \"\", \"u\"}", "ArrayOfStrings[4]", "{1,read_i(s),2,1}", "read_i"},
        {"p.inv()", "Position", "inv_p(@,read_p(p))", "read_p inv_p"},
        {"p.type", "String", "read_i_ac(p,@)", "read_i_ac"},
        {"toradian(x)", "Double", "toradian(read_d(x))", "toradian read_d"},
        {"Cartesian(1, 2, 3, 4, 5, 6)", "Position", "cartesian_init_p(1,2,3,4,5,6)", "cartesian_init_p"},
        {"dim({1}, 1)", "Number", "dim_i1({1},1)", "dim_i1"},
        {"dim({true}, 1)", "Number", "dim_b1({true},1)", "dim_b1"},
        {"dim({p}, 1)", "Number", "dim_p1({read_p(p)},1)", "dim_p1 read_p"},
        {"dim({{1}}, 2)", "Number", "dim_i2({{1}},2)", "dim_i2"},
        {"dim(iv, i)", "Number", "hdl_size(iv, read_i(i))", "read_i hdl_size"},
        {"sv = sv", "Boolean", "cmp_ii1(MON,read_i1(sv,2),read_i1(sv,2),0)", "cmp_ii1 read_i1"},
        {"{true} <> {false}", "Boolean", "cmp_bb1(MON,{true},{false},1)", "cmp_bb1"},
        {"iv = dv", "Boolean", "cmp_id1(MON,read_i1(iv,3),read_d1(dv,3),0)", "cmp_id1 read_i1 read_d1"},
        {"m = m", "Boolean", "cmp_dd2(MON,read_d2(m,3,4),read_d2(m,3,4),0)", "cmp_dd2 read_d2"},
        {"pv = pv", "Boolean", "cmp_pp1(MON,read_p1(pv,3),read_p1(pv,3),0)", "cmp_pp1 read_p1"},
        {"{dv, iv}", "ArrayOfDoubles[2,3]", "{read_d1(dv,3),read_i1(iv,3)}", "read_d1 read_i1"},
        {"self.$\"x\"", "Double", "read_d(x)", "read_d"},
        {"iv[i + 1]", "Integer", "read_at_i(iv,{read_i(i)+1})", "read_i read_at_i"},
        {"if c then x else i", "Double", "if read_b(c) then read_d(x) else read_i(i)", "read_b read_d read_i"},
        {"cross(p, p)", "Position", "cross_pp(@,read_p(p),read_p(p))", "cross_pp read_p"},
        {"BooleanToNumber(a)", "Number", "int_b(read_b(a))", "int_b read_b"},
        {"NumberToBoolean(x)", "Boolean", "bool_d(read_d(x))", "bool_d read_d"},
        {"DoubleToInteger(x)", "Integer", "int_d(read_d(x))", "int_d read_d"},
        {"mod(i, 2.5)", "Integer", "mod(read_i(i),2.5)", "read_i"},
        {"fill(dv, 2)", "ArrayOfDoubles[2,3]", "fill(read_d1(dv,3),2)", "read_d1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const QORBmeAstNode& root = Parse(each.text);
        // Comes before the two expectations below, as it leaves the type and shape they read.
        EXPECT_EQ(Modelica(root), each.modelica);
        EXPECT_EQ(ConvertExpressionTypesToString(_type, _extra), each.type);
        // Each row lists only its own functions, so the names have to be taken in each round or
        // they would show up in the next row.
        EXPECT_EQ(TakeDeclared(), each.declared);
        // Regeneration may change the layout, so it is not compared with the text itself. What
        // must hold is that the regenerated text parses and regenerates to itself.
        const std::string regenerated = root.RegenerateExpression().Bytes();
        EXPECT_EQ(Parse(regenerated).RegenerateExpression(), regenerated);
    }
}

// Modelica allows a sign only at the head of a sum, a single comparison, a single "not" and a
// single power without parentheses. Other nestings have to be grouped in the generated text, even
// where the source needs no parentheses.
TEST_F(FlowSemantics, OperandsAreParenthesisedOnlyWhereModelicaNeedsIt) {
    // "2 ** 3 ** 2" groups to the left and becomes (2^3)^2, which is 64, not 2^9 = 512. In "2 - -3
    // * 4" the parentheses enclose the whole product, not just the signed 3. The arguments of mod
    // are delimited already, so -3 stays bare there. ToString of a String adds no call, so an if
    // inside it needs parentheses of its own once it stands beside "==".
    const std::pair<const char*, const char*> cases[] = {
        {"2 * -1", "2*(-1)"},
        {"2 - -3 * 4", "2-(-3*4)"},
        {"--2", "-(-2)"},
        {"2 ** 3 ** 2", "(2^3)^2"},
        {"true = true = false", "(true==true)==false"},
        {"true = 1 < 2", "true==(1<2)"},
        {"true = not false", "true==(not false)"},
        {"not not true", "not (not true)"},
        {"1 + if true then 1 else 2", "1+(if true then 1 else 2)"},
        {"true and false xor true", "(not (true and false))<>(not true)"},
        {R"(ToString(if true then "u" else "v") = "u")", "(if true then 1 else 2)==1"},
        {"2 * 3 ** 2", "2*3^2"},
        {"x / y ** 2", "read_d(x)/read_d(y)^2"},
        {"(2 * 3) ** 2", "(2*3)^2"},
        {"(-x) ** 2", "(-read_d(x))^2"},
        {"-x ** 2", "-read_d(x)^2"},
        {"-3 ** 2", "-3^2"},
        {"2 ** 3 * 4 ** 5", "2^3*4^5"},
        {"-1 * 2 < -3", "-1*2<-3"},
        {"not true = false and not false", "not true==false and not false"},
        {"1 < 2 xor true", "(not 1<2)<>(not true)"},
        {"1 + 2 % -3", "1+mod(2,-3)"},
    };
    for (const auto& [text, modelica] : cases) EXPECT_EQ(Modelica(Parse(text)), modelica) << text;
}

// A summary holds the error's key, the lexeme in angle brackets, the column and then the
// arguments, separated by semicolons. Where a text has several errors, its row also fixes which
// one is reported, so reordering the checks breaks these rows.
TEST_F(FlowSemantics, InvalidTextsGetTheirKeyLexemeColumnAndArguments) {
    // Columns count characters, not bytes. In "a, b" one character stands before the comma, which
    // is at 3. In the row with "é" there are three, quotes included, and the comma is at 5,
    // although é takes two bytes in UTF-8. The number of arguments is checked before the arguments
    // themselves: "sqrt(no, 2)" reports the count, not the unknown name. The operands of an if
    // come before its condition's type, so "if i then 1 else no" reports the name. A fill size
    // must be a positive literal that fits: 4294967298 is 2^32 + 2 and would wrap to 2 in 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"a, b", "UnexpectedCommaUsage <,> 3"},
        {"1 -> 5", "UnexpectedCaseInstructionUsage_TO < -> > 3"},
        {"<= 3", "UnexpectedCaseInstructionUsage_IS <<=> 1; <="},
        {"self.tenletters[1]", "Variable_ScopeError <tenletters> 5; self.tenletters[1]"},
        {"$\"untyped\"", "Variable_UndefType <untyped> 3; $\"untyped\""},
        {"clash", "Variable_TypeInferenceError <clash> 2; clash; Boolean|String"},
        {"x[1]", "Variable_UnexpectedArrayOperatorUsageError <x> 2; x"},
        {"open[1,2,3]", "Variable_UnexpectedNumberOfDegreesError <open> 2; open; -1,4"},
        {"m[1, 2.5]", "UnexpectedExpressionType <> 4; Double; Integer|Number"},
        {"pv.x", "Accessor_IncompatibleBaseType <x> 2; .x; ArrayOfPositions[3]; Position"},
        {"p.config()", "Accessor_ItemAccessorWithUnexpectedBrackets <config> 3; .config()"},
        {"p.abs", "Accessor_FunctionAccessorWithExpectedBrackets <abs> 2; .abs"},
        {"p.abs[1]", "Accessor_FunctionAccessorWithUnexpectedIndexes <abs> 2; .abs[1]"},
        {"p.abs(nobody)", "Function_UnexpectedArgNumber <abs> 2; 1; 0"},
        {"p.x[1]", "Accessor_UnexpectedArrayOperatorUsageError <x> 2; x"},
        {"p.j[1,2]", "Accessor_UnexpectedNumberOfDegreesError <j> 2; .j[1,2]; 32"},
        {"p.quaternion[1]", "Accessor_IncompatibleIndexesCount <quaternion> 5; .quaternion[1]; 1; 0"},
        {"sqrt(1, 2)", "Function_UnexpectedArgNumber <sqrt> 2; 2; 1"},
        {"sqrt(true)", "Function_UnexpectedTypeForArgument <sqrt> 2; 1; Boolean; Integer|Double|Number"},
        {"x.x", "Accessor_IncompatibleBaseType <x> 2; .x; Double; Position"},
        {"{\"u\", 1}", "Array_ItemsWithIncompatibleType <> 3; Number|String"},
        {"fill(nobody)", "Function_UnexpectedArgNumber <fill> 2; 1; 2,3,4 or 5"},
        {"atan2(1, true)", "Function_UnexpectedTypeForArgument <atan2> 2; 2; Boolean; Integer|Double|Number"},
        {"atan2(true, no)", "Variable_ScopeError <no> 2; no"},
        {"fill(x, i)", "Function_NotLiteralArgument <fill> 2; 2"},
        {"fill(x, 2, 0)", "Function_NotLiteralArgument <fill> 2; 3"},
        {"fill(x, -1)", "Function_NotLiteralArgument <fill> 2; 2"},
        {"fill(x, 4294967298)", "Function_NotLiteralArgument <fill> 2; 2"},
        {"{1, true}", "Array_ItemsWithIncompatibleType <> 4; Boolean|Number"},
        {"{x, {1}}", "Array_ItemsWithIncompatibleType <> 3; Double|ArrayOfNumbers"},
        {"{{1,2},{3}}", "Array_NonSymetrical <> 5"},
        {"not i", "UnaryExpression_UnexpectedTypeForRightOperand <not > 2; Integer; Boolean"},
        {"~x", "UnaryExpression_UnexpectedTypeForRightOperand <~> 1; Double; Integer|Number"},
        {"-a", "UnaryExpression_UnexpectedTypeForRightOperand <-> 1; Boolean; Integer|Double|Number"},
        {"~dv", "UnaryExpression_UnexpectedTypeForRightOperand <~> 1; ArrayOfDoubles; Integer|Number"},
        {"{s, 1.5}", "Array_ItemsWithIncompatibleType <> 3; Double|String"},
        {"{dv, 1}", "Array_ItemsWithIncompatibleType <> 3; Number|ArrayOfDoubles"},
        {"{dv, m}", "Array_NonSymetrical <> 3"},
        {"m[1, a]", "UnexpectedExpressionType <> 3; Boolean; Integer|Number"},
        {"if c then 1 else dv",
         "IfExpression_UnexpectedTypeForElseExpression <then> 17; Number; ArrayOfDoubles; Integer|Double|Number"},
        {"abc = true", "BinaryExpression_UnexpectedTypeForRightOperand < = > 5; Boolean; Integer|Double|Number"},
        {"i = either", "BinaryExpression_UnexpectedTypeForRightOperand < = > 3; Integer|String; Integer|Double|Number"},
        {"\"é\" and a", "BinaryExpression_UnexpectedTypeForLeftOperand < and > 5; String; Boolean"},
        {"x & y", "BinaryExpression_UnexpectedTypeForOperands < & > 3; Double; Integer|Number"},
        {"1 % s", "BinaryExpression_UnexpectedTypeForRightOperand < % > 3; String; Integer|Double|Number"},
        {"dv * dv", "BinaryExpression_UnexpectedTypeForOperands < * > 4; ArrayOfDoubles[3]; Integer|Double|Number"},
        {"dv = m",
         "BinaryExpression_UnexpectedTypeForRightOperand < = > 4; ArrayOfDoubles[3,4]; "
         "ArrayOfIntegers[3]|ArrayOfDoubles[3]|ArrayOfNumbers[3]"},
        {"dv + m",
         "BinaryExpression_UnexpectedTypeForRightOperand < + > 4; ArrayOfDoubles[3,4]; "
         "ArrayOfIntegers[3]|ArrayOfDoubles[3]|ArrayOfNumbers[3]"},
        {"if i then 1 else 2", "IfExpression_UnexpectedTypeForCondition <if> 4; Integer; Boolean"},
        {"if i then 1 else no", "Variable_ScopeError <no> 2; no"},
        {"if c then true else 1", "IfExpression_UnexpectedTypeForElseExpression <then> 20; Boolean; Number; Boolean"},
        {"if c then p else 1", "IfExpression_UnexpectedTypeForElseExpression <then> 17; Position; Number; Position"},
        {"pv.abs()", "Accessor_IncompatibleBaseType <abs> 2; .abs(); ArrayOfPositions[3]; Position"},
        {"pv.abs[1]", "Accessor_IncompatibleBaseType <abs> 2; .abs[1]; ArrayOfPositions[3]; Position"},
        {"x.config()", "Accessor_IncompatibleBaseType <config> 3; .config(); Double; Position"},
        {"either.x", "Accessor_IncompatibleBaseType <x> 2; .x; Integer|String; Position"},
        {"sqrt(no, 2)", "Function_UnexpectedArgNumber <sqrt> 2; 2; 1"},
        // Every argument is checked before any of their types, and each type before the next argument's.
        {"max(true, no)", "Variable_ScopeError <no> 2; no"},
        {"fill(x, i, true)", "Function_NotLiteralArgument <fill> 2; 2"},
        {"IntegerToDouble(true)", "Function_UnexpectedTypeForArgument <IntegerToDouble> 7; 1; Boolean; Integer|Number"},
        {"fill(x, 2.5)", "Function_UnexpectedTypeForArgument <fill> 2; 2; Double; Integer|Number"},
        {"sqrt(dv)", "Function_UnexpectedTypeForArgument <sqrt> 2; 1; ArrayOfDoubles; Integer|Double|Number"},
        {"\"é\", 1", "UnexpectedCommaUsage <,> 5"},
        {"p + 1", "BinaryExpression_UnexpectedTypeForRightOperand < + > 3; Number; Position"},
        {"a + 1",
         "BinaryExpression_UnexpectedTypeForLeftOperand < + > 3; Boolean; "
         "Integer|Double|Number|Position|ArrayOfIntegers[?]|ArrayOfDoubles[?]|ArrayOfNumbers[?]"},
        {"a - 1",
         "BinaryExpression_UnexpectedTypeForLeftOperand < - > 3; Boolean; "
         "Integer|Double|Number|ArrayOfIntegers[?]|ArrayOfDoubles[?]|ArrayOfNumbers[?]"},
        {"either = 1", "BinaryExpression_UnexpectedTypeForRightOperand < = > 8; Number; String"},
        {"dv = 1",
         "BinaryExpression_UnexpectedTypeForRightOperand < = > 4; Number; "
         "ArrayOfIntegers[3]|ArrayOfDoubles[3]|ArrayOfNumbers[3]"},
        {"no[true]", "UnexpectedExpressionType <> 3; Boolean; Integer|Number"},
        {"no.j[true]", "UnexpectedExpressionType <> 3; Boolean; Integer|Number"},
        {"if a then \"t\" else 1", "IfExpression_UnexpectedTypeForElseExpression <then> 19; String; Number; String"},
    };
    for (const auto& [text, summary] : cases) EXPECT_EQ(ErrorOf(Parse(text)), summary) << text;

    // These messages list many functions or accessors, so only their ends are compared and an
    // entry added in the middle does not break the test. Function names are case sensitive: sqrt
    // is known, Sqrt is not.
    EXPECT_THAT(ErrorOf(Parse("Sqrt(2)")), StartsWith("Function_UnexpectedFunction <Sqrt> 2; sin, cos, tan, "));
    EXPECT_THAT(ErrorOf(Parse("p.q")), testing::AllOf(StartsWith("Accessor_UnknownAccessor <q> 2; .q; .x .y .z "),
                                                      EndsWith(".size .j[index]; .quaternion; .abs() .inv()")));
    // Both branches are arrays of doubles and differ only in shape, [3] against [3,4], which is
    // enough to refuse the choice.
    EXPECT_THAT(ErrorOf(Parse("if c then dv else m")), StartsWith("IfExpression_UnexpectedTypeForElseExpression"));
}

TEST_F(FlowSemantics, SumsAndChoicesOfValuesOfSeveralTypesHaveOneType) {
    // A variable may have a set of possible types, given as a bit mask. These arrays are declared
    // without a shape, which is printed as [?].
    _params.DeclareVariableUnderUXRs("pd", kPosition | kDouble, nullptr);
    _params.DeclareVariableUnderUXRs("pa", kPosition | kIntegerArray, nullptr);
    _params.DeclareVariableUnderUXRs("ia", kIntegerArray, nullptr);
    _params.DeclareVariableUnderUXRs("ba", kBoolean | kBooleanArray, nullptr);
    _params.DeclareVariableUnderUXRs("ii", kInteger | kIntegerArray, nullptr);
    _params.DeclareVariableUnderUXRs("id", kInteger | kDouble, nullptr);
    // A choice goes by the first of Boolean, String, Double, Number and Integer that its then value can be.
    const std::pair<const char*, const char*> cases[] = {
        {"pd + 1", "Double"},
        {"pa + ia", "ArrayOfIntegers[?]"},
        {"if c then ba else a", "Boolean"},
        {"if c then ii else id", "Integer|Double"},
    };
    // In "pd + 1" a position cannot be added to a number, so only the Double reading of pd is
    // left. In "pa + ia" only the array reading of pa fits, and its shape stays unknown. In the
    // third row ba goes by Boolean, so the Boolean a is a valid else value although ba could be an
    // array as well.
    for (const auto& [text, type] : cases) {
        // Stops at the first text that is refused, since _type and _extra would say nothing about
        // its sum or choice.
        ASSERT_OK(Validate(Parse(text))) << text;
        EXPECT_EQ(ConvertExpressionTypesToString(_type, _extra), type) << text;
    }
}

// Each switch or rule is tested with a declared name or a literal and also with the unknown name
// "no". The latter shows that the exclusion is reported before the name is looked up.
TEST_F(FlowSemantics, SwitchesAndRulesRefuseWhatTheyExclude) {
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    EXPECT_EQ(ErrorOf(Parse("no[1]")), "Variable_ArraysNotSupportedError <no> 2; no");
    EXPECT_EQ(ErrorOf(Parse("{1}")), "Array_DefinitionNotSupportedError <> 1");
    // The array literal is found even deep inside an expression whose own type is Boolean and
    // which uses no array elsewhere.
    EXPECT_EQ(ErrorOf(Parse("x = 1 + dim({1, 2}, 1)")), "Array_DefinitionNotSupportedError <> 2");
    EXPECT_EQ(ErrorOf(Parse("p.x")), "Variable_AccessorUsageNotSupported <p> 2; p.x");
    EXPECT_EQ(ErrorOf(Parse("no.x")), "Variable_AccessorUsageNotSupported <no> 2; no.x");
    // Both operands are refused here, so the error speaks of operands and not of the left or right
    // one.
    EXPECT_THAT(ErrorOf(Parse("p + p")), StartsWith("BinaryExpression_UnexpectedTypeForOperands"));

    // From here on the rule is active on top of the two switches, and it is reported first:
    // "no[1]" gave the array error above and now gives the one for identifiers.
    _params.ActivateDefaultValueExpressionRules();
    EXPECT_EQ(ErrorOf(Parse("1 + x")), "DefaultValue_IdentifierUsageNotAuthorized <x> 2; x");
    EXPECT_EQ(ErrorOf(Parse("no[1]")), "DefaultValue_IdentifierUsageNotAuthorized <no> 2; no[1]");
    // Here x is handed to the binder and not written in the text. The result passes under the same
    // rule that refuses "1 + x".
    EXPECT_OK(Validate(*Parse("1").BindAssignmentTransientNodesOrSemanticError("x", _error, true, kNone)));
}

TEST_F(FlowSemantics, TheTargetTypeConstrainsTheWholeExpression) {
    // The first of Boolean, String, Double, Integer or Number, Position that the target holds decides, and so on
    // for arrays, whose shapes must match.
    const std::tuple<unsigned, const char*, const char*, const char*> cases[] = {
        {kInteger | kString, "", "1", "UnexpectedExpressionType <> 0; Number; String"},
        {kDouble | kBoolean, "", "1.5", "UnexpectedExpressionType <> 1; Double; Boolean"},
        {kNumber, "", "1.5", "UnexpectedExpressionType <> 1; Double; Integer|Number"},
        {kNumber, "", "i", "no error"},
        {kPosition, "", "1", "UnexpectedExpressionType <> 0; Number; Position"},
        {kPosition, "", "p", "no error"},
        {kIntegerArray, "3", "dv",
         "UnexpectedExpressionType <> 1; ArrayOfDoubles[3]; ArrayOfIntegers[3]|ArrayOfNumbers[3]"},
        {kDoubleArray, "2", "dv",
         "UnexpectedExpressionType <> 1; ArrayOfDoubles[3]; ArrayOfIntegers[2]|ArrayOfDoubles[2]|ArrayOfNumbers[2]"},
        {kDoubleArray, "3", "iv", "no error"},
        {kBooleanArray, "1", "{true}", "no error"},
        {kStringArray, "2", "sv", "no error"},
        {kPositionArray, "3", "dv", "UnexpectedExpressionType <> 1; ArrayOfDoubles[3]; ArrayOfPositions[3]"},
    };
    for (const auto& [target, degrees, text, summary] : cases) {
        // Replaces the target of the previous row. Scalar rows have no degrees and pass null
        // instead of a shape.
        _params.DeclareTargetType(target, *degrees ? Shape(degrees) : nullptr);
        EXPECT_EQ(ErrorOf(Parse(text)), summary) << text;
    }

    _params.DeclareTargetType(kDouble);
    EXPECT_OK(Validate(Parse("i")));
    _params.DeclareTargetType(kInteger);
    // The variable x makes the whole sum a Double, so the error concerns the sum's type and not
    // the literal, which alone would fit.
    EXPECT_EQ(ErrorOf(Parse("x + 1")), "UnexpectedExpressionType <> 2; Double; Integer|Number");
    EXPECT_EQ(ErrorOf(Parse("\"t\"")), "UnexpectedExpressionType <> 1; String; Integer|Number");
    // A degree of -1 accepts any length, so iv with its three items passes. It does not accept
    // another number of degrees, so m with [3,4] fails.
    _params.DeclareTargetType(kDoubleArray, Shape("-1"));
    EXPECT_OK(Validate(Parse("iv")));
    EXPECT_EQ(Validate(Parse("m")), E_FAIL);

    _params.DeclareTargetType(kString);
    // The conversion to the target type is added by the generator, which is called here without a
    // check before it.
    EXPECT_EQ(Parse("1.5").GenerateModelicaExpression(_params, *_context), "str_d(1.5)");
}

// A message has two parts: first the offending node alone with its own column, then the specific
// error above the whole text with the node underlined.
TEST_F(FlowSemantics, MessagesUnderlineTheNodeByCharacters) {
    // The text is shown as regenerated, with a space on both sides of the first "++". Eight
    // characters then stand before the first "no", counting é and the carriage return as one each,
    // hence eight underscores and two carets. Counted in bytes there would be nine. Of the two
    // unknown names only the first is reported.
    Validate(Parse("\"é\r\"++ no ++ no"));
    EXPECT_EQ(_error->BuildNLSMessage(), BuildExpressionErrorMessage("SemanticError", "2", "no") + "\nno\n_^\n" +
                                             BuildExpressionErrorMessage("SemanticError_Variable_ScopeError", "no") +
                                             "\n\"é\r\" ++ no ++ no\n________^^");

    // For a misplaced comma the message ends with the specific error, and no text or underline
    // follows it.
    Validate(Parse("a, b"));
    EXPECT_THAT(_error->BuildNLSMessage().Bytes(),
                EndsWith(BuildExpressionErrorMessage("SemanticError_UnexpectedCommaUsage").Bytes()));

    _params.DeclareTargetType(kBoolean);
    Validate(Parse("1"));
    // A literal that is a whole expression is reported at column 0, yet the caret must still stand
    // under its first character.
    EXPECT_EQ(_error->GetColumn(), 0U);
    EXPECT_THAT(
        _error->BuildNLSMessage().Bytes(),
        EndsWith(":\n1\n^\n" +
                 BuildExpressionErrorMessage("SemanticError_UnexpectedExpressionType", "Number", "Boolean").Bytes() +
                 "\n1\n^"));
}

// These texts pass the check, because their types are right, but some part of them has no Modelica
// form. Generation must then fail as a whole and not return a text with a gap in it.
TEST_F(FlowSemantics, GenerationFailsRatherThanLeaveAHole) {
    // Declared without a Modelica key, so its type is known to the check but there is nothing to
    // write for it.
    _params.DeclareVariable("keyless", kDouble);
    _params.DeclareVariable("keylessRow", kDouble, Shape("3"));
    // Knows the same names as the fixture's parameters but lacks what the position functions need
    // as their first argument, written @ in the expected texts above. Only rows that call such a
    // function use it.
    QORBmeExpressionSemanticParameters ownerless;
    DeclareNames(ownerless);
    // The rows with five nested braces fail because of their depth: conversion to String and dim
    // are refused for an array of five degrees.
    const std::pair<const char*, const QORBmeExpressionSemanticParameters*> cases[] = {
        {"s ++ {{{{{1}}}}}", &_params}, {"1 + dim({{{{{1}}}}}, 1)", &_params},
        {"1 + keyless", &_params},      {"p.abs()", &ownerless},
        {"p + p", &ownerless},          {"dim(keylessRow, 1)", &_params},
        {"dot(p, p)", &ownerless},
    };
    for (const auto& [text, params] : cases) {
        SCOPED_TRACE(text);
        // Checked with the fixture's parameters in every row, so that only the generation below
        // depends on the row's own.
        ASSERT_OK(Validate(Parse(text)));
        // Starts with a text, so that the test notices if a failing generation leaves the old
        // value in place.
        ZUVUnicodeString modelica = "old";
        EXPECT_EQ(_result->GenerateModelicaExpression(*params, *_context, modelica), E_UNEXPECTED);
        EXPECT_EQ(modelica, "");
        // A failure raises one soft assertion, not one for each level of the tree it passes
        // through.
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
}

TEST_F(FlowSemantics, AnAccessorIsCheckedAndWrittenOnlyByItsVariable) {
    // A set keeps equal texts once, so finding exactly one element, and not an empty one, proves
    // that both accessors generate the same text.
    std::set<std::string> texts;
    for (const char* text : {"p.x", "p.abs()"}) {
        // The root is a record whose single item is the variable, and the accessor is that
        // variable's first child.
        const QORBmeAstNode& accessor = *Parse(text).GetUniqRecordItem()->Children().front();
        ASSERT_EQ(accessor.GetNodeType(), ENodeType::Accessor);
        // An accessor depends on the type of its variable, so checking it alone is answered with
        // E_NOTIMPL and not with a semantic error.
        EXPECT_EQ(Validate(accessor), E_NOTIMPL) << text;
        texts.insert(accessor.GenerateModelicaExpression(_params, *_context).Bytes());
    }
    EXPECT_THAT(texts, testing::ElementsAre(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(TakeDeclared(), "");
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

// A name that serves as its own key is written as a quoted Modelica identifier if it is not a
// plain one or if it is a keyword such as end. A key that was given is written unchanged.
TEST_F(FlowSemantics, NamesUsedAsKeysCannotBreakOutOfModelica) {
    const ZUVUnicodeString key = "model.k[1]";
    _params.DeclareVariable("given", kBoolean, nullptr, &key);
    // The second declaration changes the type but gives no key, so the first key stays: the
    // expected text reads model.k[1] with read_d, not read_b.
    _params.DeclareVariable("given", kDouble);
    for (const char* name : {"x); evil(", "end"}) _params.DeclareVariableUnderUXRs(name, kDouble);
    EXPECT_EQ(Modelica(Parse("given + $\"x); evil(\" + end")), "read_d(model.k[1])+read_d('x); evil(')+read_d('end')");
}

TEST_F(FlowSemantics, IndexesFormAnIntegerVector) {
    // The index list is a node of its own, the first child of the variable it belongs to.
    QORBmeAstNode& indexes = *Parse("m[1, i, 0x2]").GetUniqRecordItem()->Children().front();
    ASSERT_OK(Validate(indexes));
    EXPECT_EQ(_type, kIntegerArray);
    // This compares pointers, so it relies on equal shapes being one shared object. The shape is
    // the number of indexes, here 3, whatever the array they are applied to.
    EXPECT_EQ(_extra, Shape("3"));
    // Regeneration keeps 0x2 as it was written, unlike the Modelica text, where such literals
    // become decimal.
    EXPECT_EQ(indexes.RegenerateExpression(), "[1,i,0x2]");
    // The same error is reported through the variable, and the expression it carries is the index
    // list and not the whole variable.
    EXPECT_EQ(ErrorOf(*Parse("m[1, 2.5]").GetUniqRecordItem()),
              "UnexpectedExpressionType <> 4; Double; Integer|Number");
    EXPECT_EQ(_error->GetExpression(), "[1,2.5]");

    // A refused list still has the type of its length.
    _extra = nullptr;
    EXPECT_EQ(Validate(*Parse("m[1, 2.5]").GetUniqRecordItem()->Children().front()), E_FAIL);
    EXPECT_EQ(_type, kIntegerArray);
    EXPECT_EQ(_extra, Shape("2"));
}

TEST_F(FlowSemantics, AnArrayOfConformantArraysKeepsTheirShape) {
    ASSERT_OK(Validate(Parse("{open, open}")));
    // The number of items comes first and the shape of an item follows: two items of [-1,4] give
    // 2,-1,4, with the unknown degree kept.
    EXPECT_EQ(_extra, Shape("2,-1,4"));
}

TEST_F(FlowSemantics, AConformantDegreeLeftAfterTheIndexesIsAskedOfTheArray) {
    // The first degree is fixed and the second is known only at run time, so one index uses up the
    // fixed one and leaves the unknown one.
    _params.DeclareVariableUnderUXRs("rows", kDouble, Shape("2,-1"));
    // The size is asked of the whole array by the position of the degree, counted from 1, so the
    // second degree is hdl_size(rows,2).
    EXPECT_EQ(Modelica(Parse("rows[1]")), "read_at_d1(rows,{1},hdl_size(rows,2))");
    EXPECT_EQ(ConvertExpressionTypesToString(_type, _extra), "ArrayOfDoubles[*]");
    EXPECT_EQ(TakeDeclared(), "hdl_size read_at_d1");
    // With both degrees indexed the result is a single Double, and no size has to be asked for.
    EXPECT_EQ(Modelica(Parse("rows[1, 2]")), "read_at_d(rows,{1,2})");
}

TEST_F(FlowSemantics, FillAndArrayLiteralsPutTheirSizesBeforeThoseOfTheirItemAsItsKeyWritesThem) {
    _params.DeclareVariable("row", kBoolean, Shape("-1"));
    // The shape is written with a gap, and the rows with padded expect it to come out as 04. The
    // leading zero is kept and not read as a number.
    _params.DeclareVariable("padded", kDouble, Shape("0 4"));
    // For fill the sizes stand in argument order before those of the item, and 0x10 counts as 16.
    // For a literal the only size added is its number of items, so even a single row gives 1,-1.
    const std::pair<const char*, const char*> cases[] = {{"fill(row, 2, 0x10)", "2,16,-1"},
                                                         {"fill(padded, 3)", "3,04"},
                                                         {"{padded, padded}", "2,04"},
                                                         {"{row}", "1,-1"}};
    for (const auto& [text, shape] : cases) {
        ASSERT_OK(Validate(Parse(text))) << text;
        EXPECT_EQ(_extra, Shape(shape)) << text;
    }
}

// A caller must set the extra before the check, because many kinds of node leave it alone. That
// includes an if over arrays, whose own type is an array.
TEST_F(FlowSemantics, OnlyTheKindsWithAShapeWriteTheExtraThatIsAskedFor) {
    // No text below has this shape, so finding it again afterwards shows that nothing was written.
    QORBmeExpressionTypeExtra* const untouched = Shape("9");
    // The item of each text is checked alone; a null shape means "written, without shape".
    const std::pair<const char*, QORBmeExpressionTypeExtra*> cases[] = {
        {"true", untouched},     {"2.5", untouched},     {"7", untouched},      {R"("s")", untouched},
        {"-i", untouched},       {"~i", untouched},      {"not a", untouched},  {"if a then iv else iv", untouched},
        {"i < 2", untouched},    {"iv = iv", untouched}, {"s ++ s", untouched}, {"i % 2", untouched},
        {"x / 2", untouched},    {"sqrt(x)", untouched}, {"(true)", untouched}, {"iv + iv", Shape("3")},
        {"dv - dv", Shape("3")}, {"i - 1", nullptr},     {"(iv)", Shape("3")},  {"iv", Shape("3")},
        {"i", nullptr},          {"{1, 2}", Shape("2")}, {"m[1]", Shape("4")},
    };
    for (const auto& [text, written] : cases) {
        // Reset for each row, or a shape written by the previous row would pass for one that was
        // left alone.
        _extra = untouched;
        // The item is checked and not the root, since the record around it writes the extra itself
        // and would hide what the item does.
        ASSERT_OK(Validate(*Parse(text).GetUniqRecordItem())) << text;
        EXPECT_EQ(_extra, written) << text;
    }
    // The whole text is a record, which hands on what its item gave, or none.
    _extra = untouched;
    ASSERT_OK(Validate(Parse("true")));
    // The literal wrote nothing, so this null was set by the record.
    EXPECT_EQ(_extra, nullptr);
}

using SolvedNames = ModelFixture;

TEST_F(SolvedNames, DataEntitiesLendTheirItemTypeAndShapeButNoModelicaKey) {
    // The entities hold the item type and the dimensions separately, and the type expected below
    // combines the two into ArrayOfIntegers[2,3].
    const QORIBmLocalVar_var table = AddVariable("table", DataType::Integer);
    ASSERT_OK(table->SetDataDefinition("[2,3]"));
    const QORIBmLocalVar_var flag = AddVariable("flag", DataType::Boolean);
    QORBmeIdentifierMap entities;
    entities.Insert("table", table.GetImpl());
    entities.Insert("flag", flag.GetImpl());

    QORBmeExpressionSemanticParameters params;
    // An empty map is accepted, and names can still be declared by a later call.
    EXPECT_OK(params.DeclareSolvedIdentifiers({}));
    ASSERT_OK(params.DeclareSolvedIdentifiers(entities));
    // Indexes use up the degrees from the left: table[2] leaves [3], and table[2,1] leaves a
    // single Integer.
    const std::pair<const char*, const char*> cases[] = {{"table", "ArrayOfIntegers[2,3]"},
                                                         {"table[2]", "ArrayOfIntegers[3]"},
                                                         {"table[2,1]", "Integer"},
                                                         {"flag", "Boolean"}};
    for (const auto& [text, type] : cases) {
        SCOPED_TRACE(text);
        QORBmeExpressionParsingLauncher launcher;
        launcher.Init(text);
        const auto result = ZUVMake<QORBmeExpressionParsingResult>();
        QORBmeExpressionParsingError_var error;
        ASSERT_OK(launcher.Parse(result, error));
        // Type and extra start out empty, so that what the expectation below reads was written by
        // this check.
        unsigned found = kNone;
        QORBmeExpressionTypeExtra* extra = nullptr;
        ASSERT_OK(result->GetAst()->ValidateSemantic(params, found, &extra, error));
        EXPECT_EQ(ConvertExpressionTypesToString(found, extra), type);

        QORBmeMcaLocalContext context;
        ZUVUnicodeString modelica = "old";
        // The names are known by type only, so the text passes the check but cannot be written. As
        // with keyless variables, the old text is cleared and one soft assertion is raised.
        EXPECT_EQ(result->GenerateModelicaExpression(params, context, modelica), E_UNEXPECTED);
        EXPECT_EQ(modelica, "");
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
}

}  // namespace
