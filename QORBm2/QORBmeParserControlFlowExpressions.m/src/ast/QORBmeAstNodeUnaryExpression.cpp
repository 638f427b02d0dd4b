/*
 * Carries one prefix operator, or one case comparator, through printing, type checking, type
 * inference and Modelica generation. What differs between operators comes mostly from one table
 * row, looked up by _op. Checking and generation both handle the operand first and then apply the
 * operator to its result. Comparators leave the common path: they produce a condition around a
 * tested value, and must not reach the ordinary Generate.
 */
#include "ast/QORBmeAstNodeUnaryExpression.h"

#include <algorithm>

#include "ast/QORBmeAstNodeSupport.h"

using namespace ExpressionType;
using enum EUnaryExpressionType;

namespace {

struct UnaryOperator {
    std::string_view text;
    std::string_view dumpName;
    std::string_view modelica;
    unsigned operandTypes;
};

// The enum value is the index, so the rows must stay in the order of EUnaryExpressionType:
// CaseEqual is 7 and picks the eighth row, with "=" as source text and "==" as Modelica text.
const UnaryOperator& RowOf(EUnaryExpressionType op) {
    static constexpr UnaryOperator kOperators[] = {
        {"not ", "NOT", "not ", kBoolean},
        {"-", "MINUS", "-", kNumeric},
        {"~", "BITWISE NOT", "bitwise_not", kIntegral},
        {"<", "CASE LOWER", "<", kNumeric},
        {"<=", "CASE LOWER_OR_EQUAL", "<=", kNumeric},
        {">", "CASE GREATER", ">", kNumeric},
        {">=", "CASE GRATER_OR_EQUAL", ">=", kNumeric},
        {"=", "CASE EQUAL", "==", kNumeric},
        {"<>", "CASE NOT EQUAL", "<>", kNumeric},
    };
    return kOperators[static_cast<int>(op)];
}

// Both sides get parentheses, so operators inside them cannot regroup with the comparator: "a +
// b", "<" and "3" give "(a + b) < (3)".
ZUVUnicodeString WriteComparison(const ZUVUnicodeString& tested, std::string_view comparator, std::string_view value) {
    return "(" + tested + ") " + comparator + " (" + value + ")";
}

}  // namespace

QORBmeAstNodeUnaryExpression::QORBmeAstNodeUnaryExpression(EUnaryExpressionType op, QORBmeAstNode& operand)
    : QORBmeAstNode(ENodeType::UnaryExpression), _op(op), _operand(operand) {
    AddChild(operand);
}

void QORBmeAstNodeUnaryExpression::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out << RowOf(_op).text << _operand;
}

ZUVUnicodeString QORBmeAstNodeUnaryExpression::DumpLine() const {
    return ZUVUnicodeString("UNARY EXP {") + RowOf(_op).dumpName + "}";
}

// Only a minus over an operand with a known number gives a value: 3 becomes -3. Other operators
// give nullopt.
std::optional<double> QORBmeAstNodeUnaryExpression::GetNumericValue() const {
    const std::optional<double> value = _op == Minus ? _operand.GetNumericValue() : std::nullopt;
    return value ? std::optional(-*value) : std::nullopt;
}

bool QORBmeAstNodeUnaryExpression::IsALiteralValue(unsigned& type) const {
    return _op == Minus && _operand.IsALiteralValue(type);
}

// The type goes into a local first, so the caller's variable stays unchanged when the answer is
// false.
bool QORBmeAstNodeUnaryExpression::IsANegativeValue(unsigned& type) const {
    unsigned literalType = kNone;
    if (!IsALiteralValue(literalType) || !(literalType & kNumeric)) return false;
    type = literalType;
    return true;
}

QORBmeCheckedType QORBmeAstNodeUnaryExpression::Check(QORBmeAstChecker& checker) const {
    const QORBmeCheckedType operand = checker.Check(_operand);
    return operand ? CheckOperandType(checker, *operand) : std::nullopt;
}

QORBmeCheckedType QORBmeAstNodeUnaryExpression::CheckOperandType(QORBmeAstChecker& checker,
                                                                 const QORBmeAstType& operand) const {
    const UnaryOperator& row = RowOf(_op);
    const auto site = [&] {
        // Half the length of the text, but at least 1: 2 for "not ", 1 for "-".
        return QORBmeErrorSite{*this, row.text, std::max(1, static_cast<int>(row.text.size()) / 2)};
    };
    // Tested before the operand's type, so a comparator outside a case is reported as misplaced
    // whatever it is applied to.
    if (IsCaseSpecificInstruction() && !GetContext().IsCaseContext()) {
        return checker.Fail(site(), "SemanticError_UnexpectedCaseInstructionUsage_IS", {row.text});
    }
    if (!operand.LiesWithin(row.operandTypes)) {
        return checker.Fail(site(), "SemanticError_UnaryExpression_UnexpectedTypeForRightOperand",
                            {operand.MaskText(), ConvertExpressionTypeToString(row.operandTypes)});
    }
    if (IsCaseSpecificInstruction()) return checker.CheckNumericCase(site);
    return QORBmeAstType{_op == BitwiseNot ? kNumber : operand.mask};
}

void QORBmeAstNodeUnaryExpression::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // The typing pass sees trees before they are checked, so a comparator can turn up outside a case.
    if (IsCaseSpecificInstruction()) return set.RequestReset();
    // Operand and result share the parent's constraint, so narrowing it here affects both. For ~
    // the inference uses kInteger instead of the row's mask.
    parent.RestrictCompatibleTypes(_op == BitwiseNot ? kInteger : RowOf(_op).operandTypes);
    set.Constrain(_operand, parent);
}

QORBmeMcaFragment QORBmeAstNodeUnaryExpression::Generate(QORBmeMcaGenerator& generator) const {
    ZUV_ASSERT(!IsCaseSpecificInstruction());
    // bitwise_not is not one of Modelica's own functions, so it has to be declared as well as
    // called.
    if (_op == BitwiseNot) generator.Declare(RowOf(_op).modelica);
    return Apply(generator.Generate(_operand));
}

QORBmeMcaFragment QORBmeAstNodeUnaryExpression::Apply(QORBmeMcaFragment operand) const {
    const ZUVUnicodeString prefix = RowOf(_op).modelica;
    if (_op == BitwiseNot) return {WriteMcaCall(prefix, {operand.text})};
    // The operand is fitted before the texts are joined, since the prefix binds to what follows
    // it. The form returned below tells the enclosing expression how to embed the result in turn.
    operand.FitInto(_op == Minus ? QORBmeMcaForm::Term : QORBmeMcaForm::Relation);
    return {prefix + operand.text, _op == Minus ? QORBmeMcaForm::Sum : QORBmeMcaForm::Not};
}

ZUVUnicodeString QORBmeAstNodeUnaryExpression::GenerateCompositeTestCaseCondition(
    const ZUVUnicodeString& tested) const {
    ZUV_ASSERT(IsCaseSpecificInstruction());
    return WriteComparison(tested, RowOf(_op).text, _operand.RegenerateExpression());
}

// Uses the Modelica spelling, where the composite variant above keeps the source spelling: for
// CaseEqual, "(a) == (3)" here and "(a) = (3)" there.
ZUVUnicodeString QORBmeAstNodeUnaryExpression::GenerateCaseCondition(const ZUVUnicodeString& tested,
                                                                     QORBmeMcaGenerator& generator) const {
    ZUV_ASSERT(IsCaseSpecificInstruction());
    return WriteComparison(tested, RowOf(_op).modelica, generator.Generate(_operand).text);
}
