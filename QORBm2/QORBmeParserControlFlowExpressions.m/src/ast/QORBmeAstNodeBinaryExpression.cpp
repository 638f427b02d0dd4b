/*
 * Checks, types and generates expressions with two operands, driven by one table that gives each
 * operator its source text, family and Modelica form. The family selects the rule in
 * CheckOperandTypes and in Constrain, so a change to one usually needs the matching change in the
 * other. Generate first asks DeclareFunction whether the operator becomes a function call, then
 * generates the left and right operands, and lets Write choose between WriteCall and WriteInfix.
 * Ranges are the exception: they are valid only inside a case and get their text from the two
 * condition methods at the end.
 */
#include "ast/QORBmeAstNodeBinaryExpression.h"

#include <algorithm>
#include <array>

#include "ast/QORBmeAstNodeFunction.h"
#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeGrammarCatalog.h"
#include "shared/QORBmeInvariant.h"

using namespace ExpressionType;
using Op = EBinaryExpressionType;
using Form = QORBmeMcaForm;

namespace {

/// Operators of one family are checked and typed alike.
enum class Family { Equality, Order, Arithmetic, Real, Remainder, Logical, Concatenation, Bitwise, Range };

struct BinaryOperator {
    // Includes the space on each side, which WriteSource relies on and Site allows for in its
    // offset.
    std::string_view text;
    std::string_view dumpName;
    Family family;
    std::string_view modelica;  ///< An operator, or a function when the form is `Primary`.
    // Says how tightly the written text binds: WriteInfix treats a greater form as a looser one.
    // `Primary` also makes DeclareFunction answer with a function name.
    Form form;
};

const BinaryOperator& RowOf(Op op) {
    // The operator's enum value is the row index, so the rows must stay in the order of
    // EBinaryExpressionType. A new operator needs its row at the same position.
    static constexpr BinaryOperator kOperators[] = {
        {" = ", "EQUAL", Family::Equality, "==", Form::Relation},
        {" ** ", "POWER", Family::Real, "^", Form::Term},
        {" <> ", "NOT_EQUAL", Family::Equality, "<>", Form::Relation},
        {" < ", "LOWER", Family::Order, "<", Form::Relation},
        {" <= ", "LOWER_OR_EQUAL", Family::Order, "<=", Form::Relation},
        {" > ", "GREATER", Family::Order, ">", Form::Relation},
        {" >= ", "GRATER_OR_EQUAL", Family::Order, ">=", Form::Relation},
        {" + ", "PLUS", Family::Arithmetic, "+", Form::Sum},
        {" - ", "MINUS", Family::Arithmetic, "-", Form::Sum},
        {" * ", "MULTIPLY", Family::Arithmetic, "*", Form::Term},
        {" / ", "DIVIDE", Family::Real, "/", Form::Term},
        {" % ", "MOD", Family::Remainder, "mod", Form::Primary},
        {" and ", "AND", Family::Logical, " and ", Form::And},
        {" or ", "OR", Family::Logical, " or ", Form::Or},
        {" xor ", "XOR", Family::Logical, "<>", Form::Relation},
        {" ++ ", "CONCATENATE", Family::Concatenation, "str_conc", Form::Primary},
        {" & ", "BITWISE AND", Family::Bitwise, "bitwise_and", Form::Primary},
        {" | ", "BITWISE OR", Family::Bitwise, "bitwise_or", Form::Primary},
        {" ^^ ", "BITWISE XOR", Family::Bitwise, "bitwise_xor", Form::Primary},
        {" << ", "BITWISE SHL", Family::Bitwise, "bitwise_shl", Form::Primary},
        {" >> ", "BITWISE SHR", Family::Bitwise, "bitwise_shr", Form::Primary},
        {" -> ", "CASE BETWEEN", Family::Range, "", Form::Primary},
    };
    return kOperators[static_cast<int>(op)];
}

// The "%" operator borrows the argument types, return type and inference of the catalogue's "mod"
// function, so the two cannot drift apart. The catalogue must define it.
const QORBmeFunctionDefinition& ModFunction() {
    const QORBmeFunctionDefinition* const mod = QORBmeGrammarCatalog::GetCatalog().GetFunctionDefinition("mod");
    QOR_ASSERT_AS("pFctDefinition", mod);
    return *mod;
}

QORBmeAstType RemainderType(const QORBmeAstType& left, const QORBmeAstType& right) {
    QORBmeAstType type;
    ModFunction().EvaluateReturnType(std::array{left.mask, right.mask}, {}, nullptr, type.mask, nullptr);
    return type;
}

/// The scalar types that "+", "-" or "*" takes.
unsigned ArithmeticScalars(Op op) {
    // Positions are taken by "+" alone, and only while position variables are activated.
    return op == Op::Plus && QORBmActivation::IsPositionVariables() ? kNumeric | kPosition : kNumeric;
}

/// The types that "+", "-" or "*" takes on its right, given a left type that it takes in part.
unsigned ArithmeticRightTypes(unsigned left) {
    // Numeric wins when the left type is still open: a left that may be numeric or a position asks
    // for a numeric right.
    if (left & kNumeric) return kNumeric;
    return left & kNumericArray ? kNumericArray : kPosition;
}

/// The one type of a sum, a difference or a product, whose operands may each have several.
unsigned ArithmeticResultType(unsigned operands) {
    // The order of the list is the precedence, as the first type found in either operand wins. An
    // integer plus a double holds both bits and gives kDouble; scalars come before arrays, and a
    // position is the last resort.
    for (const unsigned type : {kDouble, kInteger, kNumber, kDoubleArray, kIntegerArray, kNumberArray, kPosition}) {
        if (operands & type) return type;
    }
    return kNone;
}

const QORBmeAstNodeBinaryExpression* AsBinary(const QORBmeAstNode& node) {
    return dynamic_cast<const QORBmeAstNodeBinaryExpression*>(&node);
}

// Both bounds are included. Testing x against 1 and 5 gives "((x) >= (1)) and ((x) <= (5))". The
// pair has no outer parentheses, so a caller that negates it or joins it to other text must add
// them.
ZUVUnicodeString WriteRangeTest(const ZUVUnicodeString& tested, std::string_view low, std::string_view high) {
    return "((" + tested + ") >= (" + low + ")) and ((" + tested + ") <= (" + high + "))";
}

}  // namespace

