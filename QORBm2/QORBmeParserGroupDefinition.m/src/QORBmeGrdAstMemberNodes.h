#pragma once

// The nodes that name the members of a group.

#include <optional>

#include "language/QORBmeGrdExpressionParsing.h"

/// One index.
class QORBmeGrdAstNodeInteger final : public QORBmeGrdAstNode {
public:
    explicit QORBmeGrdAstNodeInteger(std::string_view lexeme);

    /// Nothing when no `int` holds it.
    std::optional<int> GetValue() const { return _value; }

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Integer; }
    int GetInteger() const override { return _value.value_or(0); }
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << _lexeme; }

private:
    ZUVUnicodeString DumpLine() const override { return "INTEGER = " + _lexeme.Bytes(); }

    ZUVUnicodeString _lexeme;
    std::optional<int> _value;
};

/// The bracketed indexes after a name.
class QORBmeGrdAstNodeIndexes final : public QORBmeGrdAstNode {
public:
    void AppendItem(QORBmeGrdAstNodeInteger& index) { AddChild(index); }
    /// Nothing when some index is more than an `int` holds.
    std::optional<ZUVOmxArray<int>> GetValues() const;

    /// Checks that each index lies within its degree of an array, which has no fewer degrees than there are indexes.
    HRESULT ValidateSemantic(const QORBmeVariableDefinition& array, QORBmeGrdExpressionParsingError_var& error) const;

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Indexes; }
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters&,
                             QORBmeGrdExpressionParsingError_var&) const override {
        return E_NOTIMPL;
    }
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << "[" << Children() << "]"; }

private:
    ZUVUnicodeString DumpLine() const override { return "INDEXES"; }

    std::optional<int> ValueAt(std::size_t i) const;
};

/// A signal, or an item of an array of signals.
class QORBmeGrdAstNodeVariable final : public QORBmeGrdAstNode {
public:
    enum class Spelling { Plain, Quoted };

    QORBmeGrdAstNodeVariable(std::string_view name, Spelling spelling) : _name(name), _spelling(spelling) {}

    /// Walks reach the indexes, but not their list.
    void SetIndexes(QORBmeGrdAstNodeIndexes& indexes);
    /// Null when there are none.
    const QORBmeGrdAstNodeIndexes* GetIndexes() const { return static_cast<QORBmeGrdAstNodeIndexes*>(_indexes); }
    const ZUVUnicodeString& GetName() const { return _name; }
    HRESULT Unfold(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const;

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Variable; }
    const QORBmeGrdAstNodeVariable* IsVariable() const override { return this; }
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                             QORBmeGrdExpressionParsingError_var& error) const override;
    void WriteSource(QORBmeGrdSourceWriter& out) const override;

private:
    ZUVUnicodeString DumpLine() const override { return "VARIABLE : Identifier = " + Identifier().Bytes(); }
    std::span<QORBmeGrdAstNode* const> DumpedChildren() const override { return {&_indexes, _indexes ? 1u : 0u}; }

    ZUVUnicodeString Identifier() const;
    HRESULT ValidateType(unsigned type, QORBmeGrdExpressionParsingError_var& error) const;
    HRESULT ValidateIndexing(const QORBmeVariableDefinition& definition,
                             QORBmeGrdExpressionParsingError_var& error) const;
    HRESULT RefuseArray(const QORBmeExpressionTypeExtra* shape, QORBmeGrdExpressionParsingError_var& error) const;

    ZUVUnicodeString _name;
    Spelling _spelling;
    QORBmeGrdAstNode* _indexes = nullptr;
};

/// The items of one array from one to another.
class QORBmeGrdAstNodeRange final : public QORBmeGrdAstNode {
public:
    QORBmeGrdAstNodeRange(QORBmeGrdAstNodeVariable& from, QORBmeGrdAstNodeVariable& to);

    HRESULT Unfold(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const;

    E_GrdNodeType GetNodeType() const override { return E_GrdNodeType::Range; }
    const QORBmeGrdAstNodeRange* IsRange() const override { return this; }
    HRESULT ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                             QORBmeGrdExpressionParsingError_var& error) const override;
    void WriteSource(QORBmeGrdSourceWriter& out) const override { out << _from << "-" << _to; }

private:
    ZUVUnicodeString DumpLine() const override { return "RANGE"; }

    /// The indexes of both ends; E_UNEXPECTED unless they have as many.
    HRESULT ReadEnds(ZUVOmxArray<int>& first, ZUVOmxArray<int>& last) const;

    const QORBmeGrdAstNodeVariable& _from;
    const QORBmeGrdAstNodeVariable& _to;
};
