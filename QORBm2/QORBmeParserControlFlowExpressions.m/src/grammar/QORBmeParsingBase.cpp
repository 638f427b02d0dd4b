/*
 * Holds the state shared by parsing errors and launchers, and prints lines of a tree dump. An
 * error starts with a lexeme and a column, then a setter records its kind and message key. The
 * line builders turn this state into separate pieces, which a derived error joins into one
 * message.
 */
#include "language/QORBmeParsingBase.h"

#include <cstdio>
#include <string>

#include "host/base/ZUVAssert.h"
#include "host/base/ZUVMsgCatalog.h"

void QORBmeAstDumpOutput::PrintLine(unsigned indent, const ZUVUnicodeString& text) {
    const std::string margin(2 * indent, ' ');
    // Indent 1 has no "+ " marker: indent 2 gives four spaces and "+ ", while indent 1 gives just
    // two spaces.
    std::printf("%s%s%s\n", margin.c_str(), indent == 1 ? "" : "+ ", text.CastToCharPtr());
}

QORBmeParsingErrorBase::QORBmeParsingErrorBase(ZUVUnicodeString lexeme, unsigned column)
    : _lexeme(std::move(lexeme)), _column(column) {}

void QORBmeParsingErrorBase::SetLexicalErrorId(std::string_view key) {
    _kind = Kind::Lexical;
    _key = key;
}

void QORBmeParsingErrorBase::SetSyntaxErrorId(std::string_view key) {
    _kind = Kind::Syntax;
    _key = key;
}

void QORBmeParsingErrorBase::SetSemanticErrorId(const char* key, std::vector<ZUVUnicodeString> arguments) {
    // A string_view must not be built from a null pointer, so null is caught before the conversion
    // below.
    if (!key) {
        ZUV_SOFT_ASSERTION();
        return;
    }
    SetSemanticErrorId(std::string_view(key), std::move(arguments));
}

void QORBmeParsingErrorBase::SetSemanticErrorId(std::string_view key, std::vector<ZUVUnicodeString> arguments) {
    // This rejects a view without data, not an empty literal, whose pointer is set. A rejected
    // call keeps the earlier kind, key and arguments.
    if (!key.data()) {
        ZUV_SOFT_ASSERTION();
        return;
    }
    _kind = Kind::Semantic;
    _key = key;
    _arguments = std::move(arguments);
}

// The old context is cleared first, so passing no location removes it.
void QORBmeParsingErrorBase::SetContext(const std::optional<QORBmeNodeLocation>& location) {
    _contextExpression.clear();
    _contextUnderline.clear();
    if (!location) return;

    const auto underline = [&](std::size_t offset, std::size_t length, char mark) {
        // Offsets count bytes but marks count characters. If é takes two bytes, b in "é+b" has
        // offset 3, yet the underline is "__^". The offset must not exceed the text's size, or
        // substr throws.
        const ZUVUnicodeString part = location->text.Bytes().substr(offset, length);
        return std::string(part.GetLengthInChar(), mark);
    };
    _contextExpression = location->text;
    _contextUnderline = underline(0, location->offset, '_') + underline(location->offset, location->length, '^');
}

ZUVUnicodeString QORBmeParsingErrorBase::HeaderLine(std::string_view catalog) const {
    const auto header = [&](std::string_view key) {
        return ZUVMsgCatalog::BuildMessageOrKey(catalog, key, {std::to_string(_column), _lexeme});
    };
    switch (_kind) {
        case Kind::Lexical: return header("LexicalError");
        case Kind::Syntax: return header("SyntaxError");
        case Kind::Semantic: return header("SemanticError");
        case Kind::None: break;
    }
    return {};
}

// Columns start at 1, so column 5 puts four fillers before the caret.
ZUVUnicodeString QORBmeParsingErrorBase::CaretLines(char filler) const {
    // The column of a one-character operand, half its length, is 0.
    return _expression + "\n" + std::string(std::max(_column, 1U) - 1, filler) + "^";
}

ZUVUnicodeString QORBmeParsingErrorBase::ContextLines() const { return _contextExpression + "\n" + _contextUnderline; }

ZUVUnicodeString QORBmeParsingErrorBase::ExplanationLine(std::string_view catalog) const {
    return ZUVMsgCatalog::BuildMessageOrKey(catalog, _key, _arguments);
}

HRESULT QORBmeParsingLauncherBase::Init(const ZUVUnicodeString& text) {
    // The text passes through a C string, so anything after an embedded null character is lost.
    _text = text.CastToCharPtr();
    return S_OK;
}
