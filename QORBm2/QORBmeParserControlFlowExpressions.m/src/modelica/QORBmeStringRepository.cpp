#include "language/QORBmeStringRepository.h"

#include <deque>
#include <unordered_map>

#include "host/base/ZUVSystem.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionType.h"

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

class QORBmeStringRepositoryImpl final : public QORBmeStringSharedRepository {
public:
    int GetLiteralIndex(const ZUVUnicodeString& literal) override {
        const std::string_view bytes = literal;
        ZUV_ASSERT(bytes.size() > 2 || bytes == "\"\"");
        const auto [entry, isNew] = _indexes.try_emplace(literal, static_cast<int>(_entries.size()) + 1);
        if (isNew) _entries.push_back({literal, bytes.substr(1, bytes.size() - 2)});
        return entry->second;
    }

    int GetQuotedTextIndex(const ZUVUnicodeString& text) override { return GetLiteralIndex('"' + text.Bytes() + '"'); }

    int GetTextIndex(const ZUVUnicodeString& text) override {
        return IsStringLiteral(text) ? GetLiteralIndex(text) : GetQuotedTextIndex(text);
    }

    const ZUVUnicodeString& GetLiteralFromIndex(int index, bool& notFound) const override {
        return EntryAt(index, notFound).literal;
    }

    const ZUVUnicodeString& GetTextFromIndex(int index, bool& notFound) const override {
        return EntryAt(index, notFound).text;
    }

private:
    struct Entry {
        ZUVUnicodeString literal;
        ZUVUnicodeString text;
    };

    const Entry& EntryAt(int index, bool& notFound) const {
        notFound = index < 1 || index > std::ssize(_entries);
        if (!notFound) return _entries[index - 1];

        static const bool assertOnMiss = ZUVGetEnv("ASSERT_INDEX_NOT_FOUND_IN_MAP") != nullptr;
        if (assertOnMiss) ZUV_SOFT_ASSERTION();
        static const Entry unknown{"\"?\"", "?"};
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

QORBmeStringRepository QORBmeStringRepository::GetSharedRepositoryHandle(bool create) {
    QORBmeStringRepository handle;
    handle._usage = sharedStringRepository.lock();
    if (!handle && create) sharedStringRepository = handle._usage = std::make_shared<QORBmeStringRepositoryImpl>();
    return handle;
}
