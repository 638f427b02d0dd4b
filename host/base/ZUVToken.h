#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// Cuts a text into tokens. Any character of `separators` ends a token and runs of them are skipped, so that no token
/// is empty.
class ZUV_HOST_EXPORT ZUVToken {
public:
    explicit ZUVToken(ZUVUnicodeString text) : _text(std::move(text)) {}

    /// Empty when the text is used up.
    ZUVUnicodeString GetNextToken(std::string_view separators);
    std::vector<ZUVUnicodeString> GetRemainingTokens(std::string_view separators);

private:
    ZUVUnicodeString _text;
    std::size_t _position = 0;
};
