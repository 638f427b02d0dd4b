/*
 * Keeps what the parser must know about names and nodes before it can check an expression: their
 * types, array shapes, index bases and Modelica keys. Declarations fill a map by name, plus one
 * slot for a single node that is outside that map. Lookups then go from a node to its definition.
 * The pulse and control timer settings are separate, and each is accepted only once per object.
 */
#include "language/QORBmeExpressionSemanticParameters.h"

#include <algorithm>

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/entity/QORIBmeEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeDataType.h"
#include "language/QORBmeMcaConverter.h"

namespace {

bool IsPlainMcaIdentifier(std::string_view name) {
    // Must stay in ascending byte order, because the binary search below depends on it. A new
    // keyword goes in its sorted place, not at the end.
    static constexpr std::string_view kKeywords[] = {
        "algorithm",    "and",           "annotation",  "block",     "break",      "class",     "connect",  "connector",
        "constant",     "constrainedby", "der",         "discrete",  "each",       "else",      "elseif",   "elsewhen",
        "encapsulated", "end",           "enumeration", "equation",  "expandable", "extends",   "external", "false",
        "final",        "flow",          "for",         "function",  "if",         "import",    "impure",   "in",
        "initial",      "inner",         "input",       "loop",      "model",      "not",       "operator", "or",
        "outer",        "output",        "package",     "parameter", "partial",    "protected", "public",   "pure",
        "record",       "redeclare",     "replaceable", "return",    "stream",     "then",      "true",     "type",
        "when",         "while",         "within"};
    // The ranges are spelled out so that the result does not vary with the locale. Bytes outside
    // ASCII count as neither letter nor digit, so an accented name is not plain.
    const auto isLetter = [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isLetterOrDigit = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && isLetter(name.front()) && std::ranges::all_of(name, isLetterOrDigit) &&
           !std::ranges::binary_search(kKeywords, name);
}

}  // namespace

HRESULT QORBmeVariableDeclarations::DeclareSolvedIdentifiers(const QORBmeIdentifierMap& entities) {
    for (const auto& [name, object] : entities) {
        // Both casts have to succeed before anything is declared for the entry. A failure ends the
        // loop, and the names declared before it stay in the map.
        QORIBmeEntity* const front = ZUVCast<QORIBmeEntity>(object);
        QOR_EXPECT(front);
        QORIBmeCoreDataEntity* const entity = ZUVCast<QORIBmeCoreDataEntity>(front->GetCoreImpl());
        QOR_EXPECT(entity);

        QORBmDataType dataType = QORBmDataType::Unknown;
        QOR_TRY(entity->GetResolvedDataType(dataType));
        unsigned type = GetExpressionTypeFromDataType(dataType);
        // Only an entity without a resolved data type asks for the inferred one. That may be a
        // mask for which the data type table has no row.
        if (dataType == QORBmDataType::Unknown) QOR_TRY(entity->GetInferredExpressionType(type));

        // The presence of a data definition entry decides that this is an array. Only then are a
        // shape and index bases stored; a scalar gets a null shape and whatever default bases the
        // declaration gives.
        if (const QORBmeDataDefinition* const array = entity->GetDataDefinitionEntry()) {
            Declare(name, type, array->GetExpressionTypeExtra(), array->GetBases());
        } else {
            Declare(name, type, nullptr);
        }
    }
    return S_OK;
}

QORBmeVariableDefinition& QORBmeVariableDeclarations::Declare(const ZUVUnicodeString& name, unsigned type,
                                                              QORBmeExpressionTypeExtra* extra,
                                                              std::vector<int> indexBases) {
    // Creates the entry on first use and reuses it afterwards, so declaring a name again replaces
    // its type, shape and bases. The Modelica key is not touched here.
    QORBmeVariableDefinition& definition = _definitions[name];
    definition.type = type;
    definition.extra = extra;
    definition.indexBases = std::move(indexBases);
    return definition;
}

HRESULT QORBmeExpressionSemanticParameters::DeclareTargetType(unsigned type, QORBmeExpressionTypeExtra* extra) {
    _targetType = type;
    _targetTypeExtra = extra;
    return S_OK;
}

HRESULT QORBmeExpressionSemanticParameters::DeclareVariable(const ZUVUnicodeString& name, unsigned type,
                                                            QORBmeExpressionTypeExtra* extra,
                                                            const ZUVUnicodeString* modelicaKey) {
    QORBmeVariableDefinition& definition = Declare(name, type, extra);
    // Without a key, the definition keeps the one it has, which for a new name is the default.
    if (modelicaKey) definition.modelicaKey = *modelicaKey;
    return S_OK;
}

HRESULT QORBmeExpressionSemanticParameters::DeclareVariableUnderUXRs(const ZUVUnicodeString& name, unsigned type,
                                                                     QORBmeExpressionTypeExtra* extra) {
    // A name that already is a legal identifier is its own key, such as "speed_1". One that starts
    // with a digit, such as "2nd", or is a keyword, such as "when", goes through the converter
    // instead.
    const ZUVUnicodeString key = IsPlainMcaIdentifier(name) ? name : QORBmeMcaConverter::FromUserToMcaIdentifier(name);
    return DeclareVariable(name, type, extra, &key);
}

HRESULT QORBmeExpressionSemanticParameters::DeclareTypeForOutOfScopeNode(const QORBmeAstNode* node, unsigned type,
                                                                         QORBmeExpressionTypeExtra* extra,
                                                                         const ZUVUnicodeString* modelicaKey) {
    _outOfScopeNode = node;
    // The whole definition is replaced, so no key from a previously declared node survives. There
    // is one slot, and a second call makes the first node unknown again.
    _outOfScopeDefinition = {.type = type, .extra = extra};
    if (modelicaKey) _outOfScopeDefinition.modelicaKey = *modelicaKey;
    return S_OK;
}

const QORBmeVariableDefinition* QORBmeExpressionSemanticParameters::GetVariableNodeDefinition(
    const QORBmeAstNode& node) const {
    // The order sets the precedence: a definition attached to the node itself wins, then the one
    // declared for exactly this node, and only then the lookup by name. A node that is not a
    // variable and has neither of the first two gives null.
    if (const QORBmeVariableDefinition* const fake = node.GetFakeNodeDefinition()) return fake;
    if (const QORBmeVariableDefinition* const given = GetOutOfScopeVariableNodeDefinition(&node)) return given;
    ZUVUnicodeString name;
    return node.IsAVariable(&name) ? FindVariableDefinition(name) : nullptr;
}

const QORBmeVariableDefinition* QORBmeExpressionSemanticParameters::GetOutOfScopeVariableNodeDefinition(
    const QORBmeAstNode* node) const {
    // Nodes are matched by address, not by content. The null test keeps a null argument from
    // matching an empty slot.
    return node && node == _outOfScopeNode ? &_outOfScopeDefinition : nullptr;
}

void QORBmeExpressionSemanticParameters::DeclarePulseModelicaGenerationParameters(bool flag, const QORBmeAstNode* first,
                                                                                  const QORBmeAstNode* second) {
    // The first declaration stands. Another one raises the assertion and leaves the stored values
    // as they were.
    if (_pulse) return ZUV_SOFT_ASSERTION();
    _pulse = {flag, first, second};
}

const QORBmePulseModelicaGenerationParameters*
QORBmeExpressionSemanticParameters::GetPulseModelicaGenerationParameters() const {
    // Null means never declared. Otherwise the pointer leads into this object and must not outlive
    // it.
    return _pulse ? &*_pulse : nullptr;
}

void QORBmeExpressionSemanticParameters::DeclareControlTimerModelicaGenerationParameters(QORBmControlTimerType type) {
    // Accepted once, like the pulse parameters.
    if (_controlTimer) return ZUV_SOFT_ASSERTION();
    _controlTimer = {type};
}

const QORBmeControlTimerModelicaGenerationParameters*
QORBmeExpressionSemanticParameters::GetControlTimerModelicaGenerationParameters() const {
    return _controlTimer ? &*_controlTimer : nullptr;
}
