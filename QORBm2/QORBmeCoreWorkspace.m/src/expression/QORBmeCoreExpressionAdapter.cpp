/*
 * Finds the data entities behind the names of an expression and hands them to the semantic check.
 * The scoping mode picks a starting feature, the nearest scoping found upwards from it is asked
 * for each name, and the outcome is kept for one node at one value of the global change counter. A
 * successful result still has two readings: S_OK when every name was found, S_FALSE when some were
 * not. Writes go through InvalidateWithUndo, so that trees and names kept here do not outlive the
 * text they came from.
 */
#include "shared/expression/QORBmeCoreExpressionAdapter.h"

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreScoping.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeMemento.h"

namespace {

/// The behaviour around a feature or, in a scenario, the scenario's main procedure.
HRESULT FindOutermostScope(const ZUVBaseUnknown_var& feature, ZUVBaseUnknown_var& scope) {
    scope = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreBehavior>(feature);
    if (scope) return S_OK;

    const auto scenario = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreScenario>(feature);
    QOR_EXPECT(scenario);
    QORIBmeCoreScenarioProcedure_var procedure;
    QOR_TRY(scenario->GetCoreMainProcedure(procedure));
    scope = procedure;
    return S_OK;
}

}  // namespace

QORBmeCoreExpressionAdapter::QORBmeCoreExpressionAdapter(const ZUVBaseUnknown_var& owner) : _owner(owner) {
    const ZUVISpecAttrAccess_var access = owner;
    QOR_ASSERT_AS("_hAttrAccess != NULL_var", access != NULL_var);
}

void QORBmeCoreExpressionAdapter::SetMode(QORBmScopingMode mode) {
    // An unset mode is refused, and the previous one stays in force.
    if (mode == QORBmScopingMode{}) return ZUV_SOFT_ASSERTION();
    _mode = mode;
    // The kept names are matched by node and counter, not by mode, so without this the old scope's
    // entities would still be answered.
    ForgetResolvedNames();
}

HRESULT QORBmeCoreExpressionAdapter::GetScope(QORIBmeCoreScoping_var& scope) const {
    ZUVBaseUnknown_var start;
    switch (_mode) {
        case QORBmScopingMode::Owner: start = _owner; break;
        case QORBmScopingMode::Procedure:
            start = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreProcedure>(_owner);
            break;
        case QORBmScopingMode::Behavior: RETURN_IF_FAILED(FindOutermostScope(_owner, start)); break;
    }
    // Fails when the mode asks for a procedure and the owner lies in none.
    QOR_EXPECT(start);
    // May come back null with S_OK, so callers have to test the scope themselves.
    scope = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreScoping>(start);
    return S_OK;
}

HRESULT QORBmeCoreExpressionAdapter::ResolveIdentifiers(QORBmeAstNode* node, QORBmeIdentifierMap& entities) {
    QOR_EXPECT(node);
    const auto resolve = [&] {
        ZUVListValZUVUnicodeString names;
        node->GetIdentifiers(names);
        return ResolveNames(names, entities);
    };
    const QORIBmeCoreEntity_var owner = _owner;
    // The kept names are bypassed when the caller's map already holds entries, which a copy would
    // overwrite, and when the owner is no core entity and so offers no counter.
    if (!entities.empty() || !owner) return resolve();

    // Any change to a text, a name, a declaration or the tree moves the counter of some workspace, and with it the
    // global one.
    const std::uint32_t counter = owner->GetGlobalCounterVersion();
    // Names kept for a node at counter 7 are copied while the counter reads 7; at 8, or for
    // another node, they are searched again.
    if (_resolved && _resolved->node == node && _resolved->stamp.Matches(counter)) {
        entities = _resolved->entities;
        return _resolved->result;
    }
    const HRESULT result = resolve();
    // Failures are not kept, but S_FALSE is: a name that was not found is not searched again until
    // something changes.
    if (FAILED(result)) return result;
    if (!_resolved) _resolved = std::make_unique<ResolvedNames>();
    *_resolved = {node, result, entities, {}};
    // Stamped with the counter read before the search, so a change made during it leaves the entry
    // outdated instead of seemingly current.
    _resolved->stamp.Set(counter);
    return result;
}

