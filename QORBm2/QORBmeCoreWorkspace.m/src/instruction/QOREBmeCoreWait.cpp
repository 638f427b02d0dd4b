/*
 * Stores the condition and the optional time-out of a wait as attributes, and offers each also as
 * a typed expression. Each text has a slot that holds its expression, and changing the text has to
 * invalidate that slot. SetCondition does so itself, while the time-out methods hand their slot to
 * a QORBmeTimeValue.
 */
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/component/ZUVRegistration.h"
#include "language/QORBmeExpressionType.h"
#include "shared/expression/QORBmeCoreExpression.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeTimeValue.h"

namespace {

// The expression reads and writes its text through the accessors of the wait, so there is no
// second copy to keep in step. A condition is required, hence a message for an undefined one.
constexpr QORBmeFakeAssignment kWaitCondition{
    .text = kOwnerText<&QORIBmeCoreWait::GetCondition, &QORIBmeCoreWait::SetCondition>,
    .variable = "_Condition",
    .type = ExpressionType::kBoolean,
    .undefinedKey = "BMError_UndefinedWaitConditionExpression",
};

// A time-out may be missing, so it has no message for that; it has one for a negative literal
// instead.
constexpr QORBmeFakeAssignment kWaitTimeOut{
    .text = kOwnerText<&QORIBmeCoreWait::GetTimeOutText, &QORIBmeCoreWait::SetTimeOutText>,
    .variable = "_TimeOut",
    .type = ExpressionType::kDouble,
    .literalKey = "BMError_WaitTimeOutWithNegativeLiteralValue",
};

using QORBmeCoreWaitConditionExpression = FakeAssignmentExpression<kWaitCondition>;
using QORBmeCoreWaitTimeOutExpression = FakeAssignmentExpression<kWaitTimeOut>;

/// Holds its sequence until a condition is true, or until an optional time-out.
class QOREBmeCoreWait final : public InstructionWithExpressions, public virtual QORIBmeCoreWait {
public:
    HRESULT GetCondition(ZUVUnicodeString& text) override { return Attributes().GetText(Key::WaitCondition, text); }

    HRESULT SetCondition(const ZUVUnicodeString& text) override {
        QOR_TRY(Attributes().SetText(Key::WaitCondition, text));
        // Comes after the text is stored, so that an expression fetched next is made from the new
        // text.
        return _condition.InvalidateWithUndo();
    }

    HRESULT GetTimeOutText(ZUVUnicodeString& text) override { return TimeOut().GetText(text); }

    HRESULT GetTimeOut(double& seconds) override {
        // Preset so that the caller sees -1 when no number is written.
        seconds = -1.0;
        return TimeOut().GetNumber(seconds);
    }

    HRESULT SetTimeOutText(const ZUVUnicodeString& text) override { return TimeOut().SetText(text); }
    HRESULT SetTimeOut(double seconds) override { return TimeOut().SetNumber(seconds); }
    HRESULT ResetTimeOut() override { return TimeOut().Reset(); }

    HRESULT GetConditionExpression(QORIBmeCoreExpression_var& expression) override {
        return _condition.Get(expression);
    }
    HRESULT GetTimeOutExpression(QORIBmeCoreExpression_var& expression) override { return _timeOut.Get(expression); }

private:
    // Made anew for each call and holds only access to the attributes, both keys and the slot.
    QORBmeTimeValue TimeOut() { return {Attributes(), Key::WaitTimeOut, Key::WaitTimeOut2, _timeOut}; }

    ExpressionSlot<QORBmeCoreWaitConditionExpression> _condition{*this};
    ExpressionSlot<QORBmeCoreWaitTimeOutExpression> _timeOut{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreWaitConditionExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCoreWaitTimeOutExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreWait, "QORBmeCoreWait", BOA(QORIBmeCoreWait), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreExpressions));
