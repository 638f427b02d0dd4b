/*
 * Gives a component a table of expression slots and makes each expression when it is first asked
 * for. A slot enters itself in the table as it is constructed, and the owner then uses the table
 * to look up, check and release the expressions.
 */
#include "shared/expression/QORBmeExpressionOwner.h"

#include <span>

#include "diagnostics/QORBmFailure.h"

HRESULT ExpressionOwner::GetExpression(int index, QORIBmeCoreExpression_var& expression) {
    expression = nullptr;
    // Positions count from 1: with two slots, 1 and 2 reach _slots[0] and _slots[1], while 0 and 3
    // give E_FAIL and a null handle.
    return index >= 1 && index <= _slotCount ? _slots[index - 1]->Get(expression) : E_FAIL;
}

HRESULT ExpressionOwner::CheckExpressions(Severity* severity, ZUVUnicodeString* message) {
    for (ExpressionSlotBase* slot : std::span(_slots).first(_slotCount))
        QOR_CHECK(slot->CheckTyping(severity, message));
    return S_FALSE;
}

HRESULT ExpressionOwner::ChangeComponentState(ComponentState from, ComponentState to) {
    // An expression holds its owner, so the component would never go otherwise.
    if (to == ComponentState::Deleted) {
        for (ExpressionSlotBase* slot : std::span(_slots).first(_slotCount)) slot->_expression = nullptr;
    }
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

ExpressionSlotBase::ExpressionSlotBase(ExpressionOwner& owner, Factory make) : _owner(owner), _make(make) {
    // The order of construction fixes the position that GetExpression takes. A slot too many makes
    // at throw.
    owner._slots.at(owner._slotCount++) = this;
}

QORIBmeCoreExpression_var ExpressionSlotBase::Object() {
    if (_expression) return _expression.Get();
    QORIBmeCoreExpression_var made = _make(&_owner);
    // A deleted owner has already cleared its slots. Keeping a new expression now would close the
    // reference cycle again, so the caller gets one that nobody else holds.
    if (_owner.GetComponentState() != ComponentState::Deleted) _expression = made.Get();
    return made;
}

QORBmeHeldNode<> ExpressionSlotBase::Hold(QORBmeAstNode* (QORIBmeCoreExpression::*part)()) {
    QORIBmeCoreExpression_var expression = Object();
    QORBmeAstNode* const node = (expression.Get()->*part)();
    // The node is returned together with its expression, which may be held nowhere else.
    return {std::move(expression), node};
}

HRESULT ExpressionSlotBase::Get(QORIBmeCoreExpression_var& expression) {
    expression = Object();
    return S_OK;
}

HRESULT ExpressionSlotBase::InvalidateWithUndo() {
    Object()->InvalidateWithUndo();
    return S_OK;
}
