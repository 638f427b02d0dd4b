/*
 * Converts between reals and text through the C library, whose decimal symbol follows the current
 * locale. Reading puts the locale's symbol in before strtod, and writing takes it out after
 * snprintf. Callers' formats pass IsRealFormat before they reach snprintf.
 */
#include "interfaces/support/QORBmStringCompatibility.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The view points into storage of the C library that a later localeconv or setlocale may change,
// so use it at once.
std::string_view LocaleDecimalSymbol() { return std::localeconv()->decimal_point; }

/// Drops up to `most` leading characters that are among `characters`, and tells how many.
std::size_t SkipAmong(std::string_view& text, std::string_view characters, std::size_t most) {
    // When all characters match, the search gives npos, the largest value, and the size or the
    // limit decides instead.
    const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), most});
    text.remove_prefix(count);
    return count;
}

}  // namespace

HRESULT QORBmStringCompatibility::ConvertStringToDoubleWhenUndefinedDecimalSymbol(const ZUVUnicodeString& text,
                                                                                  double& value, bool wholeText) {
    std::string localized = text.Bytes();
    // Only the first symbol is replaced. With a dot locale "1,234.5" becomes "1.234.5", where
    // strtod stops after 1.234: a failure with wholeText, otherwise 1.234.
    if (const std::size_t symbol = localized.find_first_of(".,"); symbol != std::string::npos) {
        localized.replace(symbol, 1, LocaleDecimalSymbol());
    }
    char* end = nullptr;
    const double read = std::strtod(localized.c_str(), &end);
    if (end == localized.c_str() || (wholeText && *end != '\0')) return E_FAIL;
    value = read;
    return S_OK;
}

HRESULT QORBmStringCompatibility::ConvertDoubleToStringWithDotDecimalSymbolAndFormat(double value,
                                                                                     ZUVUnicodeString& text,
                                                                                     const char* format) {
    // The check also protects the call below, which passes exactly one double; a second conversion
    // would read an argument that is not there.
    if (!format || !IsRealFormat(format)) return E_INVALIDARG;

    // The largest double has 309 digits before the decimal symbol, and the format asks for at most 99 after it.
    char buffer[512];
    // The longest case, "%.99f" with the lowest double, takes 1 + 309 + 1 + 99 = 410 characters.
    if (std::snprintf(buffer, sizeof buffer, format, value) < 0) return E_FAIL;

    std::string written = buffer;
    const std::string_view symbol = LocaleDecimalSymbol();
    if (const std::size_t found = written.find(symbol); found != std::string::npos) {
        written.replace(found, symbol.size(), ".");
    }
    text = std::move(written);
    return S_OK;
}

bool QORBmStringCompatibility::IsRealFormat(std::string_view format) {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kFlags = "-+ #0";
    if (!SkipAmong(format, "%", 1)) return false;
    SkipAmong(format, kFlags, kFlags.size());
    // Two digits at most: in "%100f" the last 0 is left over, matches no later step and makes the
    // format fail. "%8.3lf" is consumed to its end and passes.
    SkipAmong(format, kDigits, 2);
    if (SkipAmong(format, ".", 1)) SkipAmong(format, kDigits, 2);
    SkipAmong(format, "l", 1);
    return SkipAmong(format, "eEfFgG", 1) && format.empty();
}
