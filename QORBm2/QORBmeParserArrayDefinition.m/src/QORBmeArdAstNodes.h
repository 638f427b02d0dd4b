/*
 * Models an array definition as a small tree: a root refers to a list of degrees and, when there
 * is one, to a list of bases. Each leaf keeps its text next to an integer, so the same tree can
 * give back its source and hand out numbers. ValidateSemantic checks the tree and reports through
 * its error argument, WriteSource prints it from the kept texts, and FillDegreesAndIndexing passes
 * the numbers to the caller in two arrays.
 */
#pragma once

#include "language/QORBmeArdExpressionParsing.h"

using QORBmeArdSourceWriter = QORBmeSourceWriter<QORBmeArdAstNode>;

/// The size of one dimension, or "*".
class QORBmeArdAstNodeDegree final : public QORBmeArdAstNode {
public:
    explicit QORBmeArdAstNodeDegree(std::string_view lexeme);

    E_ArdNodeType GetNodeType() const override { return E_ArdNodeType::Degree; }
    HRESULT ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                             QORBmeArdExpressionParsingError_var& error) const override;
    int GetInteger() const override { return _value; }
    // Prints the kept text and not _value, so a degree that is no number, such as "*", can still
    // be written back.
    void WriteSource(QORBmeArdSourceWriter& out) const override { out << _lexeme; }

    HRESULT RefuseValue(QORBmeArdExpressionParsingError_var& error) const;

private:
    ZUVUnicodeString DumpLine() const override { return "DEGREE = " + _lexeme.Bytes(); }

    HRESULT ValidateConformance(const ZUVBaseUnknown_var& dataEntity, QORBmeArdExpressionParsingError_var& error) const;

    ZUVUnicodeString _lexeme;
    int _value;
};

/// The bracketed list of degrees.
class QORBmeArdAstNodeDegrees final : public QORBmeArdAstNode {
public:
    // The parameter type admits only degrees here, although the child list itself holds general
    // nodes.
    void AppendItem(QORBmeArdAstNodeDegree& degree) { AddChild(degree); }

    E_ArdNodeType GetNodeType() const override { return E_ArdNodeType::Degrees; }
    HRESULT ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                             QORBmeArdExpressionParsingError_var& error) const override;
    // Only the brackets come from this class; what stands between two degrees is up to the
    // writer's handling of the child list.
    void WriteSource(QORBmeArdSourceWriter& out) const override { out << "[" << Children() << "]"; }

private:
    ZUVUnicodeString DumpLine() const override { return "DEGREES"; }
};

/// The first index of one dimension.
class QORBmeArdAstNodeBase final : public QORBmeArdAstNode {
public:
    explicit QORBmeArdAstNodeBase(std::string_view lexeme);

    E_ArdNodeType GetNodeType() const override { return E_ArdNodeType::Base; }
    HRESULT ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                             QORBmeArdExpressionParsingError_var& error) const override;
    int GetInteger() const override { return _value; }
    void WriteSource(QORBmeArdSourceWriter& out) const override { out << _lexeme; }

private:
    ZUVUnicodeString DumpLine() const override { return "BASE = " + _lexeme.Bytes(); }

    ZUVUnicodeString _lexeme;
    int _value;
};

/// The list of bases.
class QORBmeArdAstNodeIndexing final : public QORBmeArdAstNode {
public:
    void AppendItem(QORBmeArdAstNodeBase& base) { AddChild(base); }

    // This list declares no ValidateSemantic of its own. Its check is ValidateCount, which must be
    // told the number of degrees because the list has no link to its sibling.
    E_ArdNodeType GetNodeType() const override { return E_ArdNodeType::Indexing; }
    void WriteSource(QORBmeArdSourceWriter& out) const override { out << "(indexing={" << Children() << "})"; }

    /// Checks that there is one base for each degree.
    HRESULT ValidateCount(std::size_t degreeCount, QORBmeArdExpressionParsingError_var& error) const;

private:
    ZUVUnicodeString DumpLine() const override { return "INDEXING"; }
};

/// The root: degrees, and perhaps an indexing.
class QORBmeArdAstNodeDefinition final : public QORBmeArdAstNode {
public:
    // The degrees are required, hence a reference; the indexing is optional, hence a pointer that
    // may be null.
    QORBmeArdAstNodeDefinition(QORBmeArdAstNodeDegrees& degrees, QORBmeArdAstNodeIndexing* indexing);

    E_ArdNodeType GetNodeType() const override { return E_ArdNodeType::Definition; }
    HRESULT ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                             QORBmeArdExpressionParsingError_var& error) const override;
    void FillDegreesAndIndexing(ZUVOmxArray<int>& degrees, ZUVOmxArray<int>& bases) const override;
    void WriteSource(QORBmeArdSourceWriter& out) const override;

private:
    ZUVUnicodeString DumpLine() const override { return "DEFINITION"; }

    // A plain reference, so the list must live as long as the root does.
    const QORBmeArdAstNodeDegrees& _degrees;
    // Null when the definition has no indexing, so test it before use.
    const QORBmeArdAstNodeIndexing* _indexing;
};
