/*
 * Declares the choice between two values, whose three parts are checked in source order before
 * their types are compared.
 */
#pragma once

#include "language/QORBmeAstNode.h"

/// "if condition then value else value"
class QORBmeAstNodeIfExpression final : public QORBmeAstNode {
public:
    QORBmeAstNodeIfExpression(QORBmeAstNode& condition, QORBmeAstNode& thenValue, QORBmeAstNode& elseValue);

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;
    bool WritesExtra() const override { return false; }

private:
    ZUVUnicodeString DumpLine() const override { return "IF EXPR"; }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    // Needs the types of all three parts, so `Check` calls it only when none of them failed.
    std::optional<QORBmeAstType> CheckTypes(QORBmeAstChecker& checker, const QORBmeAstType& condition,
                                            const QORBmeAstType& thenType, const QORBmeAstType& elseType) const;

    // Also the children of the node, in this order, which generation relies on to pair each with
    // its keyword.
    QORBmeAstNode& _condition;
    QORBmeAstNode& _then;
    QORBmeAstNode& _else;
};
