/*
 * Wraps one expression and hands checking, shape and typing straight to it, so that a group has
 * the type of what it encloses.
 */
#pragma once

#include "ast/QORBmeAstNodeSupport.h"

/// "(expression)". The parentheses stay in the regenerated text and in Modelica.
class QORBmeAstNodeGroup final : public QORBmeAstNode {
public:
    explicit QORBmeAstNodeGroup(QORBmeAstNode& inner) : QORBmeAstNode(ENodeType::Group), _inner(inner) {
        AddChild(inner);
    }

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << "(" << _inner << ")"; }
    bool WritesExtra() const override { return _inner.WritesExtra(); }

private:
    ZUVUnicodeString DumpLine() const override { return "GROUP"; }
    QORBmeCheckedType Check(QORBmeAstChecker& checker) const override { return checker.Check(_inner); }

    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override {
        // The inner expression gets the very constraint of the group, not a new one: what
        // restricts (x) restricts x.
        set.Constrain(_inner, parent);
    }

    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override {
        QORBmeMcaFragment inner = generator.Generate(_inner);
        // Done after the inner text is complete, on the fragment itself, which is then passed on.
        inner.Parenthesise();
        return inner;
    }

    QORBmeAstNode& _inner;
};
