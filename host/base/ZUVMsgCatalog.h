#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// The texts that users read, by catalog and key.
///
/// A catalog is made of the files `messages/<catalog>.ZUVNls` of the runtime view; of two texts for a key the first
/// holds. An entry is one line, `Key = "text";`, where `/p1` to `/p9` stand for parameters and `\n`, `\t`, `\"` and
/// `\\` are escapes. A line that starts with `//` is a comment.
class ZUV_HOST_EXPORT ZUVMsgCatalog {
public:
    /// The key's text with its parameters filled in; `defaultText`, as it is, when the catalog has no text for the key.
    static ZUVUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         std::span<const ZUVUnicodeString> parameters = {},
                                         std::string_view defaultText = {});
    static ZUVUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         std::initializer_list<ZUVUnicodeString> parameters,
                                         std::string_view defaultText = {}) {
        return BuildMessage(catalog, key, std::span(parameters), defaultText);
    }

    /// The same, but the key itself stands in for a missing or empty text.
    static ZUVUnicodeString BuildMessageOrKey(std::string_view catalog, std::string_view key,
                                              std::span<const ZUVUnicodeString> parameters = {});
    static ZUVUnicodeString BuildMessageOrKey(std::string_view catalog, std::string_view key,
                                              std::initializer_list<ZUVUnicodeString> parameters) {
        return BuildMessageOrKey(catalog, key, std::span(parameters));
    }
};
