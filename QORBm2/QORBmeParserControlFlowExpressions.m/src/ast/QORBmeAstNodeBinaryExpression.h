#pragma once

#include "ast/QORBmeAstOperand.h"

struct QORBmeErrorSite;

/// An operator between two operands, or the range "low -> high" of a case.
class QORBmeAstNodeBinaryExpression final : public QORBmeAstNode {
public:
    QORBmeAstNodeBinaryExpression(EBinaryExpressionType op, QORBmeAstOperand left, QORBmeAstOperand right);

    /// With a blank on either side.
    std::string_view GetOperatorText() const;

    bool IsCaseSpecificInstruction() const override { return _op == EBinaryExpressionType::CaseBetween; }
    /// Only "+", "-" and "*" give a shape: that of their left operand.
    bool WritesExtra() const override;
    ZUVUnicodeString GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested) const override;
    bool IsBooleanComparisonTransientNodes(const ZUVUnicodeString& name,
                                           EBinaryExpressionType comparator) const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;

private:
    /// An operand's type, and the types and the shape that the operator takes in its place.
    struct Expectation;

    ZUVUnicodeString DumpLine() const override;
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
    ZUVUnicodeString GenerateCaseCondition(const ZUVUnicodeString& tested,
                                           QORBmeMcaGenerator& generator) const override;

    std::optional<QORBmeAstType> CheckOperandTypes(QORBmeAstChecker& checker, const QORBmeAstType& left,
                                                   const QORBmeAstType& right) const;
    /// Whether both operands are as expected; the checker holds the error when they are not.
    bool Expect(QORBmeAstChecker& checker, const Expectation& left, const Expectation& right) const;
    QORBmeErrorSite Site() const;

    /// Declares the function that computes the operator, and answers its name; empty when Modelica has an operator.
    ZUVUnicodeString DeclareFunction(QORBmeMcaGenerator& generator) const;
    /// Replaces the function that `written` holds, if any, with the text of the whole.
    [[gnu::noinline]] void Write(QORBmeMcaGenerator& generator, QORBmeMcaFragment& written, QORBmeMcaFragment&& left,
                                 QORBmeMcaFragment&& right) const;
    QORBmeMcaFragment WriteCall(QORBmeMcaGenerator& generator, const ZUVUnicodeString& function,
                                const QORBmeMcaFragment& left, const QORBmeMcaFragment& right) const;
    QORBmeMcaFragment WriteInfix(QORBmeMcaFragment&& left, QORBmeMcaFragment&& right) const;

    EBinaryExpressionType _op;
    QORBmeAstOperand _left;
    QORBmeAstOperand _right;
};
