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
    std::string content;
    QOR_REPORT(ZUVReadFile(path, content));
    for (ZUVUnicodeString& text : ZUVToken(WithoutCatalogComments(content)).GetRemainingTokens("\r\n")) {
        std::vector<ZUVUnicodeString> words = ZUVToken(text).GetRemainingTokens(" ");
        if (!words.empty()) lines.push_back({std::move(text), std::move(words)});
    }
    return S_OK;
}
