/*
 * Parses the text of an array definition and converts between an item's position and its indexes.
 * The catalog at the end builds one definition for each text and runs Init, which fills the
 * degrees, the bases and the key made from the degrees. That key finds the type extra, whose item
 * count and weights serve the conversions. Positions run from 1 to the item count, and each index
 * starts at the base of its dimension. A text that does not parse still gives a definition, whose
 * error is told by CheckErrors.
 */
#include "language/QORBmeDataDefinition.h"

#include <cstdint>

#include "language/QORBmeArdExpressionParsing.h"
#include "language/QORBmeExpressionTypeExtra.h"

namespace {

constexpr int kNoItemPosition = -1;

ZUVUnicodeString BracketedIndexes(std::span<const int> indexes) { return "[" + JoinIntegers(indexes).Bytes() + "]"; }

}  // namespace

// The plain text is built before the loop shifts the indexes, so it shows them as given. The loop
// then adds 1 where the base is 0 and leaves the other dimensions alone: indexes 2 and 3 with
// bases 0 and 1 become 3 and 3 in the one-based text.
QORBmeDataDefinitionIndexesInfo::QORBmeDataDefinitionIndexesInfo(ZUVOmxArray<int> indexes, std::span<const int> bases)
    : _indexes(indexes), _text(BracketedIndexes(indexes)) {
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] += bases[i] == 0;
    _oneBasedText = BracketedIndexes(indexes);
}

HRESULT QORBmeDataDefinition::Init() {
    QORBmeArdExpressionParsingLauncher launcher;
    QOR_TRY(launcher.Init(_text));
    _parseResult = ZUVMake<QORBmeArdExpressionParsingResult>();
    // A syntax error is not a failure of Init: it stays in _parseError for CheckErrors, and the
    // degrees and bases are not filled.
    if (FAILED(launcher.Parse(_parseResult, _parseError))) return S_OK;

    GetAst()->FillDegreesAndIndexing(_degrees, _bases);
    _degreesKey = JoinIntegers(_degrees);
    return S_OK;
}

const QORBmeArdAstNode* QORBmeDataDefinition::GetAst() const {
    return _parseResult && !_parseError ? _parseResult->GetAst() : nullptr;
}

QORBmeExpressionTypeExtra* QORBmeDataDefinition::GetExpressionTypeExtra() const {
    // Found at first use and then kept. A null answer is not remembered, so the next call searches
    // again. The key holds the degrees alone, so the bases play no part in the search.
    if (!_typeExtra) _typeExtra = QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetCatalogEntry(_degreesKey);
    return _typeExtra;
}

int QORBmeDataDefinition::GetArrayItemNumber() const {
    const QORBmeExpressionTypeExtra* const extra = GetExpressionTypeExtra();
    return extra ? extra->GetArrayItemNumber() : 0;
}

// S_OK means that an error was found, S_FALSE that there is none. A parse error comes first and
// spares the semantic check. The semantic error stays in the local handle, because it depends on
// the parameters of this call.
HRESULT QORBmeDataDefinition::CheckErrors(const QORBmeArdExpressionSemanticParameters& parameters, Severity* level,
                                          ZUVUnicodeString* message) const {
    QORBmeArdExpressionParsingError_var error = _parseError;
    if (!error) {
        if (!GetAst() || GetAst()->ValidateSemantic(parameters, error) != E_FAIL) return S_FALSE;
        QOR_EXPECT(error);
    }
    if (level) *level = Severity::Error;
    if (message) *message = error->BuildNLSMessage();
    return S_OK;
}

// The inverse of IndexesAt. With degrees 2 and 3, weights 3 and 1 and both bases 0, indexes 1 and
// 2 give 1 + 1*3 + 2*1 = 6. A wrong number of indexes or one out of range quietly gives
// kNoItemPosition; a missing type extra also raises a soft assertion.
int QORBmeDataDefinition::ComputePositionFromIndexes(std::span<const int> indexes) const {
    const QORBmeExpressionTypeExtra* const extra = GetExpressionTypeExtra();
    if (!extra) {
        ZUV_SOFT_ASSERTION();
        return kNoItemPosition;
    }
    if (extra->GetArrayItemNumber() < 1 || indexes.size() != _degrees.size() || _bases.size() < _degrees.size()) {
        return kNoItemPosition;
    }

    int position = 1;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // Subtracted in 64 bits, since a large index less a negative base can leave the range of
        // int.
        const std::int64_t offset = std::int64_t{indexes[i]} - _bases[i];
        if (offset < 0 || offset >= _degrees[i]) return kNoItemPosition;
        position += static_cast<int>(offset) * extra->GetWeights()[i];
    }
    return position;
}

const QORBmeDataDefinitionIndexesInfo* QORBmeDataDefinition::GetIndexesInfoFromPosition(int position) const {
    // GetArrayItemNumber is 0 without a type extra, so this test also keeps IndexesAt from using a
    // null one.
    if (position < 1 || position > GetArrayItemNumber() || !HasIndexesForEveryItem()) {
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
    // An entry already made for the position is kept, though its indexes are worked out again for
    // the call.
    return &_indexesInfos.try_emplace(position, IndexesAt(position, _bases), _bases).first->second;
}

void QORBmeDataDefinition::VisitIndexes(QORBmeDataDefinitionIndexesVisitor& visitor, bool fromOne) const {
    if (!HasIndexesForEveryItem()) return ZUV_SOFT_ASSERTION();
    // With fromOne, each dimension counts from 1 whatever its declared base; the declared bases
    // must still pass the check above.
    const ZUVOmxArray<int> bases = fromOne ? ZUVOmxArray<int>(_degrees.size(), 1) : _bases;
    for (int visited = 0; visited < GetArrayItemNumber(); ++visited) visitor.Visit(IndexesAt(visited + 1, bases));
}

/// False for a faulty indexing: too few or too many bases, or one so high that an index would overflow.
bool QORBmeDataDefinition::HasIndexesForEveryItem() const {
    // The four-iterator form answers false when the lengths differ. The degree is taken as 64 bits
    // so that the sum cannot wrap: base 2147483647 with degree 2 gives 2147483648, which does not
    // fit an int.
    return std::equal(_degrees.begin(), _degrees.end(), _bases.begin(), _bases.end(),
                      [](std::int64_t degree, int base) { return std::in_range<int>(base + degree - 1); });
}

// Callers must ensure a type extra, a position within the item count and a base for each degree.
// With degrees 2 and 3, weights 3 and 1 and bases 0, position 6 gives 5/3%2 = 1 and 5/1%3 = 2.
ZUVOmxArray<int> QORBmeDataDefinition::IndexesAt(int position, std::span<const int> bases) const {
    const ZUVOmxArray<int>& weights = GetExpressionTypeExtra()->GetWeights();
    ZUVOmxArray<int> indexes(_degrees.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = bases[i] + (position - 1) / weights[i] % _degrees[i];
    return indexes;
}

QORBmeDataDefinitionCatalog& QORBmeDataDefinitionCatalog::GetBmeCatalog() {
    static QORBmeDataDefinitionCatalog catalog;
    return catalog;
}

// The catalog owns the entry, and the same text gives the same object again. A definition whose
// Init failed is kept and returned too, and Init is not run a second time.
QORBmeDataDefinition* QORBmeDataDefinitionCatalog::GetCatalogEntry(const ZUVUnicodeString& text) {
    std::unique_ptr<QORBmeDataDefinition>& entry = _entries[text];
    if (!entry) {
        entry.reset(new QORBmeDataDefinition(text));
        if (FAILED(entry->Init())) ZUV_SOFT_ASSERTION();
    }
    return entry.get();
}