HRESULT QORBmeCoreExpressionAdapter::ResolveNames(const ZUVListValZUVUnicodeString& names,
                                                  QORBmeIdentifierMap& entities) const {
    if (names.empty()) return S_OK;
    QORIBmeCoreScoping_var scope;
    QOR_TRY(GetScope(scope));
    QOR_EXPECT(scope);
    for (const ZUVUnicodeString& name : names) {
        QORIBmDataEntity_var entity;
        QOR_TRY(scope->FindDataEntity(name, entity));
        // A name without an entity is no failure, only left out: with `a` found and `b` not, one
        // entry stands against two names and the result is not S_OK.
        if (entity) entities.Insert(name, entity.GetImpl());
    }
    return OkIf(entities.size() == names.size());
}

// Answers S_OK as soon as one entity has no known type, and S_FALSE when there is none, as with an
// empty map.
HRESULT QORBmeCoreExpressionAdapter::FindUntyped(const QORBmeIdentifierMap& entities) {
    for (const auto& [name, front] : entities) {
        auto* const entity = ZUVCast<QORIBmDataEntity>(front);
        QOR_EXPECT(entity);
        QORBmDataType type = QORBmDataType::Unknown;
        QOR_TRY(entity->GetDataType(type));
        if (type == QORBmDataType::Unknown) return S_OK;
    }
    return S_FALSE;
}

HRESULT QORBmeCoreExpressionAdapter::ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses,
                                                            bool untypedOnly) {
    QOR_EXPECT(node);
    QORBmeIdentifierMap entities;
    HRESULT result = ResolveIdentifiers(node, entities);
    QOR_TRY(result);
    // The untyped filter decides for the expression as a whole: if one entity is untyped, the
    // typed ones are listed with it. If none is, or a name was not found, `uses` stays as it was.
    if (result == S_OK && untypedOnly) result = FindUntyped(entities);
    if (result == S_OK) node->FillMapFromVARToNODES(entities, uses);
    return result;
}

// The counted pointer held by the action keeps the expression alive for as long as it may be
// replayed.
void QORBmeCoreExpressionAdapter::InvalidateWithUndo() {
    // One pointer in each of these mementos, of which every write of an expression leaves one.
    DoNowAndOnReplay(_owner, "QORBmeCoreExpressionAdapterMementoFactory",
                     [expression = ZUVCountedPtr<QORIBmeCoreExpression>(this)] { expression->Invalidate(); });
}

HRESULT QORBmeCoreExpressionAdapter::DeclareIdentifiers(QORBmeAstNode* node,
                                                        QORBmeExpressionSemanticParameters& params) {
    QORBmeIdentifierMap entities;
    // S_FALSE passes here, so the names that were found are declared and an unknown one is left
    // for Validate to meet.
    QOR_TRY(ResolveIdentifiers(node, entities));
    QOR_TRY(params.DeclareSolvedIdentifiers(entities));
    return S_OK;
}

HRESULT QORBmeCoreExpressionAdapter::Validate(const QORBmeAstNode& node,
                                              const QORBmeExpressionSemanticParameters& params, Severity* severity,
                                              ZUVUnicodeString* message) {
    unsigned type = 0;
    QORBmeExpressionParsingError_var error;
    // Only E_FAIL counts as a refusal by the language, and it has to bring the error that is
    // reported.
    if (node.ValidateSemantic(params, type, nullptr, error) != E_FAIL) return S_FALSE;
    QOR_EXPECT(error);
    return ReportLanguageError(*error, severity, message);
}

HRESULT QORBmeCoreExpressionAdapter::ReportLanguageError(const QORBmeExpressionParsingError& error, Severity* severity,
                                                         ZUVUnicodeString* message) {
    return ReportProblem(Severity::Error, severity, message, [&] { return error.BuildNLSMessage(); });
}
