#include "ast/QORBmeAstNodeIfExpression.h"

#include "ast/QORBmeAstNodeSupport.h"

using namespace ExpressionType;

namespace {

/// What the else value may be, from the first of the then value's types in the order Boolean, String, any number.
/// A then value with none of these, a position or an array, takes one of its own family and shape.
QORBmeAstType AcceptedElseTypes(const QORBmeAstType& thenType) {
    for (const unsigned family : {kBoolean, kString, kNumeric}) {
        if (thenType.mask & family) return {family};
    }
    return {TypeFamilyOf(thenType.mask), thenType.extra};
}

/// The type of a choice whose else value is accepted, decided by the same first type of the then value.
QORBmeAstType CommonBranchType(const QORBmeAstType& thenType, unsigned elseType) {
    const unsigned then = thenType.mask;
    if (then & kBoolean) return {kBoolean};
    if (then & kString) return {kString};
    if (then & kDouble) return {kDouble};
    if (then & kNumber) return {elseType};
    if (then & kInteger) return {elseType & kNumber ? kInteger : elseType};
    if (then & kAnyArray) return {KeepWidestNumericType(then | elseType), thenType.extra};
    return {TypeFamilyOf(then), thenType.extra};
}

}  // namespace

QORBmeAstNodeIfExpression::QORBmeAstNodeIfExpression(QORBmeAstNode& condition, QORBmeAstNode& thenValue,
                                                     QORBmeAstNode& elseValue)
    : QORBmeAstNode(ENodeType::IfExpression), _condition(condition), _then(thenValue), _else(elseValue) {
    for (QORBmeAstNode* child : {&condition, &thenValue, &elseValue}) AddChild(*child);
}

void QORBmeAstNodeIfExpression::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out << "if " << _condition << " then " << _then << " else " << _else;
}

QORBmeCheckedType QORBmeAstNodeIfExpression::Check(QORBmeAstChecker& checker) const {
    const QORBmeCheckedType condition = checker.Check(_condition);
    const QORBmeCheckedType thenType = condition ? checker.Check(_then) : std::nullopt;
    const QORBmeCheckedType elseType = thenType ? checker.Check(_else) : std::nullopt;
    return elseType ? CheckTypes(checker, *condition, *thenType, *elseType) : std::nullopt;
}

QORBmeCheckedType QORBmeAstNodeIfExpression::CheckTypes(QORBmeAstChecker& checker, const QORBmeAstType& condition,
                                                        const QORBmeAstType& thenType,
                                                        const QORBmeAstType& elseType) const {
    if (!condition.LiesWithin(kBoolean)) {
        return checker.Fail({*this, "if", 4}, "SemanticError_IfExpression_UnexpectedTypeForCondition",
                            {condition.MaskText(), ConvertExpressionTypeToString(kBoolean)});
    }
    const QORBmeAstType accepted = AcceptedElseTypes(thenType);
    if (elseType.LiesWithin(accepted.mask) && elseType.extra == accepted.extra) {
        return CommonBranchType(thenType, elseType.mask);
    }
    // Between two arrays the shapes may be all that differs.
    const auto text = [&](const QORBmeAstType& type) { return thenType.extra ? type.Text() : type.MaskText(); };
    const int column = RegenerateExpression().GetLengthInChar() - _else.RegenerateExpression().GetLengthInChar();
    return checker.Fail({*this, "then", column}, "SemanticError_IfExpression_UnexpectedTypeForElseExpression",
                        {text(thenType), text(elseType), text(accepted)});
}

void QORBmeAstNodeIfExpression::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    set.ConstrainApart(_condition, kBoolean);
    set.Constrain(_then, parent);
    set.Constrain(_else, parent);
}

QORBmeMcaFragment QORBmeAstNodeIfExpression::Generate(QORBmeMcaGenerator& generator) const {
    static constexpr std::string_view kKeywords[] = {"if ", " then ", " else "};
    QORBmeMcaFragment whole{.form = QORBmeMcaForm::If};
    for (std::size_t i = 0; i < std::size(kKeywords); ++i) {
        whole.text += kKeywords[i];
        whole.text += generator.Generate(*Children()[i]).text;
    }
    return whole;
}
