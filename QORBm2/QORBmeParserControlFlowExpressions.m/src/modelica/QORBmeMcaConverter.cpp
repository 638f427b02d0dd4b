/*
 * Converts user names, texts, addresses and numbers to Modelica source text. Identifiers and
 * strings go through one quoting routine and differ in the quote character. An object's address
 * becomes a string key, and reals are written with a format that the environment can override.
 */
#include "language/QORBmeMcaConverter.h"

#include <cstdint>
#include <string>

#include "host/base/ZUVAssert.h"
#include "host/base/ZUVSystem.h"
#include "interfaces/support/QORBmStringCompatibility.h"
#include "modelica/QORBmeStringValue.h"

namespace {

void AppendEscapedControl(ZUVUnicodeString& text, unsigned char control) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";

    text += '\\';
    // The position found in one table selects the letter in the other, so the two must keep the
    // same order.
    if (const std::size_t named = kNamedControls.find(static_cast<char>(control)); named != std::string_view::npos) {
        text += kControlNames[named];
        return;
    }
    // Modelica has no escape for the others. Its "\?" is written for nothing else, so distinct names stay distinct.
    text += '?';
    // Two digits are written even for small codes, so the escape has a fixed length: an unnamed
    // 0x1F becomes \?1F.
    text += kHexDigits[control / 16];
    text += kHexDigits[control % 16];
}

ZUVUnicodeString QuoteForModelica(std::string_view text, char quote) {
    ZUVUnicodeString quoted;
    quoted += quote;
    for (const char character : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped as controls.
        if (const auto code = static_cast<unsigned char>(character); code < ' ' || code == '\x7F') {
            AppendEscapedControl(quoted, code);
            continue;
        }
        // Only the enclosing quote is escaped: a'b becomes 'a\'b' as an identifier but "a'b" as a
        // string.
        if (character == quote || character == '\\') quoted += '\\';
        quoted += character;
    }
    quoted += quote;
    return quoted;
}

std::string ReadModelicaRealFormat() {
    const char* const format = ZUVGetEnv("BME_REAL_ACCURACY");
    // A format that IsRealFormat refuses is ignored, just like a missing variable.
    return format && QORBmStringCompatibility::IsRealFormat(format) ? format : "%.14lg";
}

}  // namespace

ZUVUnicodeString QORBmeMcaConverter::FromUserToMcaIdentifier(const ZUVUnicodeString& identifier) {
    return QuoteForModelica(identifier, '\'');
}

ZUVUnicodeString QORBmeMcaConverter::FromUserToMcaString(const ZUVUnicodeString& text) {
    return QuoteForModelica(text, '"');
}

// The key is the address in decimal, so 0x1000 gives "4096". It identifies the object only while
// that object stays at this address.
ZUVUnicodeString QORBmeMcaConverter::FromAddressToMcaKEY(const void* object) {
    return FromUserToMcaString(std::to_string(reinterpret_cast<std::uintptr_t>(object)));
}

void QORBmeConvertHelper::ConvertModelicaDoubleAsString(double value, ZUVUnicodeString& text) {
    // The environment is read on the first conversion, and later changes to it have no effect in
    // this process.
    static const std::string format = ReadModelicaRealFormat();
    const HRESULT result =
        QORBmStringCompatibility::ConvertDoubleToStringWithDotDecimalSymbolAndFormat(value, text, format.c_str());
    if (FAILED(result)) ZUV_SOFT_ASSERTION();
}

void QORBmeConvertHelper::ConvertModelicaIntegerAsString(int value, ZUVUnicodeString& text) {
    text = std::to_string(value);
}
