/*
 * Finds message texts by catalog and key and fills in their parameters. The first request for a
 * catalog reads its files into a cache that all later requests share, until the version of the
 * runtime view changes.
 */
#include "host/base/ZUVMsgCatalog.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVToken.h"

namespace {

using MessageTexts = std::map<std::string, std::string, std::less<>>;

/// What stands between the first two double quotes, without its escapes.
std::optional<std::string> QuotedMessageText(std::string_view line) {
    const std::size_t opening = line.find('"');
    if (opening == std::string_view::npos) return std::nullopt;
    std::string text;
    for (std::size_t i = opening + 1; i < line.size(); ++i) {
        if (line[i] == '"') return text;
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char escaped = line[++i];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else {
            text += line[i];
        }
    }
    // Without a closing quote there is no message, and the caller logs the line.
    return std::nullopt;
}

void ReadMessageFile(const ZUVUnicodeString& path, MessageTexts& texts) {
    std::string content;
    if (FAILED(ZUVReadFile(path, content))) return ZUVSysLogWarning(path + " cannot be read.");
    for (const ZUVUnicodeString& line : ZUVToken(std::move(content)).GetRemainingTokens("\r\n")) {
        const std::string key = ZUVToken(line).GetNextToken(" \t=").Bytes();
        if (key.empty() || key.starts_with("//")) continue;
        if (std::optional<std::string> text = QuotedMessageText(line)) {
            // The first text of a key wins, within a file and across files, so files found earlier
            // take precedence.
            texts.try_emplace(key, std::move(*text));
        } else {
            ZUVSysLogWarning(path + " has a line that is no message: " + line);
        }
    }
}

const MessageTexts& TextsOfCatalog(std::string_view catalog) {
    static std::map<std::string, MessageTexts, std::less<>> catalogs;
    static unsigned viewVersion = 0;
    // The exchange stores the new version and yields the old one, so the cache is emptied once for
    // each change.
    if (const unsigned version = ZUVRuntimeView::GetVersion(); std::exchange(viewVersion, version) != version) {
        catalogs.clear();
    }
    if (const auto known = catalogs.find(catalog); known != catalogs.end()) return known->second;

    const std::string name(catalog);
    // The entry is made before any file is read, so a catalog without files is remembered as empty
    // and not searched for again. Map nodes stay in place, so the returned reference holds until
    // the cache is cleared.
    MessageTexts& texts = catalogs[name];
    for (const ZUVUnicodeString& path : ZUVSysRTVWalker({"messages"}).FindFiles(name + ".ZUVNls")) {
        ReadMessageFile(path, texts);
    }
    return texts;
}

/// In one pass, because a parameter holds user text that may itself look like a placeholder.
ZUVUnicodeString FillParameters(std::string_view text, std::span<const ZUVUnicodeString> parameters) {
    ZUVUnicodeString message;
    while (!text.empty()) {
        // Only one digit counts: "/p12" is the first parameter followed by "2". A placeholder
        // without a parameter vanishes, so "/p3" with two parameters adds nothing.
        if (text.size() > 2 && text.starts_with("/p") && text[2] >= '1' && text[2] <= '9') {
            const auto index = static_cast<std::size_t>(text[2] - '1');
            if (index < parameters.size()) message += parameters[index];
            text.remove_prefix(3);
        } else {
            message += text.front();
            text.remove_prefix(1);
        }
    }
    return message;
}

}  // namespace

ZUVUnicodeString ZUVMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             std::span<const ZUVUnicodeString> parameters,
                                             std::string_view defaultText) {
    const MessageTexts& texts = TextsOfCatalog(catalog);
    const auto entry = texts.find(key);
    // The default text is returned as it is, without filling placeholders.
    if (entry == texts.end()) return defaultText;
    return FillParameters(entry->second, parameters);
}

ZUVUnicodeString ZUVMsgCatalog::BuildMessageOrKey(std::string_view catalog, std::string_view key,
                                                  std::span<const ZUVUnicodeString> parameters) {
    ZUVUnicodeString message = BuildMessage(catalog, key, parameters);
    // Also applies when the entry exists but its text comes out empty, such as "/p1" without
    // parameters.
    if (message.empty()) message = key;
    return message;
}
