/*
 * Implements the leaves of the tree, whose type and text are fixed when they are built. Checking a
 * leaf just returns its type, and generation mostly copies its text. Integers in hexadecimal or
 * binary form are first converted to a number, strings are replaced by an index from the shared
 * repository, and markers give a constant text.
 */
#include "ast/QORBmeAstLiteralNodes.h"

#include <limits>

#include "ast/QORBmeAstNodeSupport.h"
#include "interfaces/support/QORBmStringCompatibility.h"

using namespace ExpressionType;

namespace {

struct IntegerNotation {
    std::string_view name;
    std::string_view prefix;
    unsigned radix;
};

const IntegerNotation& NotationOf(QORBmeAstNodeInteger::Form form) {
    // The rows must follow the values of Form, which serve as the index.
    static constexpr IntegerNotation kNotations[] = {{"DEC", "", 10}, {"HEX", "0x", 16}, {"BIN", "0b", 2}};
    return kNotations[static_cast<int>(form)];
}

std::optional<double> ReadDecimalLiteral(const ZUVUnicodeString& text) {
    double value = 0;
    if (FAILED(QORBmStringCompatibility::ConvertStringToDoubleWhenUndefinedDecimalSymbol(text, value))) return {};
    return value;
}

}  // namespace

QORBmeCheckedType QORBmeAstNodeConstant::Check(QORBmeAstChecker&) const { return QORBmeAstType{_type}; }

void QORBmeAstNodeConstant::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet&) {
    // Adds to the parent's constraint instead of creating one for the leaf.
    parent.AddLiteralTypes(_type);
}

bool QORBmeAstNodeLiteral::IsALiteralValue(unsigned& type) const {
    type = Type();
    return true;
}

QORBmeMcaFragment QORBmeAstNodeLiteral::Generate(QORBmeMcaGenerator&) const { return {Text()}; }

QORBmeAstNodeInteger::QORBmeAstNodeInteger(Form form, std::string_view digits)
    : QORBmeAstNodeLiteral(ENodeType::Integer, kNumber, digits), _form(form) {}

std::optional<double> QORBmeAstNodeInteger::GetNumericValue() const {
    if (_form != Form::Decimal) return static_cast<double>(WrappedValue());
    // A decimal text that cannot be read counts as infinity, which the range test in
    // IsAnIntegerValue then refuses.
    return ReadDecimalLiteral(Text()).value_or(std::numeric_limits<double>::infinity());
}

void QORBmeAstNodeInteger::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out << NotationOf(_form).prefix << Text();
}

ZUVUnicodeString QORBmeAstNodeInteger::DumpLine() const {
    return ZUVUnicodeString("LITERAL {INTEGER ") + NotationOf(_form).name + "} = " + Text();
}

QORBmeMcaFragment QORBmeAstNodeInteger::Generate(QORBmeMcaGenerator&) const {
    if (_form == Form::Decimal) return {Text()};
    // Written in decimal, as Modelica has no prefixed integers: the hexadecimal digits ff give
    // "255".
    return {std::to_string(WrappedValue())};
}

std::uint64_t QORBmeAstNodeInteger::WrappedValue() const {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Lower case first, because kDigits lists only lower-case letters.
    const ZUVUnicodeString digits = Text().ToLower();
    std::uint64_t value = 0;
    // The position of a digit in kDigits is its value. Hexadecimal 1F goes from 1 to 1 * 16 + 15 =
    // 31. Unsigned arithmetic wraps on overflow, which leaves the low 64 bits.
    for (const char digit : digits.Bytes()) value = value * NotationOf(_form).radix + kDigits.find(digit);
    return value;
}

QORBmeAstNodeDouble::QORBmeAstNodeDouble(std::string_view text)
    : QORBmeAstNodeLiteral(ENodeType::Double, kDouble, text) {}

std::optional<double> QORBmeAstNodeDouble::GetNumericValue() const { return ReadDecimalLiteral(Text()); }

QORBmeAstNodeBoolean::QORBmeAstNodeBoolean(std::string_view text)
    : QORBmeAstNodeLiteral(ENodeType::Boolean, kBoolean, text) {}

QORBmeAstNodeString::QORBmeAstNodeString(std::string_view text)
    : QORBmeAstNodeLiteral(ENodeType::String, kString, text) {}

QORBmeMcaFragment QORBmeAstNodeString::Generate(QORBmeMcaGenerator& generator) const {
    QORBmeStringSharedRepository* const repository = generator.Context().GetStringSharedRepository();
    // A string can be generated only in a context that has a repository.
    ZUV_ASSERT(repository);
    return {std::to_string(repository->GetLiteralIndex(Text()))};
}

QORBmeMcaFragment QORBmeAstNodeMarker::Generate(QORBmeMcaGenerator&) const { return {"false"}; }

QORBmeAstNodeInvert::QORBmeAstNodeInvert() : QORBmeAstNodeMarker(ENodeType::Invert, kBoolean, "<Invert>") {}

QORBmeAstNodeControl::QORBmeAstNodeControl() : QORBmeAstNodeMarker(ENodeType::Control, kDouble, "<Control>") {}
