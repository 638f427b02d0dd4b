/*
 * Counts, compares and lower-cases UTF-8 byte by byte. The bytes of characters beyond ASCII never
 * fall in 'A' to 'Z', so they pass unchanged.
 */
#include "host/base/ZUVUnicodeString.h"

#include <algorithm>
#include <ostream>

namespace {

char LowerAscii(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

// Continuation bytes have the form 10xxxxxx: of C3 A9, one character, C3 gives C0 and counts,
// while A9 gives 80 and does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

int ZUVUnicodeString::GetLengthInChar() const noexcept {
    return static_cast<int>(std::ranges::count_if(_bytes, StartsCharacter));
}

ZUVUnicodeString::Likeness ZUVUnicodeString::Compare(std::string_view other) const noexcept {
    if (_bytes == other) return Likeness::Identical;
    return std::ranges::equal(_bytes, other, {}, LowerAscii, LowerAscii) ? Likeness::EqualButForCase
                                                                         : Likeness::Different;
}

ZUVUnicodeString ZUVUnicodeString::ToLower() const {
    std::string lower = _bytes;
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::ostream& operator<<(std::ostream& stream, const ZUVUnicodeString& text) { return stream << text._bytes; }

// The left text comes by value, so a temporary's buffer is moved in and extended.
ZUVUnicodeString operator+(ZUVUnicodeString left, std::string_view right) {
    left += right;
    return left;
}