QORBmeAstNodeBinaryExpression::QORBmeAstNodeBinaryExpression(Op op, QORBmeAstOperand left, QORBmeAstOperand right)
    : QORBmeAstNode(ENodeType::BinaryExpression, op == Op::Concatenate),
      _op(op),
      _left(std::move(left)),
      _right(std::move(right)) {
    AddChild(*_left);
    AddChild(*_right);
}

std::string_view QORBmeAstNodeBinaryExpression::GetOperatorText() const { return RowOf(_op).text; }

void QORBmeAstNodeBinaryExpression::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out << *_left << GetOperatorText() << *_right;
}

ZUVUnicodeString QORBmeAstNodeBinaryExpression::DumpLine() const {
    return ZUVUnicodeString("BINARY EXP {") + RowOf(_op).dumpName + "}";
}

// Expects a transient node whose right side is itself a comparison with a variable on its left. A
// different comparator is an ordinary "no"; a right side of another kind, or a comparison that
// does not start with a variable, also raises the soft assertion.
bool QORBmeAstNodeBinaryExpression::IsBooleanComparisonTransientNodes(const ZUVUnicodeString& name,
                                                                      Op comparator) const {
    if (!IsTransient()) return false;
    const QORBmeAstNodeBinaryExpression* const comparison = AsBinary(*_right);
    if (comparison && comparison->_op != comparator) return false;
    const QORBmeAstNodeVariable* const variable = comparison ? comparison->_left->IsVariableNode() : nullptr;
    if (!variable) ZUV_SOFT_ASSERTION();
    return variable && variable->IsNamed(name);
}

