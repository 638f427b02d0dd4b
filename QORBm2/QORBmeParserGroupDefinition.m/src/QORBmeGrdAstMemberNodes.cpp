/*
 * Checks and unfolds the members of a group: single signals, items of signal arrays and ranges of
 * items. Validation looks up each variable's definition, checks its type and then its indexes, and
 * reports the first problem through the error object. A range first validates its two ends as
 * variables and then compares their indexes. Unfolding is a separate pass that hands the visitor a
 * name and a list of indexes for each single item, without looking at any definition.
 */
#include "QORBmeGrdAstMemberNodes.h"

#include <cstdint>
#include <string>

#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"

using namespace ExpressionType;

namespace {

constexpr unsigned kMemberTypes = kBoolean | kBooleanArray;

bool IsDeclaredAsArray(const QORBmeVariableDefinition& definition) {
    // Either sign is enough, so a definition typed as a Boolean array counts as one even when it
    // carries no shape.
    return definition.type == kBooleanArray || (definition.extra && definition.extra->IsArray());
}

/// Moves to the next indexes between `first` and `last`, the last degree varying fastest. False after the last.
bool AdvanceIndexes(std::span<int> indexes, std::span<const int> first, std::span<const int> last) {
    // Works like an odometer. From 1,1 to 2,3 the steps are 1,2 then 1,3 then 2,1 then 2,2 then
    // 2,3. After the last one all indexes are back at their first values.
    for (std::size_t i = indexes.size(); i-- > 0;) {
        if (indexes[i] < last[i]) {
            ++indexes[i];
            return true;
        }
        indexes[i] = first[i];
    }
    return false;
}

}  // namespace

// Indexes

QORBmeGrdAstNodeInteger::QORBmeGrdAstNodeInteger(std::string_view lexeme)
    : _lexeme(lexeme), _value(ReadLeadingInteger(lexeme)) {}

std::optional<int> QORBmeGrdAstNodeIndexes::ValueAt(std::size_t i) const {
    // The cast relies on AppendItem, which accepts integer nodes only.
    return static_cast<const QORBmeGrdAstNodeInteger*>(Children()[i])->GetValue();
}

