#pragma once

#include "language/QORBmeAstNode.h"

/// One side of an operator or an assignment: a parsed node, which it borrows, or a transient one, which it owns.
class QORBmeAstOperand {
public:
    QORBmeAstOperand(QORBmeAstNode& parsed) : _node(&parsed) {}
    template <class Node>
    QORBmeAstOperand(std::unique_ptr<Node> transient) : _node(transient.get()), _owned(std::move(transient)) {}

    QORBmeAstNode& operator*() const { return *_node; }
    QORBmeAstNode* operator->() const { return _node; }

private:
    QORBmeAstNode* _node;
    QORBmeTransientTree _owned;
};