// Semantic check

struct QORBmeAstNodeBinaryExpression::Expectation {
    QORBmeAstType actual;
    QORBmeAstType expected;
    bool shapeMatters = false;

    bool IsShapeRight() const { return !shapeMatters || actual.extra == expected.extra; }
    // A type may stand for several at once, and all of them have to be expected ones. With two
    // candidates of which one is expected, this fails while IsPartlyMet holds.
    bool IsMet() const { return actual.LiesWithin(expected.mask) && IsShapeRight(); }
    /// A type that is not settled can be wrong as a whole although some of it is right.
    bool IsPartlyMet() const { return (actual.mask & expected.mask) && IsShapeRight(); }

    std::vector<ZUVUnicodeString> Texts() const {
        // The shape is shown only when it was part of the comparison, so that the message does not
        // point at a difference that played no role.
        if (shapeMatters) return {actual.Text(), expected.Text()};
        return {actual.MaskText(), expected.MaskText()};
    }
};

// Has to agree with CheckOperandTypes, where the arithmetic branch puts the left operand's extra
// into its result.
bool QORBmeAstNodeBinaryExpression::WritesExtra() const { return RowOf(_op).family == Family::Arithmetic; }

QORBmeCheckedType QORBmeAstNodeBinaryExpression::Check(QORBmeAstChecker& checker) const {
    const QORBmeCheckedType left = checker.Check(*_left);
    // The right operand is not checked once the left has failed, so a single error is reported.
    const QORBmeCheckedType right = left ? checker.Check(*_right) : std::nullopt;
    return right ? CheckOperandTypes(checker, *left, *right) : std::nullopt;
}

QORBmeCheckedType QORBmeAstNodeBinaryExpression::CheckOperandTypes(QORBmeAstChecker& checker, const QORBmeAstType& left,
                                                                   const QORBmeAstType& right) const {
    // Its arguments are evaluated whether or not the operands are valid, so an expression that
    // computes the result type must cope with refused operands.
    const auto typeIf = [](bool valid, QORBmeAstType type) { return valid ? QORBmeCheckedType(type) : std::nullopt; };
    const auto bothAre = [&](unsigned types) { return Expect(checker, {left, {types}}, {right, {types}}); };
    // Holds both operands to one shape, unlike `bothAre`, which ignores shapes.
    const auto shapedAre = [&](unsigned leftTypes, unsigned rightTypes, QORBmeExpressionTypeExtra* shape) {
        return Expect(checker, {left, {leftTypes, shape}, true}, {right, {rightTypes, shape}, true});
    };

    switch (RowOf(_op).family) {
        // The left operand is measured against its own type and shape, so a mismatch is blamed on
        // the right one, which must belong to the left's type family.
        case Family::Equality: return typeIf(shapedAre(left.mask, TypeFamilyOf(left.mask), left.extra), {kBoolean});
        case Family::Order: return typeIf(bothAre(kNumeric), {kBoolean});
        case Family::Real: return typeIf(bothAre(kNumeric), {kDouble});
        case Family::Logical: return typeIf(bothAre(kBoolean), {kBoolean});
        case Family::Bitwise: return typeIf(bothAre(kIntegral), {kNumber});
        // Operands of any type are accepted, as Generate turns both into strings.
        case Family::Concatenation: return QORBmeAstType{kString};
        case Family::Remainder:
            return typeIf(Expect(checker, {left, {ModFunction().GetArgAuthorizedTypes(1)}},
                                 {right, {ModFunction().GetArgAuthorizedTypes(2)}}),
                          RemainderType(left, right));
        case Family::Arithmetic: {
            // Arrays can be added and subtracted but not multiplied.
            const unsigned allowed = ArithmeticScalars(_op) | (_op == Op::Multiply ? kNone : kNumericArray);
            // A usable left operand dictates the type and shape of the right. Otherwise the right
            // is measured against its own shape, so that it can pass and the error falls on the
            // left: in a string plus a number, the left operand is reported.
            const bool valid = left.mask & allowed ? shapedAre(allowed, ArithmeticRightTypes(left.mask), left.extra)
                                                   : shapedAre(allowed, allowed, right.extra);
            // Both extras agree once the check has passed, so the left one serves for the result.
            return typeIf(valid, {ArithmeticResultType(left.mask | right.mask), left.extra});
        }
        case Family::Range: break;
    }
    if (!GetContext().IsCaseContext()) return checker.Fail(Site(), "SemanticError_UnexpectedCaseInstructionUsage_TO");
    // The site is passed as a lambda because building it regenerates the left operand's text,
    // which is wasted when no error needs it.
    return bothAre(kNumeric) ? checker.CheckNumericCase([&] { return Site(); }) : std::nullopt;
}

