/*
 * Declares the node that puts one operator in front of one operand, and the enum that selects the
 * operator. One class serves both prefix operators and case comparators, and _op decides which
 * overrides apply: ordinary generation for the first kind, the condition methods for the second.
 */
#pragma once

#include "language/QORBmeAstNode.h"

// The values index the operator table in the implementation, and their order separates the two
// kinds: prefix operators come before CaseLower, comparators from there on.
enum class EUnaryExpressionType {
    Not = 0,
    Minus = 1,
    BitwiseNot = 2,
    CaseLower = 3,
    CaseLowerOrEqual = 4,
    CaseGreater = 5,
    CaseGreaterOrEqual = 6,
    CaseEqual = 7,
    CaseNotEqual = 8,
};

/// A prefix operator and its operand, or a case value with a leading comparator, such as "< 3".
class QORBmeAstNodeUnaryExpression final : public QORBmeAstNode {
public:
    QORBmeAstNodeUnaryExpression(EUnaryExpressionType op, QORBmeAstNode& operand);

    // Relies on the enum order: BitwiseNot (2) gives false, CaseLower (3) and above give true.
    bool IsCaseSpecificInstruction() const override { return _op >= EUnaryExpressionType::CaseLower; }
    bool WritesExtra() const override { return false; }
    ZUVUnicodeString GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested) const override;
    std::optional<double> GetNumericValue() const override;
    bool IsALiteralValue(unsigned& type) const override;
    bool IsANegativeValue(unsigned& type) const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;

private:
    ZUVUnicodeString DumpLine() const override;
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
    ZUVUnicodeString GenerateCaseCondition(const ZUVUnicodeString& tested,
                                           QORBmeMcaGenerator& generator) const override;

    std::optional<QORBmeAstType> CheckOperandType(QORBmeAstChecker& checker, const QORBmeAstType& operand) const;
    QORBmeMcaFragment Apply(QORBmeMcaFragment operand) const;

    EUnaryExpressionType _op;
    QORBmeAstNode& _operand;
};
