#pragma once

#include <utility>

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"
#include "language/QORBmeAstNode.h"
#include "language/QORBmeAstReplaceDecorator.h"

class QORBmeExpressionParsingError;

/// The text of an instruction, a data entity or an action: parsed on demand, and typed in the role that it plays.
/// The nodes and errors that it hands out are borrowed until it is next invalidated.
ZUV_DECLARE_INTERFACE(QORIBmeCoreExpression);
class QORIBmeCoreExpression : public virtual ZUVBaseUnknown {
public:
    /// The root of the tree, or the typed node of an expression in two parts. Null for an empty or faulty text.
    virtual QORBmeAstNode* GetParsingResult() = 0;
    /// The roots of an expression in two parts; else null.
    virtual QORBmeAstNode* GetVariablePart() = 0;
    virtual QORBmeAstNode* GetValuePart() = 0;
    virtual QORBmeExpressionParsingError* GetParsingError() = 0;
    /// The typed node, without a word on why there may be none.
    virtual QORBmeAstNode* CheckErrors() = 0;
    /// Adds the nodes that name each data entity. S_FALSE, and nothing is added, when a name does not resolve or,
    /// with `untypedOnly`, when every entity has a type of its own.
    virtual HRESULT ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses, bool untypedOnly) = 0;
    /// Inserts the front object that each name stands for; S_FALSE when some stay unresolved.
    virtual HRESULT ResolveIdentifiers(QORBmeAstNode* node, QORBmeIdentifierMap& entities) = 0;
    /// Invalidates now, and at the undo and redo of the current transaction.
    virtual void InvalidateWithUndo() = 0;
    /// S_OK tells of a problem, through the pointers that are not null; S_FALSE means that there is none.
    virtual HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) = 0;
    /// Rewrites the text; S_FALSE when it holds none of the names.
    virtual HRESULT RenameIdentifiers(const QORBmeRenameMap& newNames) = 0;
    /// Drops the parse and the typed node.
    virtual void Invalidate() = 0;
    /// The typed node. When there can be none, null and the reason through the pointers that are not null.
    virtual QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) = 0;
};

/// A node of an expression, held together with the expression that owns it. Once its owner is deleted, an object makes
/// its expressions afresh for each request and keeps none, so a node is read only while its expression is held.
template <class Node = QORBmeAstNode>
class QORBmeHeldNode {
public:
    QORBmeHeldNode() = default;
    /// `node` is one of `expression`'s own, or null.
    QORBmeHeldNode(ZUVBaseUnknown_var expression, Node* node) : _expression(std::move(expression)), _node(node) {}

    /// Borrowed while this handle, or a copy of it, lives.
    Node* Get() const { return _node; }
    Node* operator->() const { return _node; }
    Node& operator*() const { return *_node; }
    explicit operator bool() const { return _node != nullptr; }

private:
    ZUVBaseUnknown_var _expression;
    Node* _node = nullptr;
};