// Reports at most one error and returns whether there was none.
bool QORBmeAstNodeBinaryExpression::Expect(QORBmeAstChecker& checker, const Expectation& left,
                                           const Expectation& right) const {
    if (left.IsMet() && right.IsMet()) return true;

    const bool bothPartlyMet = left.IsPartlyMet() && right.IsPartlyMet();
    // Chooses which operand to blame. If both are partly right, the left is blamed unless it is
    // fully met. If not, the operand that is partly right is taken as the reference and the other
    // is blamed. When neither fits, the message covers both operands but its details describe the
    // left one.
    if (bothPartlyMet ? left.IsMet() : left.IsPartlyMet()) {
        checker.Fail(Site(), "SemanticError_BinaryExpression_UnexpectedTypeForRightOperand", right.Texts());
    } else if (right.IsPartlyMet()) {
        checker.Fail(Site(), "SemanticError_BinaryExpression_UnexpectedTypeForLeftOperand", left.Texts());
    } else {
        checker.Fail(Site(), "SemanticError_BinaryExpression_UnexpectedTypeForOperands", left.Texts());
    }
    return false;
}

QORBmeErrorSite QORBmeAstNodeBinaryExpression::Site() const {
    // For "a + b" the left text has 1 character and 1 + 2 = 3, the operator's place when counting
    // from 1. The 2 stands for the space before the operator and the operator's own first
    // character.
    return {*this, GetOperatorText(), _left->RegenerateExpression().GetLengthInChar() + 2};
}

// Type inference

void QORBmeAstNodeBinaryExpression::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // Both operands join one constraint, so settling the type of one settles the other. With the
    // parent as that constraint, the result is tied to them as well.
    const auto alike = [&](QORBmeAstTypingConstraint& shared, unsigned types) {
        shared.RestrictCompatibleTypes(types);
        set.Constrain(*_left, shared);
        set.Constrain(*_right, shared);
    };
    // The operands must agree with each other but not with the boolean result, hence a new
    // constraint for them.
    const auto compared = [&](unsigned types) {
        parent.RestrictCompatibleTypes(kBoolean);
        alike(set.CreateConstraint(), types);
    };
    // Neither operand says anything about the other or about the result: a power is a double even
    // when both operands are integers.
    const auto apart = [&](unsigned result, unsigned types) {
        parent.RestrictCompatibleTypes(result);
        set.ConstrainApart(*_left, types);
        set.ConstrainApart(*_right, types);
    };

    switch (RowOf(_op).family) {
        case Family::Equality: return compared(kAnyScalar);
        case Family::Order: return compared(kNumeric);
        case Family::Arithmetic: return alike(parent, ArithmeticScalars(_op));
        case Family::Logical: return alike(parent, kBoolean);
        case Family::Bitwise: return alike(parent, kIntegral);
        case Family::Real: return apart(kDouble, kNumeric);
        case Family::Concatenation: return apart(kString, kAnyScalar);
        // Treated as a call of "mod" with this node's children as the arguments.
        case Family::Remainder: return QORBmeAstNodeFunction::ConstrainCall(ModFunction(), this, parent, set);
        // The typing pass sees trees before they are checked, so a range can turn up outside a case.
        case Family::Range: return set.RequestReset();
    }
}

