#pragma once

#include <array>

#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"

class ExpressionSlotBase;

/// An extension with a fixed number of expression objects. Each is a member `ExpressionSlot`, and their order is that
/// of their indexes. All are typing constraints, and all are dropped when the component is deleted.
class ExpressionOwner : public virtual QORIBmeCoreExpressions, public virtual QORIBmeCoreTypingConstraints {
public:
    int GetExpressionCount() override { return _slotCount; }
    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override;

    bool IsTypingConstrained() override { return true; }
    int GetTypingConstraintCount() override { return GetExpressionCount(); }
    HRESULT GetTypingConstraint(int index, QORIBmeCoreExpression_var& expression) override {
        return GetExpression(index, expression);
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

protected:
    /// The first problem of the expressions, in their order.
    HRESULT CheckExpressions(Severity* severity, ZUVUnicodeString* message);

private:
    friend ExpressionSlotBase;

    std::array<ExpressionSlotBase*, 3> _slots{};
    int _slotCount = 0;
};

/// One expression object of an `ExpressionOwner`, made on first use. Once the owner is deleted, each request makes one
/// that nothing keeps, so the slot hands out no node but with its expression.
class ExpressionSlotBase {
public:
    ExpressionSlotBase(const ExpressionSlotBase&) = delete;
    ExpressionSlotBase& operator=(const ExpressionSlotBase&) = delete;

    /// For a getter of the owner's interface; S_OK.
    HRESULT Get(QORIBmeCoreExpression_var& expression);
    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) {
        return Object()->CheckTyping(severity, message);
    }
    QORBmeHeldNode<> ParsingResult() { return Hold(&QORIBmeCoreExpression::GetParsingResult); }
    QORBmeHeldNode<> VariablePart() { return Hold(&QORIBmeCoreExpression::GetVariablePart); }
    /// For the end of a setter; S_OK.
    HRESULT InvalidateWithUndo();

protected:
    using Factory = QORIBmeCoreExpression_var (*)(const ZUVBaseUnknown_var& owner);

    ExpressionSlotBase(ExpressionOwner& owner, Factory make);

private:
    friend ExpressionOwner;

    QORIBmeCoreExpression_var Object();
    QORBmeHeldNode<> Hold(QORBmeAstNode* (QORIBmeCoreExpression::*part)());

    ExpressionOwner& _owner;
    Factory _make;
    ZUVCountedPtr<QORIBmeCoreExpression> _expression;
};

/// The slot of an `Expression`, which is constructed from its owner and, if given, constants such as an attribute key:
///
///     ExpressionSlot<QORBmeCoreWaitConditionExpression> _condition{*this};
///     ExpressionSlot<QORBmeCoreBooleanExpression, Key::LoopCondition> _condition{*this};
template <class Expression, auto&... Constants>
class ExpressionSlot : public ExpressionSlotBase {
public:
    explicit ExpressionSlot(ExpressionOwner& owner) : ExpressionSlotBase(owner, Make) {}

private:
    static QORIBmeCoreExpression_var Make(const ZUVBaseUnknown_var& owner) {
        return ZUVMake<Expression>(owner, Constants...);
    }
};
