#pragma once

// What the late-type catalog and the legacy catalog share: where their files lie, and their comments, lines and words.

#include <string_view>
#include <vector>

#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// A line of a catalog file that holds at least one word.
struct QORBmCatalogLine {
    ZUVUnicodeString text;
    std::vector<ZUVUnicodeString> words;

    /// Whether the first two words are names, which hold no "#", and differ by more than their case.
    bool StartsWithTwoNames() const;
};

/// The catalog files of the runtime view that have an extension, in the view's order.
std::vector<ZUVUnicodeString> ListCatalogFiles(std::string_view extension);

/// Appends the lines of a file, without its comments `(* ... *)`, which nest. An unreadable file gives a banner.
HRESULT ReadCatalogLines(const ZUVUnicodeString& path, std::vector<QORBmCatalogLine>& lines);
