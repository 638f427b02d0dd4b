#pragma once

// The nodes above the groups, which give a definition its shape.

#include "language/QORBmeGrdExpressionParsing.h"

/// A braced list of groups, or of such lists.
class QORBmeGrdAstNodeArray final : public QORBmeGrdAstNode {
public:
    void AppendItem(QORBmeGrdAstNode& item) { AddChild(item); }

    /// Checks the items and answers the array's degrees.
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params, ZUVOmxArray<int>& degrees,
                             QORBmeGrdExpressionParsingError_var& error) const;

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Array; }
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                             QORBmeGrdExpressionParsingError_var& error) const override;
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << "{" << Children() << "}"; }

private:
    ZUVUnicodeString DumpLine() const override { return "ARRAY"; }
};

/// The root: one group or one array.
class QORBmeGrdAstNodeDefinition final : public QORBmeGrdAstNode {
public:
    explicit QORBmeGrdAstNodeDefinition(QORBmeGrdAstNode& content) { AddChild(content); }

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Definition; }
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                             QORBmeGrdExpressionParsingError_var& error) const override;
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << Children(); }

private:
    ZUVUnicodeString DumpLine() const override { return "DEFINITION"; }
};
