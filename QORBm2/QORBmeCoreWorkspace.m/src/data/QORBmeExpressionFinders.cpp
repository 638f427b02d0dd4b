/*
 * Finds the expressions that use a given data entity, one visited feature at a time. Visit looks
 * through the feature's external actions and then its own expressions; each one that refers to the
 * target goes to OnUse, whose answer decides whether the same holder is searched further.
 */
#include "data/QORBmeExpressionFinders.h"

#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/instruction/QORIBmeCoreActionSet.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/support/QORBmActivation.h"
#include "shared/QORBmeFrontAndCore.h"

TreeWalk QORBmeExpressionFinder::Visit(const ZUVBaseUnknown_var& feature) {
    // A failure here ends the whole walk, whereas an OnUse that returns false ends the search of
    // one holder.
    if (FAILED(ExamineExternalActions(feature))) return TreeWalk::Stop;
    if (const QORIBmeCoreExpressions_var own = feature) Examine(feature, own);
    return TreeWalk::Continue;
}

HRESULT QORBmeExpressionFinder::ExamineExternalActions(const ZUVBaseUnknown_var& feature) {
    const QORIBmeCoreEntity_var entity = feature;
    if (!entity || !QORBmeActivation5::IsExternalActionsSupported()) return S_OK;

    QORIBmeCoreActionSet_var actions;
    QOR_TRY(entity->GetExternalActionSet(actions));
    const int count = actions ? actions->GetSize() : 0;
    for (int index = 1; index <= count; ++index) {
        const QORIBmeCoreExpressions_var action = actions->GetAction(index);
        QOR_EXPECT(action);
        Examine(feature, action);
    }
    return S_OK;
}

void QORBmeExpressionFinder::Examine(const ZUVBaseUnknown_var& feature, const QORIBmeCoreExpressions_var& holder) {
    const int count = holder->GetExpressionCount();
    for (int index = 1; index <= count; ++index) {
        QORIBmeCoreExpression_var expression;
        if (FAILED(holder->GetExpression(index, expression)) || !expression) continue;
        if (RefersToTarget(expression) && !OnUse(feature, expression)) return;
    }
}

bool QORBmeExpressionFinder::RefersToTarget(const QORIBmeCoreExpression_var& expression) const {
    QORBmeAstNode* const root = expression->GetParsingResult();
    QORBmeIdentifierMap entities;
    if (!root || FAILED(expression->ResolveIdentifiers(root, entities))) return false;
    ZUVBaseUnknown* const* const front = entities.Find(_name);
    // The same name can stand for another entity, so the resolved entity is compared too. An
    // expression that does not parse or resolve counts as no use.
    return front && CoreOf(*front) == _target.GetImpl();
}

bool QORBmeReferencingEntitiesFinder::OnUse(const ZUVBaseUnknown_var& feature, const QORIBmeCoreExpression_var&) {
    const ZUVBaseUnknown_var front = FrontOf(feature);
    // A feature can get here several times, through its actions and its own expressions, so it is
    // added once.
    if (front && _entities.Locate(front) == 0) _entities.Append(front);
    // One use is enough to list the feature, so the rest of this holder is skipped.
    return false;
}
