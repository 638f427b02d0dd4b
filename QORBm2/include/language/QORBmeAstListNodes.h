#pragma once

// The nodes that hold expressions separated by commas.

#include "language/QORBmeAstNode.h"

struct QORBmeErrorSite;

/// Its children are its items.
class QORBM2_EXPORT QORBmeAstNodeList : public QORBmeAstNode {
public:
    void AppendItem(QORBmeAstNode& item) { AddChild(item); }
    int GetItemCount() const { return static_cast<int>(Children().size()); }
    /// The item at a position from 1, which must exist.
    QORBmeAstNode* GetItem(int position) const;

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << Children(); }

protected:
    using QORBmeAstNode::QORBmeAstNode;

    /// At the middle of an item, in the text of the items up to that one, put between `open` and `close`.
    QORBmeErrorSite SiteOfItem(const QORBmeAstNode& item, std::string_view open = {},
                               std::string_view close = {}) const;
};

/// A list that a variable, an accessor or a function is applied to. Checked by itself, it is a vector of integers.
class QORBM2_EXPORT QORBmeAstNodeAppliedList : public QORBmeAstNodeList {
public:
    /// Tells the list's type even when an item is in error; tells nothing for an empty list.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                             QORBmeExpressionTypeExtra** extra, QORBmeExpressionParsingError_var& error) const override;

protected:
    using QORBmeAstNodeList::QORBmeAstNodeList;

private:
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeAstType VectorType() const;
    std::nullopt_t GenerateUnexpectedTypeError(QORBmeAstChecker& checker, const QORBmeAstNode& item,
                                               const QORBmeAstType& type) const;
};

/// "[i,j]" after a variable or an accessor.
class QORBM2_EXPORT QORBmeAstNodeIndexes final : public QORBmeAstNodeAppliedList {
public:
    QORBmeAstNodeIndexes() : QORBmeAstNodeAppliedList(ENodeType::Indexes) {}

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << "[" << Children() << "]"; }
    /// "{i,j}", as the runtime's functions take indexes.
    ZUVUnicodeString GenerateModelicaExpressionAsVector(const QORBmeExpressionSemanticParameters& params,
                                                        QORBmeMcaContext& context) const;

private:
    ZUVUnicodeString DumpLine() const override { return "INDEXES"; }
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
};

/// The arguments of a call. Their owner writes the parentheses, and checks and types them one by one.
class QORBM2_EXPORT QORBmeAstNodeParameters final : public QORBmeAstNodeAppliedList {
public:
    QORBmeAstNodeParameters() : QORBmeAstNodeAppliedList(ENodeType::Parameters) {}

private:
    ZUVUnicodeString DumpLine() const override { return "PARAMETERS"; }
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
};

/// A list that, taken as the values of a case, matches when any of its items does.
class QORBM2_EXPORT QORBmeAstNodeAlternatives : public QORBmeAstNodeList {
public:
    ZUVUnicodeString GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested) const override;

protected:
    using QORBmeAstNodeList::QORBmeAstNodeList;

    /// The Modelica text of an item that is a plain value.
    virtual QORBmeMcaFragment GenerateValue(const QORBmeAstNode& item, QORBmeMcaGenerator& generator) const;

private:
    ZUVUnicodeString GenerateCaseCondition(const ZUVUnicodeString& tested,
                                           QORBmeMcaGenerator& generator) const override;
};

/// "{a,b}"
class QORBM2_EXPORT QORBmeAstNodeArray final : public QORBmeAstNodeAlternatives {
public:
    QORBmeAstNodeArray() : QORBmeAstNodeAlternatives(ENodeType::Array) {}

    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << "{" << Children() << "}"; }

private:
    ZUVUnicodeString DumpLine() const override { return "ARRAY"; }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    /// `items` has the union of the items' types and the shape of the first.
    std::optional<QORBmeAstType> CheckItemTypes(QORBmeAstChecker& checker, const QORBmeAstType& items,
                                                bool symmetrical) const;
    /// With the text of `types`, if any, as its argument.
    std::nullopt_t Fail(QORBmeAstChecker& checker, std::string_view key, std::optional<unsigned> types = {}) const;
};
