/*
 * Walks a position through the text, each call resuming where the last token ended.
 */
#include "host/base/ZUVToken.h"

ZUVUnicodeString ZUVToken::GetNextToken(std::string_view separators) {
    const std::string_view text = _text;
    const std::size_t start = text.find_first_not_of(separators, _position);
    // At the last token this is npos: substr then cuts the count to the text's end, and later
    // calls return empty.
    _position = text.find_first_of(separators, start);
    if (start == std::string_view::npos) return {};
    return text.substr(start, _position - start);
}

std::vector<ZUVUnicodeString> ZUVToken::GetRemainingTokens(std::string_view separators) {
    std::vector<ZUVUnicodeString> tokens;
    for (ZUVUnicodeString token; !(token = GetNextToken(separators)).empty();) tokens.push_back(std::move(token));
    return tokens;
}
