/*
 * Wraps one standard string of bytes so that it mixes freely with literals, strings and views. The
 * constructors are implicit and copy or move the text in, while the conversion to a view copies
 * nothing; joining and hashing go through that view. Nothing here checks that the bytes are valid
 * UTF-8.
 */
#pragma once

#include <compare>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include "host/base/ZUVExport.h"

/// A text, held as UTF-8. It converts to `std::string_view`, and `Bytes` gives the standard string for all the rest.
class ZUV_HOST_EXPORT ZUVUnicodeString {
public:
    enum class Likeness { Different = 0, EqualButForCase = 1, Identical = 2 };

    ZUVUnicodeString() = default;
    // A null pointer gives an empty text.
    ZUVUnicodeString(const char* text) : _bytes(text ? text : "") {}
    ZUVUnicodeString(std::string text) : _bytes(std::move(text)) {}
    ZUVUnicodeString(std::string_view text) : _bytes(text) {}

    // The view points into this text: it must not outlive the text or be used after a change to
    // it.
    operator std::string_view() const noexcept { return _bytes; }
    const std::string& Bytes() const noexcept { return _bytes; }
    const char* CastToCharPtr() const noexcept { return _bytes.c_str(); }

    bool empty() const noexcept { return _bytes.empty(); }
    void clear() noexcept { _bytes.clear(); }
    int GetLengthInByte() const noexcept { return static_cast<int>(_bytes.size()); }
    int GetLengthInChar() const noexcept;

    /// Only ASCII letters have a case.
    Likeness Compare(std::string_view other) const noexcept;
    ZUVUnicodeString ToLower() const;

    ZUVUnicodeString& operator+=(std::string_view text) {
        _bytes += text;
        return *this;
    }
    // Appends one byte, so a character beyond ASCII has to come as a text.
    ZUVUnicodeString& operator+=(char character) {
        _bytes += character;
        return *this;
    }

    friend ZUV_HOST_EXPORT ZUVUnicodeString operator+(ZUVUnicodeString left, std::string_view right);
    template <std::same_as<ZUVUnicodeString> Text>
    friend ZUVUnicodeString operator+(const char* left, const Text& right) {
        return ZUVUnicodeString(left) + right;
    }
    // Compares with a literal or a standard string without building a second text.
    friend bool operator==(const ZUVUnicodeString& left, const std::convertible_to<std::string_view> auto& right) {
        return std::string_view(left) == std::string_view(right);
    }
    friend bool operator==(const ZUVUnicodeString&, const ZUVUnicodeString&) = default;
    // The order is that of the unsigned bytes: "Z" (5A) comes before "a" (61).
    friend std::strong_ordering operator<=>(const ZUVUnicodeString&, const ZUVUnicodeString&) = default;
    friend ZUV_HOST_EXPORT std::ostream& operator<<(std::ostream& stream, const ZUVUnicodeString& text);

private:
    std::string _bytes;
};

/// An 8-bit key, such as a message key or a late-type name. Texts being UTF-8 already, one class serves both.
using ZUVString = ZUVUnicodeString;

template <>
struct std::hash<ZUVUnicodeString> {
    // Equal texts hold equal bytes, so they hash alike, as a map's keys must.
    std::size_t operator()(const ZUVUnicodeString& text) const noexcept { return std::hash<std::string_view>{}(text); }
};