// Generation

namespace {

/// Part of the frame of the operator's generation, through which the operands recurse.
[[gnu::always_inline]] inline QORBmeMcaFragment GenerateOperand(QORBmeMcaGenerator& generator,
                                                                const QORBmeAstNode& operand, bool asString) {
    return asString ? generator.GenerateAsString(operand) : generator.Generate(operand);
}

}  // namespace

QORBmeMcaFragment QORBmeAstNodeBinaryExpression::Generate(QORBmeMcaGenerator& generator) const {
    // A case range has no value of its own; its text comes from GenerateCaseCondition.
    ZUV_ASSERT(!IsCaseSpecificInstruction());
    // The function, if any, waits in the text of the result while the operands recurse, so that it takes nothing of
    // this frame.
    QORBmeMcaFragment written{DeclareFunction(generator)};
    // Concatenation asks for both operands as strings, since its check lets any type through.
    QORBmeMcaFragment left = GenerateOperand(generator, *_left, _op == Op::Concatenate);
    QORBmeMcaFragment right = GenerateOperand(generator, *_right, _op == Op::Concatenate);
    Write(generator, written, std::move(left), std::move(right));
    return written;
}

void QORBmeAstNodeBinaryExpression::Write(QORBmeMcaGenerator& generator, QORBmeMcaFragment& written,
                                          QORBmeMcaFragment&& left, QORBmeMcaFragment&& right) const {
    // `written` comes in holding the function name, or nothing for an infix operator, and leaves
    // holding the result. The name is read before the assignment replaces it. The operands are
    // moved from only on the infix path.
    written = written.text.empty() ? WriteInfix(std::move(left), std::move(right))
                                   : WriteCall(generator, written.text, left, right);
}

// Returns the name of the function to call, or an empty text when the operator is written infix.
ZUVUnicodeString QORBmeAstNodeBinaryExpression::DeclareFunction(QORBmeMcaGenerator& generator) const {
    const BinaryOperator& row = RowOf(_op);
    // Modelica has "mod" built in, so there is nothing to declare.
    if (_op == Op::Mod) return row.modelica;
    if (row.form == Form::Primary) return generator.Declare(row.modelica);
    if (_op == Op::Plus && (generator.TypeOf(*_left).mask & kPosition)) return generator.Declare("add_pp");
    if (row.family != Family::Equality) return {};

    const QORBmeAstType left = generator.TypeOf(*_left);
    // Scalars other than positions are compared with Modelica's own operator; positions and
    // anything with a shape need a function.
    if (!(left.mask & (kPosition | kPositionArray)) && !left.extra) return {};
    // The name encodes the types of both operands and the number of degrees, so each combination
    // gets a function of its own. The left extra suffices because the check requires equal shapes.
    return generator.Declare(ZUVUnicodeString("cmp_") + McaTypeLetter(left.mask) +
                             McaTypeLetter(generator.TypeOf(*_right).mask) + McaDegreeCount(left.extra));
}

QORBmeMcaFragment QORBmeAstNodeBinaryExpression::WriteCall(QORBmeMcaGenerator& generator,
                                                           const ZUVUnicodeString& function,
                                                           const QORBmeMcaFragment& left,
                                                           const QORBmeMcaFragment& right) const {
    // Both comparisons call the same function, and the last argument tells them apart: 0 for "=",
    // 1 for "<>".
    if (RowOf(_op).family == Family::Equality) {
        return {function + "(" + generator.Context().GetSimulationMonitorMcaKEY() + "," + left.text + "," + right.text +
                (_op == Op::Equal ? ",0)" : ",1)")};
    }
    // A "+" gets here only when it adds positions, and it is the one operator that passes the
    // owner key.
    return {WriteMcaCall(function, {_op == Op::Plus ? generator.OwnerKey() : "", left.text, right.text})};
}

