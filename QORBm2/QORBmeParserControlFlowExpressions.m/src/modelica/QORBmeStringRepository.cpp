#include "language/QORBmeStringRepository.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/base/ZUVSystem.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionType.h"
#include "modelica/QORBmeStringValue.h"

namespace {

bool IsStringLiteral(const ZUVUnicodeString& text) {
    // The parser also takes blanks or parentheses around a literal, and those would pass for its quotes.
    if (!text.Bytes().starts_with('"') || !text.Bytes().ends_with('"')) return false;

    QORBmeExpressionParsingLauncher launcher;
    const auto result = ZUVMake<QORBmeExpressionParsingResult>();
    QORBmeExpressionParsingError_var error;
    unsigned type = ExpressionType::kNone;
    return SUCCEEDED(launcher.Init(text)) && SUCCEEDED(launcher.Parse(result, error)) &&
           result->IsALiteralValue(type) && type == ExpressionType::kString;
}

/// A backslash in a string literal stands for the character after it, or for the control character that Modelica
/// names by that letter, so that escaping the text again gives back the escapes of the literal.
ZUVUnicodeString WithoutEscapes(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            value += text[i];
            continue;
        }
        const char escaped = text[++i];
        const std::size_t named = kControlNames.find(escaped);
        value += named == std::string_view::npos ? escaped : kNamedControls[named];
    }
    return value;
}

class QORBmeStringRepositoryImpl final : public QORBmeStringSharedRepository {
public:
    int GetLiteralIndex(const ZUVUnicodeString& literal) override { return Register(literal, std::nullopt); }

    int GetQuotedTextIndex(const ZUVUnicodeString& text) override { return Register('"' + text.Bytes() + '"', text); }

    int GetTextIndex(const ZUVUnicodeString& text) override {
        return IsStringLiteral(text) ? GetLiteralIndex(text) : GetQuotedTextIndex(text);
    }

    const ZUVUnicodeString& GetLiteralFromIndex(int index, bool& notFound) const override {
        return EntryAt(index, notFound).literal;
    }

    const ZUVUnicodeString& GetTextFromIndex(int index, bool& notFound) const override {
        return EntryAt(index, notFound).text;
    }

    const ZUVUnicodeString& GetValueFromIndex(int index, bool& notFound) const {
        return EntryAt(index, notFound).value;
    }

private:
    struct Entry {
        ZUVUnicodeString literal;
        ZUVUnicodeString text;
        ZUVUnicodeString value;
    };

    /// A literal met first as an expression writes it stands for its text with its escapes undone; one made by
    /// quoting a text, for that text.
    int Register(const ZUVUnicodeString& literal, const std::optional<ZUVUnicodeString>& quotedText) {
        const std::string_view bytes = literal;
        ZUV_ASSERT(bytes.size() > 2 || bytes == "\"\"");
        const auto [entry, isNew] = _indexes.try_emplace(literal, static_cast<int>(_entries.size()) + 1);
        if (isNew) {
            const std::string_view text = bytes.substr(1, bytes.size() - 2);
            _entries.push_back({literal, text, quotedText ? *quotedText : WithoutEscapes(text)});
        }
        return entry->second;
    }

    const Entry& EntryAt(int index, bool& notFound) const {
        notFound = index < 1 || index > std::ssize(_entries);
        if (!notFound) return _entries[index - 1];

        static const bool assertOnMiss = ZUVGetEnv("ASSERT_INDEX_NOT_FOUND_IN_MAP") != nullptr;
        if (assertOnMiss) ZUV_SOFT_ASSERTION();
        static const Entry unknown{"\"?\"", "?", "?"};
        return unknown;
    }

    std::deque<Entry> _entries;  ///< A deque, because callers keep references to the texts.
    std::unordered_map<ZUVUnicodeString, int> _indexes;
};

constinit std::weak_ptr<QORBmeStringSharedRepository> sharedStringRepository;

}  // namespace

QORBmeStringSharedRepository* QORBmeStringRepository::GetSharedRepository() {
    return sharedStringRepository.lock().get();
}

ZUVUnicodeString QORBmeStringValueFromIndex(const QORBmeStringSharedRepository& repository, int index) {
    bool notFound = false;
    if (const auto* const numbered = dynamic_cast<const QORBmeStringRepositoryImpl*>(&repository)) {
        return numbered->GetValueFromIndex(index, notFound);
    }
    return repository.GetTextFromIndex(index, notFound);
}

QORBmeStringRepository QORBmeStringRepository::GetSharedRepositoryHandle(bool create) {
    QORBmeStringRepository handle;
    handle._usage = sharedStringRepository.lock();
    if (!handle && create) sharedStringRepository = handle._usage = std::make_shared<QORBmeStringRepositoryImpl>();
    return handle;
}
