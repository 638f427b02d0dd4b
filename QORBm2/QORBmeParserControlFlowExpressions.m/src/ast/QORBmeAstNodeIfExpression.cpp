#include "ast/QORBmeAstNodeIfExpression.h"

#include "ast/QORBmeAstNodeSupport.h"

using namespace ExpressionType;

namespace {

/// The type of a choice between two values of one family.
unsigned CommonBranchType(unsigned thenType, unsigned elseType) {
    if (thenType & kAnyArray) return KeepWidestNumericType(thenType | elseType);
    if (const unsigned family = TypeFamilyOf(thenType); family != kNumeric) return family;
    if (thenType & kDouble) return kDouble;
    if (thenType & kNumber) return elseType;
    return elseType & kNumber ? kInteger : elseType;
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
    const QORBmeAstType accepted{TypeFamilyOf(thenType.mask), thenType.extra};
    if (elseType.LiesWithin(accepted.mask) && elseType.extra == accepted.extra) {
        return QORBmeAstType{CommonBranchType(thenType.mask, elseType.mask), thenType.extra};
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
