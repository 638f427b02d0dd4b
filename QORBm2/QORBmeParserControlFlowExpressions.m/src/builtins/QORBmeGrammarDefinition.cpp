/*
 * Turns rows of the grammar tables into definition objects that answer questions about names,
 * types and argument counts. Rows carry message keys, and the texts are looked up in the catalogue
 * on first request and then kept. A function's argument count comes from its list of types, while
 * an accessor item's type and shape both depend on whether its row has a degree. The Modelica
 * writer later reads the call kind, identifiers and keys held here.
 */
#include "language/QORBmeGrammarDefinition.h"

#include <algorithm>
#include <string>

#include "builtins/GrammarTable.h"
#include "host/base/ZUVMsgCatalog.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeMcaConverter.h"
#include "shared/QORBmeInvariant.h"

using GrammarTable::Call;

namespace {

constexpr std::string_view kGrammarMessages = "QORBmeGrammar";

bool IsProperty(const GrammarTable::ItemAccessor& row) {
    return row.itemType == QORBmeAccessorItemDefinition::Type::Property;
}

bool TakesIndexes(const GrammarTable::ItemAccessor& row) { return row.degree && row.expectedIndexCount != 0; }

// A row without a degree function is a scalar and gets no shape. Otherwise the function's value
// becomes the single degree, so an item is at most a one-degree array.
QORBmeExpressionTypeExtra* ShapeOfItem(const GrammarTable::ItemAccessor& row) {
    if (!row.degree) return nullptr;
    return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetArrayOf(std::array{row.degree()});
}

}  // namespace

QORBmeGrammarDefinition::QORBmeGrammarDefinition(const GrammarTable::Label& label, const char* typeKey)
    : _symbol(label.symbol), _kindKey(label.kindKey), _typeKey(typeKey), _descriptionKey(label.descriptionKey) {}

// The text is built on the first call and kept, so a later change of message language does not
// alter it. The returned reference points into this object.
const ZUVUnicodeString& QORBmeGrammarDefinition::GetNLSKind() const {
    if (!_kind) _kind = ZUVMsgCatalog::BuildMessageOrKey(kGrammarMessages, _kindKey);
    return *_kind;
}

const ZUVUnicodeString& QORBmeGrammarDefinition::GetNLSType() const {
    if (!_type) _type = ZUVMsgCatalog::BuildMessage(kGrammarMessages, _typeKey);
    return *_type;
}

const ZUVUnicodeString& QORBmeGrammarDefinition::GetNLSDescription() const {
    if (!_description) _description = ZUVMsgCatalog::BuildMessageOrKey(kGrammarMessages, _descriptionKey);
    return *_description;
}

QORBmeOperatorDefinition::QORBmeOperatorDefinition(const GrammarTable::Operator& row)
    : QORBmeGrammarDefinition(row.label, "TYPE_Operator") {}

QORBmeExpressionDefinition::QORBmeExpressionDefinition(const GrammarTable::Expression& row)
    : QORBmeGrammarDefinition(row.label, "TYPE_Expression") {}

// Functions

QORBmeFunctionDefinition::QORBmeFunctionDefinition(const GrammarTable::Function& row)
    : QORBmeGrammarDefinition(row.label, "TYPE_Function"), _row(row), _mcaIdentifier(row.mcaIdentifier) {}

// The first kNone ends the list, so its index is the count: kDouble, kDouble, kNone gives 2.
// Without a kNone, the search stops at the end and the whole array counts.
int QORBmeFunctionDefinition::CountArguments() const {
    return static_cast<int>(std::ranges::find(_row.argTypes, ExpressionType::kNone) - _row.argTypes.begin());
}

unsigned QORBmeFunctionDefinition::GetArgAuthorizedTypes(int argNumber) const {
    // Numbers start at 1, so argument 2 reads argTypes[1]. The bound is the array's size, not the
    // count: with two arguments, number 3 passes and yields the kNone that ends the list.
    QOR_ASSERT_AS("iloop > 0 && iloop<=6", argNumber >= 1 && argNumber <= std::ssize(_row.argTypes));
    return _row.argTypes[argNumber - 1];
}

int QORBmeFunctionDefinition::GetMinimalArgNumber() const { return CountArguments(); }

// No argument is optional or repeated, so the minimum, the valid count and the expected count are
// one number.
bool QORBmeFunctionDefinition::IsValidArgNumber(int count) const { return count == CountArguments(); }

