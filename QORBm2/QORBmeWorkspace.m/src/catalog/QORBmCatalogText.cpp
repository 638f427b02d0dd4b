#include "shared/QORBmCatalogText.h"

#include <string>
#include <utility>

#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVToken.h"

namespace {

/// An unclosed comment takes the rest of the text, and a stray "*)" is dropped. Tabs become blanks.
std::string WithoutCatalogComments(std::string_view text) {
    std::string kept;
    for (int depth = 0; !text.empty(); text.remove_prefix(1)) {
        if (text.starts_with("(*")) {
            // The star is looked at again, so that "(*)" is a whole comment.
            ++depth;
        } else if (text.starts_with("*)")) {
            if (depth > 0) --depth;
            text.remove_prefix(1);
        } else if (depth == 0) {
            kept += text.front() == '\t' ? ' ' : text.front();
        }
    }
    return kept;
}

/// Cuts at each CR or LF, except one that ends the text: that one stays at the end of the last line.
std::vector<std::string_view> CutLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos || end + 1 == text.size()) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool QORBmCatalogLine::StartsWithTwoNames() const {
    const auto isName = [](std::string_view word) { return word.find('#') == std::string_view::npos; };
    return words.size() >= 2 && isName(words[0]) && isName(words[1]) &&
           words[0].Compare(words[1]) == ZUVUnicodeString::Likeness::Different;
}

std::vector<ZUVUnicodeString> ListCatalogFiles(std::string_view extension) {
    return ZUVSysRTVWalker({"code", "dictionary", "BMCatalog"}).ListFiles(extension);
}

HRESULT ReadCatalogLines(const ZUVUnicodeString& path, std::vector<QORBmCatalogLine>& lines) {
    // Opening and reading are reported; a file that cannot be sized answers that code alone.
    ZUVFile file;
    QOR_REPORT(ZUVFOpen(path, "r", file));
    std::size_t size = 0;
    RETURN_IF_FAILED(ZUVFSize(file, size));
    std::string content(size, '\0');
    QOR_REPORT(ZUVFRead(file, content));
    const std::string text = WithoutCatalogComments(content);
    for (const std::string_view line : CutLines(text)) {
        std::vector<ZUVUnicodeString> words = ZUVToken(ZUVUnicodeString(line)).GetRemainingTokens(" \r\n");
        if (!words.empty()) lines.push_back({ZUVUnicodeString(line), std::move(words)});
    }
    return S_OK;
}
