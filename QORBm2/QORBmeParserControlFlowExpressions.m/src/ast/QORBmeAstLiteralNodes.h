#pragma once

// The leaves that stand for a fixed value.

#include <cstdint>

#include "language/QORBmeAstNode.h"

/// A leaf with a fixed type and text.
class QORBmeAstNodeConstant : public QORBmeAstNode {
public:
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << _text; }
    bool WritesExtra() const override { return false; }

protected:
    QORBmeAstNodeConstant(ENodeType nodeType, unsigned type, std::string_view text)
        : QORBmeAstNode(nodeType), _type(type), _text(text) {}

    unsigned Type() const { return _type; }
    const ZUVUnicodeString& Text() const { return _text; }

private:
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;

    unsigned _type;
    ZUVUnicodeString _text;
};

/// A constant that users write. Its Modelica text is its text as written.
class QORBmeAstNodeLiteral : public QORBmeAstNodeConstant {
public:
    bool IsALiteralValue(unsigned& type) const override;

protected:
    using QORBmeAstNodeConstant::QORBmeAstNodeConstant;

private:
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
};

/// An integer literal. Its type is Number, as it serves as an Integer or as a Double.
class QORBmeAstNodeInteger final : public QORBmeAstNodeLiteral {
public:
    enum class Form { Decimal = 0, Hexadecimal = 1, Binary = 2 };

    /// The digits come without their prefix.
    QORBmeAstNodeInteger(Form form, std::string_view digits);

    std::optional<double> GetNumericValue() const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override;

private:
    ZUVUnicodeString DumpLine() const override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
    /// The low 64 bits of the value.
    std::uint64_t WrappedValue() const;

    Form _form;
};

/// A real literal.
class QORBmeAstNodeDouble final : public QORBmeAstNodeLiteral {
public:
    explicit QORBmeAstNodeDouble(std::string_view text);

    std::optional<double> GetNumericValue() const override;

private:
    ZUVUnicodeString DumpLine() const override { return "DOUBLE = " + Text(); }
};

/// "true" or "false".
class QORBmeAstNodeBoolean final : public QORBmeAstNodeLiteral {
public:
    explicit QORBmeAstNodeBoolean(std::string_view text);

private:
    ZUVUnicodeString DumpLine() const override { return "BOOLEAN = " + Text(); }
};

/// A string literal, with its quotes and its escapes as written. Modelica knows it by its number in the repository.
class QORBmeAstNodeString final : public QORBmeAstNodeLiteral {
public:
    explicit QORBmeAstNodeString(std::string_view text);

private:
    ZUVUnicodeString DumpLine() const override { return "STRING = " + Text(); }
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
};

/// Stands in a bound assignment for a value that no text gives.
class QORBmeAstNodeMarker : public QORBmeAstNodeConstant {
protected:
    using QORBmeAstNodeConstant::QORBmeAstNodeConstant;

private:
    ZUVUnicodeString DumpLine() const override { return Text(); }
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
};

/// The inverse of a Boolean target.
class QORBmeAstNodeInvert final : public QORBmeAstNodeMarker {
public:
    QORBmeAstNodeInvert();
};

/// The starting, stopping or resetting of a timer.
class QORBmeAstNodeControl final : public QORBmeAstNodeMarker {
public:
    QORBmeAstNodeControl();
};
