/*
 * Stores the condition and the type of a loop. The condition is kept as text and offered as one
 * expression, which has to be invalidated whenever the text changes. The loop type is an attribute
 * of its own and leaves the expression alone.
 */
#include "core/instruction/QORIBmeCoreLoop.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/control/QORBmeCoreBooleanExpression.h"
#include "shared/QORBmeStoredEnumeration.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// Repeats its own list of instructions while a condition holds.
class QOREBmeCoreLoop final : public InstructionWithOneExpression, public virtual QORIBmeCoreLoop {
public:
    using InstructionWithOneExpression::GetExpression;

    HRESULT GetCondition(ZUVUnicodeString& text) override { return Attributes().GetText(Key::LoopCondition, text); }

    HRESULT SetCondition(const ZUVUnicodeString& text) override {
        // The text goes first, so a failed write leaves the expression valid for the old text.
        QOR_TRY(Attributes().SetText(Key::LoopCondition, text));
        return _condition.InvalidateWithUndo();
    }

    HRESULT GetLoopType(QORBmLoopType& type) override {
        // DoWhile is what the caller gets if the read leaves the type alone.
        type = QORBmLoopType::DoWhile;
        return kStoredLoopTypes.Read(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::LoopLoopType, type);
    }

    HRESULT SetLoopType(QORBmLoopType type) override {
        // Uses the same table and access mode as GetLoopType, so that a written type can be read
        // back.
        return kStoredLoopTypes.Write(Attributes(QORBmeAttributes::kAggrAttrAccess), Key::LoopLoopType, type);
    }

    // Declaring this overload hides the others of the base class, which is why the
    // using-declaration above brings them back.
    HRESULT GetExpression(QORIBmeCoreExpression_var& expression) override { return _condition.Get(expression); }

    bool IsChildCheckSkipped() override { return false; }

private:
    ExpressionSlot<QORBmeCoreBooleanExpression, Key::LoopCondition> _condition{*this};
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreLoop, "QORBmeCoreLoop", BOA(QORIBmeCoreLoop), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreExpressions));
