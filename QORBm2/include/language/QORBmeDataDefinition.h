#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/support/QORBmArrayItemIndexes.h"
#include "language/QORBmeArdExpressionSemanticParameters.h"

class QORBmeArdAstNode;
class QORBmeExpressionTypeExtra;
ZUV_FORWARD(QORBmeArdExpressionParsingError);
ZUV_FORWARD(QORBmeArdExpressionParsingResult);

/// The indexes of one item of an array.
class QORBM2_EXPORT QORBmeDataDefinitionIndexesInfo final : public QORBmArrayItemIndexes {
public:
    /// Takes one base for each index.
    QORBmeDataDefinitionIndexesInfo(ZUVOmxArray<int> indexes, std::span<const int> bases);

    int get_indexes_size() const override { return static_cast<int>(_indexes.size()); }
    const int* get_indexes() const override { return _indexes.data(); }
    const ZUVUnicodeString& GetIndexesAsString() const override { return _text; }
    const QORBmArrayItemIndexes& GetSelf() const override { return *this; }
    const ZUVUnicodeString& GetOneBasedIndexesAsString() const override { return _oneBasedText; }

private:
    ZUVOmxArray<int> _indexes;
    ZUVUnicodeString _text;
    ZUVUnicodeString _oneBasedText;
};

/// Is shown the indexes of each item of an array.
class QORBM2_EXPORT QORBmeDataDefinitionIndexesVisitor {
public:
    virtual void Visit(std::span<const int> indexes) = 0;

protected:
    ~QORBmeDataDefinitionIndexesVisitor() = default;
};

/// The parsed form of an array-definition text such as "[2,3](indexing={0,1})". A text that does not parse makes a
/// definition without degrees, whose `CheckErrors` says why.
class QORBM2_EXPORT QORBmeDataDefinition {
public:
    QORBmeDataDefinition(const QORBmeDataDefinition&) = delete;
    QORBmeDataDefinition& operator=(const QORBmeDataDefinition&) = delete;

    const ZUVUnicodeString& GetText() const { return _text; }
    /// The size of each dimension; -1 for "*".
    const ZUVOmxArray<int>& GetDegrees() const { return _degrees; }
    /// The first index of each dimension.
    const ZUVOmxArray<int>& GetBases() const { return _bases; }
    /// The key of the type extra: "2,-1".
    const ZUVUnicodeString& GetDegreesKey() const { return _degreesKey; }
    /// Null when the text did not parse.
    const QORBmeArdAstNode* GetAst() const;
    /// Null when the text did not parse.
    QORBmeExpressionTypeExtra* GetExpressionTypeExtra() const;
    /// -1 with a "*" degree; 0 when the text did not parse or its degrees are out of range.
    int GetArrayItemNumber() const;

    /// S_OK, with the level and the message, when the definition is in error for that data entity; else S_FALSE.
    HRESULT CheckErrors(const QORBmeArdExpressionSemanticParameters& parameters, Severity* level,
                        ZUVUnicodeString* message) const;

    /// The position of an item, from 1, the last index varying fastest; -1 when the indexes name no item.
    int ComputePositionFromIndexes(std::span<const int> indexes) const;
    /// The indexes of the item at a position, which live as long as the definition. Null, after a soft assertion,
    /// when there is no such item.
    const QORBmeDataDefinitionIndexesInfo* GetIndexesInfoFromPosition(int position) const;
    /// Visits the items in the order of their positions; with `fromOne`, as if every base were 1.
    void VisitIndexes(QORBmeDataDefinitionIndexesVisitor& visitor, bool fromOne) const;

private:
    friend class QORBmeDataDefinitionCatalog;

    explicit QORBmeDataDefinition(const ZUVUnicodeString& text) : _text(text) {}

    HRESULT Init();
    bool HasIndexesForEveryItem() const;
    ZUVOmxArray<int> IndexesAt(int position, std::span<const int> bases) const;

    ZUVUnicodeString _text;
    ZUVOmxArray<int> _degrees;
    ZUVOmxArray<int> _bases;
    ZUVUnicodeString _degreesKey;
    QORBmeArdExpressionParsingResult_var _parseResult;
    QORBmeArdExpressionParsingError_var _parseError;
    mutable QORBmeExpressionTypeExtra* _typeExtra = nullptr;
    mutable std::unordered_map<int, QORBmeDataDefinitionIndexesInfo> _indexesInfos;  ///< Those asked for so far.
};

/// Owns the one definition of each text.
class QORBM2_EXPORT QORBmeDataDefinitionCatalog {
public:
    /// The catalog of the process.
    static QORBmeDataDefinitionCatalog& GetBmeCatalog();

    /// The definition of exactly that text, parsed on first request.
    QORBmeDataDefinition* GetCatalogEntry(const ZUVUnicodeString& text);

    /// Deletes every definition.
    void Flush() { _entries.clear(); }

private:
    std::unordered_map<ZUVUnicodeString, std::unique_ptr<QORBmeDataDefinition>> _entries;
};
