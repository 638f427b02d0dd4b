#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/base/ZUVUnicodeString.h"

/// The degree, written "*", of a dimension whose size is given by its use.
inline constexpr int kConformantDegree = -1;

/// The degree or index, in decimal, that a text begins with; nothing when there is none or no `int` holds it.
QORBM2_EXPORT std::optional<int> ReadLeadingInteger(std::string_view text);
/// Degrees or indexes in decimal, joined with commas: "2,-1". For degrees this is their key in the catalog.
QORBM2_EXPORT ZUVUnicodeString JoinIntegers(std::span<const int> values);

/// The shape of an array. Shapes are entries of one catalog: they never change, and are compared by identity.
class QORBM2_EXPORT QORBmeExpressionTypeExtra {
public:
    /// False when the key held no degree, or something that is no number.
    bool IsArray() const { return _array; }
    /// Whether some degree is "*".
    bool IsArrayDefinitionConformant() const { return _conformant; }
    /// Whether an array of this shape accepts one of the other: a "*" on either side matches any degree.
    bool IsArrayDefinitionIncluding(const QORBmeExpressionTypeExtra& other) const;

    /// The key without its blanks: "2,-1".
    const ZUVUnicodeString& GetArrayDegreesKey() const { return _degreesKey; }
    /// The degrees as users read them: "2,*".
    const ZUVUnicodeString& GetArrayDegreesAsString() const { return _degreesText; }
    const ZUVUnicodeString* GetArrayDegreesAsStringPtr() const { return &_degreesText; }
    const ZUVOmxArray<int>& GetDegrees() const { return _degrees; }
    /// For each degree, the product of those after it. Empty when the items cannot be counted.
    const ZUVOmxArray<int>& GetWeights() const { return _weights; }
    /// The product of the degrees; -1 when one is "*", 0 when no `int` holds it.
    int GetArrayItemNumber() const { return _itemNumber; }

    /// The shape with 2 in place of each "*"; null when there is none.
    QORBmeExpressionTypeExtra* FillConformantArrayWithDefaultDegrees() const;
    /// The shape that is left once the first degrees are indexed; null when that leaves a single item.
    QORBmeExpressionTypeExtra* GetSubArray(std::size_t indexCount) const;

private:
    friend class QORBmeExpressionTypeExtraCatalog;

    explicit QORBmeExpressionTypeExtra(const ZUVUnicodeString& degreesKey);

    bool ReadDegrees();
    void CountItems();

    ZUVUnicodeString _degreesKey;
    ZUVUnicodeString _degreesText;
    ZUVOmxArray<int> _degrees;
    ZUVOmxArray<int> _weights;
    int _itemNumber = 0;
    bool _array = false;
    bool _conformant = false;
};

/// Owns the one shape of each degrees key.
class QORBM2_EXPORT QORBmeExpressionTypeExtraCatalog {
public:
    /// The catalog of the process.
    static QORBmeExpressionTypeExtraCatalog& GetBmeCatalog();

    /// The shape of a key exactly as it is written, made on first request; null for an empty key.
    QORBmeExpressionTypeExtra* GetCatalogEntry(const ZUVUnicodeString& degreesKey);
    /// The shape of an array of these degrees whose items have the shape `item`, or are scalars. The key is that of
    /// the degrees followed by the item's key as it is written.
    QORBmeExpressionTypeExtra* GetArrayOf(std::span<const int> degrees,
                                          const QORBmeExpressionTypeExtra* item = nullptr);

    /// Deletes every entry.
    void Flush() { _entries.clear(); }

private:
    std::unordered_map<ZUVUnicodeString, std::unique_ptr<QORBmeExpressionTypeExtra>> _entries;
};
