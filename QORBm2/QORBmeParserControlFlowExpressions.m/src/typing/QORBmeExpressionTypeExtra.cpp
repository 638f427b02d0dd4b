/*
 * Turns the written degrees of an array, such as "2,3", into a shape with its sizes, item count
 * and weights, and shares such shapes through one catalogue. The catalogue owns every shape it
 * creates and hands out plain pointers, so callers must not delete them. Derived shapes, such as a
 * subarray or a filled conformant array, are fetched from the same catalogue by building their
 * key.
 */
#include "language/QORBmeExpressionTypeExtra.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "host/base/ZUVToken.h"

namespace {

constexpr int kDefaultConformantDegree = 2;

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::optional<int> ReadLeadingInteger(std::string_view text) {
    // As "%d" reads: white space first, then a sign.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. It stays in
    // front of a minus, which makes "+-3" fail instead of reading as -3.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    int value = 0;
    // Text after the digits is ignored, so "3x" gives 3. No digits, or a number too large for int,
    // gives nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

ZUVUnicodeString JoinIntegers(std::span<const int> values) {
    ZUVUnicodeString text;
    for (const int value : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

QORBmeExpressionTypeExtra::QORBmeExpressionTypeExtra(const ZUVUnicodeString& degreesKey)
    : _degreesKey(WithoutBlanks(degreesKey.Bytes())) {
    // Degrees read before a bad piece remain in the list, so _array is what tells whether the
    // shape is usable.
    _array = ReadDegrees() && !_degrees.empty();
    if (_array) CountItems();
}

bool QORBmeExpressionTypeExtra::ReadDegrees() {
    for (const ZUVUnicodeString& piece : ZUVToken(_degreesKey).GetRemainingTokens(",")) {
        const std::optional<int> degree = ReadLeadingInteger(piece);
        if (!degree) return false;

        const bool conformant = *degree == kConformantDegree;
        _conformant |= conformant;
        if (!_degrees.empty()) _degreesText += ',';
        // The text keeps the piece as written, so "04" is still displayed as "04" although its
        // degree is 4.
        _degreesText += conformant ? "*" : piece;
        _degrees.push_back(*degree);
    }
    return true;
}

void QORBmeExpressionTypeExtra::CountItems() {
    // An open degree has no size to multiply, so there is no item count and no weights are stored.
    if (_conformant) {
        _itemNumber = -1;
        return;
    }
    ZUVOmxArray<int> weights(_degrees.size());
    std::int64_t product = 1;
    // Goes from the last degree to the first, so each weight is the product of the degrees after
    // it. Degrees 2, 3, 4 give weights 12, 4, 1 and 24 items.
    for (std::size_t i = _degrees.size(); i-- > 0;) {
        weights[i] = static_cast<int>(product);
        product *= _degrees[i];
        // Tested after each step, so the 64-bit product is always of two int values and cannot
        // overflow. On a count too large for int, neither member is assigned.
        if (!std::in_range<int>(product)) return;
    }
    _weights = std::move(weights);
    _itemNumber = static_cast<int>(product);
}

bool QORBmeExpressionTypeExtra::IsArrayDefinitionIncluding(const QORBmeExpressionTypeExtra& other) const {
    if (this == &other) return true;
    // Two fixed shapes match only as the same object, which is what the catalogue returns for
    // equal keys.
    if (!_conformant && !other._conformant) return false;
    // The number of degrees must agree too. An open degree followed by 3 matches 5,3 but not 5,4.
    return std::ranges::equal(_degrees, other._degrees, [](int mine, int theirs) {
        return mine == theirs || mine == kConformantDegree || theirs == kConformantDegree;
    });
}

QORBmeExpressionTypeExtra* QORBmeExpressionTypeExtra::FillConformantArrayWithDefaultDegrees() const {
    if (!_conformant) return nullptr;
    ZUVOmxArray<int> degrees = _degrees;
    // Works on a copy, because the shape itself is shared.
    std::ranges::replace(degrees, kConformantDegree, kDefaultConformantDegree);
    return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetArrayOf(degrees);
}

QORBmeExpressionTypeExtra* QORBmeExpressionTypeExtra::GetSubArray(std::size_t indexCount) const {
    // Indexing every degree leaves a single item, which has no shape. One index on 2,3,4 leaves
    // 3,4.
    if (indexCount >= _degrees.size()) return nullptr;
    return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetArrayOf(std::span(_degrees).subspan(indexCount));
}

QORBmeExpressionTypeExtraCatalog& QORBmeExpressionTypeExtraCatalog::GetBmeCatalog() {
    static QORBmeExpressionTypeExtraCatalog catalog;
    return catalog;
}

QORBmeExpressionTypeExtra* QORBmeExpressionTypeExtraCatalog::GetCatalogEntry(const ZUVUnicodeString& degreesKey) {
    // An empty key means a scalar, and no entry is made for it.
    if (degreesKey.empty()) return nullptr;
    std::unique_ptr<QORBmeExpressionTypeExtra>& entry = _entries[degreesKey];
    if (!entry) entry.reset(new QORBmeExpressionTypeExtra(degreesKey));
    return entry.get();
}

QORBmeExpressionTypeExtra* QORBmeExpressionTypeExtraCatalog::GetArrayOf(std::span<const int> degrees,
                                                                        const QORBmeExpressionTypeExtra* item) {
    // The item's own sizes come last, as its key writes them: a "04" of a declaration stays "04".
    ZUVUnicodeString key = JoinIntegers(degrees);
    // One degree of 2 over an item with key "04" gives "2,04".
    if (item) key = key.empty() ? item->GetArrayDegreesKey() : key + "," + item->GetArrayDegreesKey();
    return GetCatalogEntry(key);
}
