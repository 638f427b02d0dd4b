#pragma once

// The tree of a group definition, such as "(a, b[1], c[1]-c[3])" or "{(a, b), (c, d)}".

#include "host/base/ZUVOmxCollections.h"
#include "language/QORBmeAstReplaceDecorator.h"
#include "language/QORBmeSyntaxNode.h"

class QORBmeGrdAstNode;
class QORBmeGrdAstNodeGroup;
class QORBmeGrdAstNodeRange;
class QORBmeGrdAstNodeVariable;
class QORBmeGrdExpressionParsingResult;
class QORBmeGrdExpressionSemanticParameters;
ZUV_FORWARD(QORBmeGrdExpressionParsingError);

enum class E_GrdNodeType { Integer = 0, Group = 1, Array = 2, Indexes = 3, Variable = 4, Range = 5, Definition = 6 };

using QORBmeGrdAstNodeVisitor = QORBmeNodeVisitor<QORBmeGrdAstNode>;
using QORBmeGrdAstDecorator = QORBmeNodeDecorator<QORBmeGrdAstNode>;
using QORBmeGrdSourceWriter = QORBmeSourceWriter<QORBmeGrdAstNode>;

/// A node of a group definition.
class QORBM2_EXPORT QORBmeGrdAstNode : public QORBmeSyntaxNode<QORBmeGrdAstNode, QORBmeGrdExpressionParsingResult> {
public:
    virtual E_GrdNodeType GetNodeType() const = 0;
    /// Appends the groups at and below this node, in source order.
    void GetGroups(ZUVOmxArray<QORBmeGrdAstNodeGroup*>& groups);
    /// Appends the name of each variable, in order of appearance, unless the list holds it already.
    void GetIdentifiers(ZUVListValZUVUnicodeString& names);
    /// Checks the node and those below it. E_FAIL and an error when the text is at fault; E_NOTIMPL for an array or
    /// an index list, which only the node above them can check.
    virtual HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                     QORBmeGrdExpressionParsingError_var& error) const;

    /// Whether the node is a variable, and then its bare name and its index list, which may be null.
    bool IsAVariable(ZUVUnicodeString* name = nullptr, const QORBmeGrdAstNode** indexes = nullptr) const;
    /// The value of an index; 0 for any other node.
    virtual int GetInteger() const { return 0; }

    // Downcasts: null for a node of another class.
    virtual const QORBmeGrdAstNodeVariable* IsVariable() const { return nullptr; }
    virtual const QORBmeGrdAstNodeRange* IsRange() const { return nullptr; }

protected:
    /// Makes the semantic error that underlines this node, and answers E_FAIL.
    HRESULT Refuse(QORBmeGrdExpressionParsingError_var& error, std::string_view key,
                   std::vector<ZUVUnicodeString> arguments = {}) const;
};

/// Is shown the members of a group one by one.
class QORBM2_EXPORT QORBmeGrdAstNodeGroupItemsVisitor {
public:
    /// There are no indexes for a member that is no item of an array.
    virtual void Visit(const ZUVUnicodeString& name, std::span<const int> indexes) = 0;

protected:
    ~QORBmeGrdAstNodeGroupItemsVisitor() = default;
};

/// A parenthesised list of variables and ranges.
class QORBM2_EXPORT QORBmeGrdAstNodeGroup final : public QORBmeGrdAstNode {
public:
    void AppendItem(QORBmeGrdAstNode& item) { AddChild(item); }
    /// The item at a position from 1; null, after a soft assertion, when there is none.
    const QORBmeGrdAstNode* GetItem(unsigned position) const;
    /// Visits the members in order; those of a range with the last index varying fastest. For a checked group.
    HRESULT VisitUnfoldedItems(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const;

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Group; }
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << "(" << Children() << ")"; }

private:
    ZUVUnicodeString DumpLine() const override { return "GROUP"; }
};

/// Renames the variables of a group definition.
class QORBM2_EXPORT QORBmeGrdAstReplaceDecorator : public QORBmeReplaceDecorator<QORBmeGrdAstNode> {
public:
    using QORBmeReplaceDecorator::QORBmeReplaceDecorator;

    void Decorate(const QORBmeGrdAstNode* node, ZUVUnicodeString& text) override;
};