ZUVUnicodeString QORBmeFunctionDefinition::GetExpectedArgNumbers() const { return std::to_string(CountArguments()); }

unsigned QORBmeFunctionDefinition::GetPredefinedReturnType() const { return _row.returnType; }

// Nothing is deduced from the arguments; the fixed type comes from GetPredefinedReturnType. Both
// outputs are still written, so no old value remains in them.
void QORBmeFunctionDefinition::EvaluateReturnType(std::span<const unsigned>,
                                                  std::span<QORBmeExpressionTypeExtra* const>, const QORBmeAstNode*,
                                                  unsigned& type, QORBmeExpressionTypeExtra** extra) const {
    type = ExpressionType::kNone;
    if (extra) *extra = nullptr;
}

bool QORBmeFunctionDefinition::IsNecessaryToDeclareCFunction() const { return _row.call != Call::Modelica; }

bool QORBmeFunctionDefinition::IsParamNodeContextRequested() const { return _row.call == Call::ExternalWithOwner; }

// Accessors. Positions are the only structured values, so every accessor is theirs.

QORBmeAccessorDefinition::QORBmeAccessorDefinition(const char* symbol, const char* suffix, const char* typeKey)
    : QORBmeGrammarDefinition({symbol, "TYPE_Position", std::string("ACC_POSITION_") + symbol}, typeKey),
      _insertedText(std::string(".") + symbol + suffix) {}

bool QORBmeAccessorDefinition::InsertedExpressionProvided(ZUVUnicodeString& text) const {
    text = _insertedText;
    return true;
}

// The suffix and type key are computed from the row because the base is built before the members.
// The key is this object's own address, so a plain copy would carry the key of its source.
QORBmeAccessorItemDefinition::QORBmeAccessorItemDefinition(const GrammarTable::ItemAccessor& row)
    : QORBmeAccessorDefinition(row.symbol, TakesIndexes(row) ? "[<idx>]" : "",
                               IsProperty(row) ? "TYPE_PropertyAccessor" : "TYPE_DataMemberAccessor"),
      _row(row),
      _extra(ShapeOfItem(row)),
      _mcaKey(QORBmeMcaConverter::FromAddressToMcaKEY(this)) {}

QORBmeAccessorItemDefinition::Type QORBmeAccessorItemDefinition::GetItemType() const { return _row.itemType; }

int QORBmeAccessorItemDefinition::GetItemFirstPos() const { return _row.firstItem; }

unsigned QORBmeAccessorItemDefinition::GetItemCompatibleBaseTypes() const { return ExpressionType::kPosition; }

unsigned QORBmeAccessorItemDefinition::GetItemExpressionBaseType() const { return _row.baseType; }

int QORBmeAccessorItemDefinition::GetItemExpressionExpectedIndexCount() const { return _row.expectedIndexCount; }

// The type is wrapped as an array exactly when there is a shape, which keeps the two outputs in
// agreement. The caller may pass null for the shape.
HRESULT QORBmeAccessorItemDefinition::GetItemExpressionTypes(unsigned& type, QORBmeExpressionTypeExtra** extra) const {
    type = _extra ? BuildArrayTypeFromExpressionType(_row.baseType) : _row.baseType;
    if (extra) *extra = _extra;
    return S_OK;
}

QORBmeAccessorFunctionDefinition::QORBmeAccessorFunctionDefinition(const GrammarTable::FunctionAccessor& row)
    : QORBmeAccessorDefinition(row.symbol, "()", "TYPE_FunctionAccessor"),
      _row(row),
      _mcaIdentifier(row.mcaIdentifier) {}

unsigned QORBmeAccessorFunctionDefinition::GetFunctionCompatibleBaseTypes() const { return ExpressionType::kPosition; }

unsigned QORBmeAccessorFunctionDefinition::GetFunctionReturnedBaseType() const { return _row.returnType; }

HRESULT QORBmeAccessorFunctionDefinition::GetFunctionReturnedTypes(unsigned& type,
                                                                   QORBmeExpressionTypeExtra** extra) const {
    type = _row.returnType;
    if (extra) *extra = GetFunctionReturnedTypeExtra();
    return S_OK;
}

bool QORBmeAccessorFunctionDefinition::IsNecessaryToDeclareCFunction() const { return _row.call != Call::Modelica; }

// When true, the owner's key is written before the value read in the generated call.
bool QORBmeAccessorFunctionDefinition::IsParamNodeContextRequested() const {
    return _row.call == Call::ExternalWithOwner;
}
