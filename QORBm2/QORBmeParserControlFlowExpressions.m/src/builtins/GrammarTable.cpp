/*
 * Holds the built-in vocabulary of the expression language as constant data: functions, operators,
 * expression forms and position accessors. Each row pairs what users write with the message keys
 * that describe it, and for functions also with argument types, return type and the name to call
 * in generated Modelica. The rows create nothing themselves; the grammar catalog walks them in
 * order and turns each one except the gates into a definition object. The order is therefore part
 * of the data: it is what users see, and it decides which rows a closed gate cuts off.
 */
#include "builtins/GrammarTable.h"

#include "builtins/QORBmeComputedFunctions.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeExpressionType.h"

namespace GrammarTable {

using namespace ExpressionType;

namespace {

// Marks a return type that depends on the arguments. It has the value of kNone, so a row that uses
// it must also name a definition class whose EvaluateReturnType works the type out, as mod, abs,
// min, max and fill do. For example, abs of a kInteger argument returns kInteger, and max of
// kInteger and kDouble returns kDouble. Rows with a fixed return type can leave the maker at its
// default.
constexpr unsigned kComputed = kNone;

// A gate guards everything below it, not just one section. If IsPositionVariables is off, the
// table ends there and Cartesian is lost too; if only the second gate is closed, Cartesian alone
// is missing. A row that must not depend on a switch belongs above the first gate. Argument lists
// have six slots, and unused ones are 0: fill takes five and Cartesian fills all six. The external
// name may differ from the user's: lnot calls bitwise_not, a name that the ~ operator's node uses
// as well, so the two must change together.
constexpr Row kRows[] = {
    Function{{"sin", "TYPE_Mathematical", "FUNC_sin"}, {kNumeric}, kDouble, "sin"},
    Function{{"cos", "TYPE_Mathematical", "FUNC_cos"}, {kNumeric}, kDouble, "cos"},
    Function{{"tan", "TYPE_Mathematical", "FUNC_tan"}, {kNumeric}, kDouble, "tan"},
    Function{{"asin", "TYPE_Mathematical", "FUNC_asin"}, {kNumeric}, kDouble, "asin"},
    Function{{"acos", "TYPE_Mathematical", "FUNC_acos"}, {kNumeric}, kDouble, "acos"},
    Function{{"atan", "TYPE_Mathematical", "FUNC_atan"}, {kNumeric}, kDouble, "atan"},
    Function{{"atan2", "TYPE_Mathematical", "FUNC_atan2"}, {kNumeric, kNumeric}, kDouble, "atan2"},
    Function{{"sinh", "TYPE_Mathematical", "FUNC_sinh"}, {kNumeric}, kDouble, "sinh"},
    Function{{"cosh", "TYPE_Mathematical", "FUNC_cosh"}, {kNumeric}, kDouble, "cosh"},
    Function{{"tanh", "TYPE_Mathematical", "FUNC_tanh"}, {kNumeric}, kDouble, "tanh"},
    Function{{"exp", "TYPE_Mathematical", "FUNC_exp"}, {kNumeric}, kDouble, "exp"},
    Function{{"log", "TYPE_Mathematical", "FUNC_log"}, {kNumeric}, kDouble, "log"},
    Function{{"log10", "TYPE_Mathematical", "FUNC_log10"}, {kNumeric}, kDouble, "log10"},
    Function{{"sqrt", "TYPE_Mathematical", "FUNC_sqrt"}, {kNumeric}, kDouble, "sqrt"},
    Function{{"toradian", "TYPE_Mathematical", "FUNC_toradian"}, {kNumeric}, kDouble, "toradian", Call::External},
    Function{{"todegree", "TYPE_Mathematical", "FUNC_todegree"}, {kNumeric}, kDouble, "todegree", Call::External},
    Function{{"mod", "TYPE_Mathematical", "FUNC_mod"},
             {kNumeric, kNumeric},
             kComputed,
             "mod",
             Call::Modelica,
             Make<QORBmeFunctionDefinitionMod>},
    Operator{{"%", "TYPE_Mathematical", "OPER_mod"}},
    Function{{"rand", "TYPE_Mathematical", "FUNC_rand"}, {}, kNumber, "random", Call::External},

    Operator{{"not", "TYPE_Boolean", "OPER_not"}},
    Operator{{"and", "TYPE_Boolean", "OPER_and"}},
    Operator{{"or", "TYPE_Boolean", "OPER_or"}},
    Operator{{"xor", "TYPE_Boolean", "OPER_xor"}},

    Function{{"lnot", "TYPE_Bitwise", "FUNC_lnot"}, {kIntegral}, kNumber, "bitwise_not", Call::External},
    Function{{"land", "TYPE_Bitwise", "FUNC_land"}, {kIntegral, kIntegral}, kNumber, "bitwise_and", Call::External},
    Function{{"lor", "TYPE_Bitwise", "FUNC_lor"}, {kIntegral, kIntegral}, kNumber, "bitwise_or", Call::External},
    Function{{"lxor", "TYPE_Bitwise", "FUNC_lxor"}, {kIntegral, kIntegral}, kNumber, "bitwise_xor", Call::External},
    Function{{"lsl", "TYPE_Bitwise", "FUNC_lsl"}, {kIntegral, kIntegral}, kNumber, "bitwise_shl", Call::External},
    Function{{"lsr", "TYPE_Bitwise", "FUNC_lsr"}, {kIntegral, kIntegral}, kNumber, "bitwise_shr", Call::External},
    Operator{{"|", "TYPE_Bitwise", "OPER_lor"}},
    Operator{{"&", "TYPE_Bitwise", "OPER_land"}},
    Operator{{"^^", "TYPE_Bitwise", "OPER_lxor"}},
    Operator{{"~", "TYPE_Bitwise", "OPER_lnot"}},
    Operator{{"<<", "TYPE_Bitwise", "OPER_lsl"}},
    Operator{{">>", "TYPE_Bitwise", "OPER_lsr"}},

    Operator{{"+", "TYPE_Numerical", "OPER_plus"}},
    Operator{{"-", "TYPE_Numerical", "OPER_minus"}},
    Operator{{"*", "TYPE_Numerical", "OPER_multiply"}},
    Operator{{"/", "TYPE_Numerical", "OPER_divide"}},
    Operator{{"**", "TYPE_Numerical", "OPER_power"}},
    Function{{"abs", "TYPE_Numerical", "FUNC_abs"},
             {kNumeric},
             kComputed,
             "abs",
             Call::Modelica,
             Make<QORBmeFunctionDefinitionAbs>},

    Operator{{"<", "TYPE_Orderable", "OPER_lower"}},
    Operator{{"<=", "TYPE_Orderable", "OPER_leq"}},
    Operator{{">", "TYPE_Orderable", "OPER_greater"}},
    Operator{{">=", "TYPE_Orderable", "OPER_geq"}},
    Function{{"min", "TYPE_Orderable", "FUNC_min"},
             {kNumeric, kNumeric},
             kComputed,
             "min",
             Call::Modelica,
             Make<QORBmeFunctionDefinitionMin>},
    Function{{"max", "TYPE_Orderable", "FUNC_max"},
             {kNumeric, kNumeric},
             kComputed,
             "max",
             Call::Modelica,
             Make<QORBmeFunctionDefinitionMax>},

    Operator{{"=", "TYPE_Global", "OPER_equal"}},
    Operator{{"<>", "TYPE_Global", "OPER_neq"}},
    Function{{"dim", "TYPE_Global", "FUNC_dim"}, {kAnyArray, kIntegral}, kNumber, ""},
    Function{{"fill", "TYPE_Global", "FUNC_fill"},
             {kAny, kIntegral, kIntegral, kIntegral, kIntegral},
             kComputed,
             "fill",
             Call::Modelica,
             Make<QORBmeFunctionDefinitionFill>},

    Operator{{"++", "TYPE_String", "OPER_conc"}},

    Function{
        {"BooleanToNumber", "TYPE_Conversion", "FUNC_BooleanToNumber"}, {kBoolean}, kNumber, "int_b", Call::External},
    Function{
        {"NumberToBoolean", "TYPE_Conversion", "FUNC_NumberToBoolean"}, {kNumeric}, kBoolean, "bool_d", Call::External},
    Function{
        {"DoubleToInteger", "TYPE_Conversion", "FUNC_DoubleToInteger"}, {kNumeric}, kInteger, "int_d", Call::External},
    Function{{"IntegerToDouble", "TYPE_Conversion", "FUNC_IntegerToDouble"}, {kIntegral}, kDouble, ""},
    Function{{"ToString", "TYPE_Conversion", "FUNC_ToString"}, {kAny}, kString, ""},

    Expression{{"if then else", "TYPE_Other", "EXPR_if"}},
    Expression{{",,,", "TYPE_Case", "EXPR_CASE_record"}},
    Expression{{"->", "TYPE_Case", "EXPR_CASE_between"}},
    Operator{{"=", "TYPE_Case", "OPER_CASE_equal"}},
    Operator{{"<>", "TYPE_Case", "OPER_CASE_neq"}},
    Operator{{"<", "TYPE_Case", "OPER_CASE_lower"}},
    Operator{{"<=", "TYPE_Case", "OPER_CASE_leq"}},
    Operator{{">", "TYPE_Case", "OPER_CASE_greater"}},
    Operator{{">=", "TYPE_Case", "OPER_CASE_geq"}},

    Gate{QORBmActivation::IsPositionVariables},
    ItemAccessor{"type", 1, kString},
    ItemAccessor{"x", 2, kDouble},
    ItemAccessor{"y", 3, kDouble},
    ItemAccessor{"z", 4, kDouble},
    ItemAccessor{"w", 5, kDouble},
    ItemAccessor{"p", 6, kDouble},
    ItemAccessor{"r", 7, kDouble},
    ItemAccessor{"refframe", 8, kString},
    ItemAccessor{"config", 9, kInteger},
    ItemAccessor{"t1", 10, kInteger},
    ItemAccessor{"t2", 11, kInteger},
    ItemAccessor{"t3", 12, kInteger},
    ItemAccessor{"t4", 13, kInteger},
    ItemAccessor{"t5", 14, kInteger},
    ItemAccessor{"t6", 15, kInteger},
    ItemAccessor{"t7", 16, kInteger},
    ItemAccessor{"t8", 17, kInteger},
    ItemAccessor{"t9", 18, kInteger},
    ItemAccessor{"t10", 19, kInteger},
    ItemAccessor{"redundant", 20, kDouble},
    ItemAccessor{"size", 21, kInteger},
    ItemAccessor{"j", 22, kDouble, QORBmActivation::GetPositionVariablesMaxJoints},
    ItemAccessor{"quaternion", -1, kDouble, [] { return 4; }, 0, QORBmeAccessorItemDefinition::Type::Property},

    FunctionAccessor{"abs", kDouble, "abs_p", Call::ExternalWithOwner},
    FunctionAccessor{"inv", kPosition, "inv_p", Call::ExternalWithOwner},
    Function{{"dot", "TYPE_Position", "FUNC_POSITION_Dot"},
             {kPosition, kPosition},
             kDouble,
             "dot_pp",
             Call::ExternalWithOwner},
    Function{{"cross", "TYPE_Position", "FUNC_POSITION_Cross"},
             {kPosition, kPosition},
             kPosition,
             "cross_pp",
             Call::ExternalWithOwner},
    Operator{{"+", "TYPE_Position", "OPER_POSITION_PPPlus"}},

    Gate{QORBmActivation::IsPositionVariablesWithCartesianFunction},
    Function{{"Cartesian", "TYPE_Position", "FUNC_POSITION_Cartesian"},
             {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric},
             kPosition,
             "cartesian_init_p",
             Call::External},
};

}  // namespace

// Returns a view of constant static storage, so it stays valid for the whole run and nobody has to
// free it. The view covers the full table, whatever the switches say: gates are ordinary rows in
// it, and the caller has to test each one and stop at the first that is closed. The degree of an
// accessor such as j is likewise a function pointer, so reading the table does not evaluate it.
std::span<const Row> Rows() { return kRows; }

}  // namespace GrammarTable