std::optional<ZUVOmxArray<int>> QORBmeGrdAstNodeIndexes::GetValues() const {
    ZUVOmxArray<int> values;
    for (std::size_t i = 0; i < Children().size(); ++i) {
        const std::optional<int> value = ValueAt(i);
        // One unreadable index voids the whole list, so callers never get a shorter one.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

HRESULT QORBmeGrdAstNodeIndexes::ValidateSemantic(const QORBmeVariableDefinition& array,
                                                  QORBmeGrdExpressionParsingError_var& error) const {
    // A missing shape or too few bases is an internal failure, not an error to show the user. The
    // caller has already compared the index count with the degrees.
    QOR_EXPECT(array.extra && array.indexBases.size() >= Children().size());
    for (std::size_t i = 0; i < Children().size(); ++i) {
        // Computed in 64 bits so that a large base plus a degree cannot overflow. Base 1 with
        // degree 4 allows 1 to 4, and base 0 allows 0 to 3.
        const std::int64_t first = array.indexBases[i];
        const std::int64_t last = first + array.extra->GetDegrees()[i] - 1;
        const std::optional<int> index = ValueAt(i);
        if (index && *index >= first && *index <= last) continue;
        // The degree is reported counting from 1. An index that fits no int is shown as it was
        // written.
        return Refuse(error, "SemanticError_Group_IndexOutOfBounds",
                      {std::to_string(first), std::to_string(last), std::to_string(i + 1),
                       index ? std::to_string(*index) : Children()[i]->RegenerateExpression()});
    }
    return S_OK;
}

// Variables

void QORBmeGrdAstNodeVariable::SetIndexes(QORBmeGrdAstNodeIndexes& indexes) {
    _indexes = &indexes;
    // The integers become children of the variable as well, while _indexes keeps the list itself
    // for writing and dumping.
    for (QORBmeGrdAstNode* index : indexes.Children()) AddChild(*index);
}

ZUVUnicodeString QORBmeGrdAstNodeVariable::Identifier() const {
    return _spelling == Spelling::Quoted ? QORBmeNamingServices::Quote(_name) : _name;
}

void QORBmeGrdAstNodeVariable::WriteSource(QORBmeGrdSourceWriter& out) const {
    out.WriteIdentifier(*this, Identifier());
    if (_indexes) out << *_indexes;
}

HRESULT QORBmeGrdAstNodeVariable::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                                   QORBmeGrdExpressionParsingError_var& error) const {
    const QORBmeVariableDefinition* const definition = params.GetVariableNodeDefinition(*this);
    if (!definition) return Refuse(error, "SemanticError_Group_ScopeError", {RegenerateExpression()});
    // Comes before the index checks, so those deal only with Boolean types.
    RETURN_IF_FAILED(ValidateType(definition->type, error));
    if (_indexes) return ValidateIndexing(*definition, error);
    // Without indexes an array stands for many signals, and a member must be a single one.
    return IsDeclaredAsArray(*definition) ? RefuseArray(definition->extra, error) : S_OK;
}

HRESULT QORBmeGrdAstNodeVariable::ValidateType(unsigned type, QORBmeGrdExpressionParsingError_var& error) const {
    if (type == kNone) return Refuse(error, "SemanticError_Group_UndefType", {RegenerateExpression()});
    // Tested ahead of the general type check, so that conflicting types get their own message,
    // which lists them without the clash prefix.
    if (type & kClash) {
        return Refuse(error, "SemanticError_Group_TypeInferenceWithIncompatibleTypes",
                      {RegenerateExpression(), ConvertExpressionTypeToString(type, /*withoutClash=*/true)});
    }
    if (LiesWithin(type, kMemberTypes)) return S_OK;
    return Refuse(error, "SemanticError_Group_UnexpectedType",
                  {_name, ConvertExpressionTypeToString(type), ConvertExpressionTypeToString(kMemberTypes)});
}

HRESULT QORBmeGrdAstNodeVariable::ValidateIndexing(const QORBmeVariableDefinition& definition,
                                                   QORBmeGrdExpressionParsingError_var& error) const {
    if (!QORBmActivation::IsArrayVarOrFullScopeActivated()) {
        return Refuse(error, "SemanticError_Group_ArraysNotSupportedError", {RegenerateExpression()});
    }
    if (!IsDeclaredAsArray(definition)) {
        return Refuse(error, "SemanticError_Group_UnexpectedArrayOperatorUsageError", {RegenerateExpression()});
    }
    // An array known only by its type has no degrees to check against, so this counts as an
    // internal failure.
    QOR_EXPECT(definition.extra);

    const ZUVOmxArray<int>& degrees = definition.extra->GetDegrees();
    const std::size_t indexCount = _indexes->Children().size();
    // Must precede the bounds check, which reads one degree for each index.
    if (indexCount > degrees.size()) {
        return Refuse(error, "SemanticError_Variable_UnexpectedNumberOfDegreesError",
                      {RegenerateExpression(), JoinIntegers(degrees)});
    }
    RETURN_IF_FAILED(GetIndexes()->ValidateSemantic(definition, error));
    // With fewer indexes than degrees the name still denotes an array. One index on a 2 by 3 array
    // leaves shape 3, which the message shows.
    return indexCount == degrees.size() ? S_OK : RefuseArray(definition.extra->GetSubArray(indexCount), error);
}

HRESULT QORBmeGrdAstNodeVariable::RefuseArray(const QORBmeExpressionTypeExtra* shape,
                                              QORBmeGrdExpressionParsingError_var& error) const {
    return Refuse(error, "SemanticError_Group_CannotBeComposedOfArrays",
                  {_name, ConvertExpressionTypesToString(kBooleanArray, shape)});
}

HRESULT QORBmeGrdAstNodeVariable::Unfold(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const {
    // No indexes gives an empty list, which is valid for a plain signal. An index that fits no int
    // gives nothing, and the next line fails on it.
    const std::optional<ZUVOmxArray<int>> indexes = _indexes ? GetIndexes()->GetValues() : ZUVOmxArray<int>{};
    QOR_EXPECT(indexes);
    visitor.Visit(_name, *indexes);
    return S_OK;
}

// Ranges

QORBmeGrdAstNodeRange::QORBmeGrdAstNodeRange(QORBmeGrdAstNodeVariable& from, QORBmeGrdAstNodeVariable& to)
    : _from(from), _to(to) {
    // As children, both ends are reached by the inherited walk and validation.
    AddChild(from);
    AddChild(to);
}

HRESULT QORBmeGrdAstNodeRange::ReadEnds(ZUVOmxArray<int>& first, ZUVOmxArray<int>& last) const {
    QOR_EXPECT(_from.GetIndexes() && _to.GetIndexes());
    std::optional<ZUVOmxArray<int>> from = _from.GetIndexes()->GetValues();
    std::optional<ZUVOmxArray<int>> to = _to.GetIndexes()->GetValues();
    QOR_EXPECT(from && to && from->size() == to->size());
    // The outputs are written only once every check has passed.
    first = std::move(*from);
    last = std::move(*to);
    return S_OK;
}

HRESULT QORBmeGrdAstNodeRange::ValidateSemantic(const QORBmeGrdExpressionSemanticParameters& params,
                                                QORBmeGrdExpressionParsingError_var& error) const {
    // Validates both ends first, so below this line each end is known to be a single Boolean item
    // with its indexes in bounds.
    RETURN_IF_FAILED(QORBmeGrdAstNode::ValidateSemantic(params, error));
    // Ends of different arrays could have different numbers of indexes, so the names are compared
    // before the indexes are read.
    if (_from.GetName() != _to.GetName()) return Refuse(error, "SemanticError_Group_RangeIsDefinedOnTheSameArray");
    if (!_from.GetIndexes() || !_to.GetIndexes()) {
        return Refuse(error, "SemanticError_Group_RangeUsageIsLimitedToArrays");
    }

    ZUVOmxArray<int> first, last;
    RETURN_IF_FAILED(ReadEnds(first, last));
    int spannedDegrees = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] > last[i]) return Refuse(error, "SemanticError_Group_RangeWithIncompatibleIndexes");
        // Counts the degrees in which the ends differ. From 1,1 to 1,4 is one and is accepted;
        // from 1,1 to 2,4 is two and needs the activation.
        if (first[i] < last[i] && ++spannedDegrees > 1 && !QORBmActivation::IsArrayWithMultiDegreesRanges()) {
            return Refuse(error, "SemanticError_Group_RangeCanBeDoneOnlyOnOneDegree");
        }
    }
    return S_OK;
}

HRESULT QORBmeGrdAstNodeRange::Unfold(QORBmeGrdAstNodeGroupItemsVisitor& visitor) const {
    ZUVOmxArray<int> first, last;
    RETURN_IF_FAILED(ReadEnds(first, last));
    // Unfolding does not validate, so a range that runs backwards in some degree is caught here
    // and yields no items. The loop below would otherwise still visit its first item.
    if (!std::ranges::equal(first, last, std::less_equal{})) return S_OK;

    ZUVOmxArray<int> indexes = first;
    // The first item is visited before advancing, so a range whose ends are equal yields exactly
    // one.
    do {
        visitor.Visit(_from.GetName(), indexes);
    } while (AdvanceIndexes(indexes, first, last));
    return S_OK;
}
