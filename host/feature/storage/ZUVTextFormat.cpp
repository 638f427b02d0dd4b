#include "host/feature/storage/ZUVTextFormat.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "host/base/ZUVSystem.h"

namespace {

constexpr std::string_view kLastLine = "end";
constexpr int kHexadecimalBase = 16;

/// Unwinds a reading function; it never leaves `ZUVTextReader::Parse`.
struct TextRefusal {
    int line;
    ZUVUnicodeString reason;
};

constexpr bool IsBlankByte(char byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }

constexpr bool NeedsEscape(char byte) { return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' '; }

/// How many bytes at the start of a text come before the first that meets a condition.
std::size_t CountUntil(std::string_view text, auto condition) {
    return std::find_if(text.begin(), text.end(), condition) - text.begin();
}

void AppendNumber(std::string& text, auto... number) {
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number...).ptr);
}

template <class Number>
Number ParseNumber(const ZUVTextReader& reader, std::string_view word, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base...);
    if (error != std::errc() || end != word.data() + word.size()) reader.Refuse("a number is expected");
    return number;
}

}  // namespace

ZUVUnicodeString ZUVFileError::Describe() const {
    return (line > 0 ? file + ":" + std::to_string(line) : file) + ": " + reason;
}

void ZUVTextWriter::Separate() {
    if (!_text.empty() && _text.back() != '\n' && _text.back() != ' ') _text += ' ';
}

ZUVTextWriter& ZUVTextWriter::Word(std::string_view word) {
    Separate();
    _text += word;
    return *this;
}

ZUVTextWriter& ZUVTextWriter::Text(std::string_view text) {
    Separate();
    _text += '"';
    for (;;) {
        const std::size_t plain = CountUntil(text, [](char byte) { return NeedsEscape(byte); });
        _text += text.substr(0, plain);
        if (plain == text.size()) break;

        const char byte = text[plain];
        _text += '\\';
        if (byte == '"' || byte == '\\') {
            _text += byte;
        } else if (byte == '\n') {
            _text += 'n';
        } else {
            _text += byte < kHexadecimalBase ? "x0" : "x";
            AppendNumber(_text, static_cast<int>(byte), kHexadecimalBase);
        }
        text.remove_prefix(plain + 1);
    }
    _text += '"';
    return *this;
}

ZUVTextWriter& ZUVTextWriter::Integer(int value) {
    Separate();
    AppendNumber(_text, value);
    return *this;
}

ZUVTextWriter& ZUVTextWriter::Real(double value) {
    Separate();
    AppendNumber(_text, value);
    return *this;
}

ZUVTextWriter& ZUVTextWriter::Hexadecimal(std::uint64_t value) {
    Separate();
    AppendNumber(_text, value, kHexadecimalBase);
    return *this;
}

ZUVTextWriter& ZUVTextWriter::Indent() {
    _text += "    ";
    return *this;
}

void ZUVTextWriter::EndLine() { _text += '\n'; }

void ZUVTextWriter::Header(std::string_view format, int version) { Word(format).Integer(version).EndLine(); }

std::string ZUVTextWriter::Finish() {
    Word(kLastLine).EndLine();
    return std::exchange(_text, {});
}

HRESULT ZUVTextReader::Parse(std::string_view fileName, std::string_view text, ZUVFileError& error,
                             const std::function<void(ZUVTextReader& reader)>& read) {
    try {
        ZUVTextReader reader(text);
        read(reader);
        return S_OK;
    } catch (const TextRefusal& refusal) {
        error = {fileName, refusal.line, refusal.reason};
        return E_FAIL;
    }
}

HRESULT ZUVTextReader::ParseFile(const ZUVUnicodeString& path, ZUVFileError& error,
                                 const std::function<void(ZUVTextReader& reader)>& read) {
    std::string text;
    if (SUCCEEDED(ZUVReadFile(path, text))) return Parse(path, text, error, read);
    error = {path, 0, "the file cannot be read"};
    return E_FAIL;
}

bool ZUVTextReader::NextLine() {
    if (!AtLineEnd()) Refuse("the line goes on after its end");
    while (!_rest.empty()) {
        const std::size_t length = _rest.find('\n');
        _isLineComplete = length != std::string_view::npos;
        _line = _rest.substr(0, length);
        _rest.remove_prefix(_line.size() + (_isLineComplete ? 1 : 0));
        ++_lineNumber;
        if (!AtLineEnd() && _line.front() != '#') return true;
    }
    _line = {};
    return false;
}

void ZUVTextReader::ReadHeader(std::string_view format, int version) {
    if (!NextLine() || !Accept(format)) {
        RefuseAt(std::max(_lineNumber, 1), "the file is not in the format " + std::string(format));
    }
    const int written = Integer();
    if (written > version) Refuse("the file is of version " + std::to_string(written) + ", newer than this program");
    if (written < 1) Refuse("the version is invalid");
}

bool ZUVTextReader::NextRecord() {
    if (!NextLine() || !_isLineComplete) Refuse("the file is truncated");
    if (!Accept(kLastLine)) return true;
    if (NextLine()) Refuse("the file goes on after its end");
    return false;
}

bool ZUVTextReader::AtLineEnd() {
    _line.remove_prefix(CountUntil(_line, [](char byte) { return !IsBlankByte(byte); }));
    return _line.empty();
}

bool ZUVTextReader::AtText() { return !AtLineEnd() && _line.front() == '"'; }

bool ZUVTextReader::Accept(std::string_view word) {
    if (AtLineEnd() || !_line.starts_with(word)) return false;
    if (_line.size() > word.size() && !IsBlankByte(_line[word.size()])) return false;
    _line.remove_prefix(word.size());
    return true;
}

void ZUVTextReader::Expect(std::string_view word) {
    if (!Accept(word)) Refuse("the word \"" + std::string(word) + "\" is expected");
}

std::string_view ZUVTextReader::Word() {
    if (AtLineEnd()) Refuse("the line ends too early");
    const std::string_view word = _line.substr(0, CountUntil(_line, [](char byte) { return IsBlankByte(byte); }));
    _line.remove_prefix(word.size());
    return word;
}

ZUVUnicodeString ZUVTextReader::Text() {
    if (!AtText()) Refuse("a quoted text is expected");
    _line.remove_prefix(1);
    std::string text;
    for (;;) {
        const std::size_t plain = CountUntil(_line, [](char byte) { return NeedsEscape(byte); });
        if (plain == _line.size()) Refuse("the text is not closed");
        text += _line.substr(0, plain);
        const char special = _line[plain];
        _line.remove_prefix(plain + 1);
        if (special == '"') return text;
        if (special != '\\') Refuse("the text holds a control character");
        text += Unescape();
    }
}

/// Reads what follows a backslash.
char ZUVTextReader::Unescape() {
    const std::string_view escape = _line.substr(0, _line.starts_with('x') ? 3 : 1);
    _line.remove_prefix(escape.size());
    if (escape == "\"" || escape == "\\") return escape.front();
    if (escape == "n") return '\n';
    if (escape.size() != 3) Refuse("the text holds an unknown escape");
    return static_cast<char>(ParseNumber<unsigned char>(*this, escape.substr(1), kHexadecimalBase));
}

int ZUVTextReader::Integer() { return ParseNumber<int>(*this, Word()); }

double ZUVTextReader::Real() { return ParseNumber<double>(*this, Word()); }

std::uint64_t ZUVTextReader::Hexadecimal() { return ParseNumber<std::uint64_t>(*this, Word(), kHexadecimalBase); }

void ZUVTextReader::RefuseAt(int line, std::string_view reason) { throw TextRefusal{line, reason}; }