// Parentheses are added only where Modelica would refuse the text without them, so that a text which it accepts stays
// as stored models know it. Hence 2 * 3 ** 2 gives 2*3^2 and -x ** 2 gives -x^2, where Modelica takes the power first.
QORBmeMcaFragment QORBmeAstNodeBinaryExpression::WriteInfix(QORBmeMcaFragment&& left, QORBmeMcaFragment&& right) const {
    const BinaryOperator& row = RowOf(_op);
    if (_op == Op::Xor) {
        // Negating both sides leaves the inequality of two booleans unchanged. The operands are
        // fitted first because "not" takes a single relation: "not a and b" would negate a alone.
        left.FitInto(Form::Relation);
        right.FitInto(Form::Relation);
        return {"(not " + left.text + ")" + row.modelica + "(not " + right.text + ")", row.form};
    }

    if (row.form == Form::Relation) {
        // Modelica groups "not a==b" and "true==a and b" otherwise than the tree does, but to the same value.
        if (_left->GetNodeType() != ENodeType::UnaryExpression) left.FitInto(Form::Sum);
        // For a bound boolean, the right side may stay bare if it opens with a sum, as in "true==a
        // and b". When it opens with a relation, bare text would give "true==a<b and c", two
        // relations in a row, which Modelica refuses; hence "true==(a<b and c)".
        const bool isBoundCondition = IsTransient() && _left->GetNodeType() == ENodeType::Boolean;
        if (!isBoundCondition || !right.opensWithSum) right.FitInto(Form::Sum);
    } else {
        // The other operators chain to the left in both languages, but for the power, which does not chain at all.
        const QORBmeAstNodeBinaryExpression* const chained = AsBinary(*_left);
        // A power of a power keeps its grouping only with parentheses: (a^b)^c.
        if (_op == Op::Power && chained && chained->_op == Op::Power) left.Parenthesise();
        // Equal forms count too, because the operators group to the left: a-(b-c) needs its
        // parentheses, while a-b*c does not.
        if (right.form >= row.form) right.Parenthesise();
    }
    // Recorded for an enclosing comparison, which reads it to decide on parentheses: "a and b"
    // opens with a sum, "a<b and c" does not.
    const bool opensWithSum = row.family == Family::Logical && (left.form <= Form::Sum || left.opensWithSum);
    // Takes the loosest form among the operator and its operands, as an operand may have been left
    // without parentheses. Moving the left text does not affect its form, which is still read
    // here.
    return {std::move(left.text) + row.modelica + right.text, std::max({row.form, left.form, right.form}),
            opensWithSum};
}

ZUVUnicodeString QORBmeAstNodeBinaryExpression::GenerateCompositeTestCaseCondition(
    const ZUVUnicodeString& tested) const {
    ZUV_ASSERT(IsCaseSpecificInstruction());
    // Uses the operands' source text, where GenerateCaseCondition uses their generated Modelica.
    return WriteRangeTest(tested, _left->RegenerateExpression(), _right->RegenerateExpression());
}

ZUVUnicodeString QORBmeAstNodeBinaryExpression::GenerateCaseCondition(const ZUVUnicodeString& tested,
                                                                      QORBmeMcaGenerator& generator) const {
    ZUV_ASSERT(IsCaseSpecificInstruction());
    // A statement of its own fixes the order, low bound before high; as two arguments of one call
    // they could be generated in either order.
    const ZUVUnicodeString low = generator.Generate(*_left).text;
    return WriteRangeTest(tested, low, generator.Generate(*_right).text);
}
