#pragma once

// The lines that catalogs and stored models are made of: words, numbers and quoted texts, separated by blanks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// Why a file was refused.
struct ZUV_HOST_EXPORT ZUVFileError {
    ZUVUnicodeString file;
    int line = 0;  ///< From 1; 0 when the file as a whole is at fault.
    ZUVUnicodeString reason;

    /// "file:line: reason"
    ZUVUnicodeString Describe() const;
};

/// Builds such lines.
class ZUV_HOST_EXPORT ZUVTextWriter {
public:
    ZUVTextWriter& Word(std::string_view word);
    /// Any bytes, quoted and escaped so that they stay on the line.
    ZUVTextWriter& Text(std::string_view text);
    ZUVTextWriter& Integer(int value);
    /// The shortest form that reads back as the same value.
    ZUVTextWriter& Real(double value);
    ZUVTextWriter& Hexadecimal(std::uint64_t value);
    /// Indents the line that is about to begin.
    ZUVTextWriter& Indent();
    void EndLine();

    /// The first line of a stored file.
    void Header(std::string_view format, int version);
    /// Writes the last line of a stored file and gives the whole text away.
    std::string Finish();

private:
    void Separate();

    std::string _text;
};

/// Reads such lines. Whatever does not fit ends the reading at once, with the line and the reason.
class ZUV_HOST_EXPORT ZUVTextReader {
public:
    /// Runs a reading function on a text. E_FAIL with the error when it is refused.
    static HRESULT Parse(std::string_view fileName, std::string_view text, ZUVFileError& error,
                         const std::function<void(ZUVTextReader& reader)>& read);
    /// The same on the content of a file.
    static HRESULT ParseFile(const ZUVUnicodeString& path, ZUVFileError& error,
                             const std::function<void(ZUVTextReader& reader)>& read);

    /// Goes to the next line that is neither blank nor a comment; false when there is none. The current line must
    /// have been read to its end.
    bool NextLine();
    /// Reads the first line of a stored file; refuses another format and a newer version.
    void ReadHeader(std::string_view format, int version);
    /// Goes to the next line of a stored file; false at its last line. Refuses a file that lacks that line.
    bool NextRecord();

    int GetLine() const { return _lineNumber; }
    bool AtLineEnd();
    /// Whether a quoted text comes next.
    bool AtText();
    /// Takes the next word when it is that one.
    bool Accept(std::string_view word);
    void Expect(std::string_view word);

    std::string_view Word();
    ZUVUnicodeString Text();
    int Integer();
    double Real();
    std::uint64_t Hexadecimal();

    [[noreturn]] void Refuse(std::string_view reason) const { RefuseAt(_lineNumber, reason); }
    [[noreturn]] static void RefuseAt(int line, std::string_view reason);

private:
    explicit ZUVTextReader(std::string_view text) : _rest(text) {}

    char Unescape();

    std::string_view _rest;  ///< After the current line.
    std::string_view _line;  ///< What is left of the current line.
    int _lineNumber = 0;
    bool _isLineComplete = false;
};
