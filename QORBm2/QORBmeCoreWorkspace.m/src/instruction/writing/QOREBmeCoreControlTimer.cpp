/*
 * Implements the instruction that starts, stops or resets a timer. The control type is a stored
 * integer, and the timer is either a text or a link to its feature. Every write of the timer
 * stores one form, clears the other and then invalidates the expression, in that order. The
 * expression shows the timer as its variable part and reads and writes it through the instruction,
 * so both forms look the same to it.
 */
#include <array>

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "core/instruction/QORIBmeCoreControlTimer.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/writing/QORBmeWrittenVariable.h"
#include "interfaces/data/QORIBmTimer.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeNamingServices.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/expression/QORBmeCoreCompositeExpression.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// The message keys of the control types, at the index of the stored value.
constexpr std::array kControlWords{"Start", "Stop", "Reset"};

// Must hold before a stored value is used as an index into the words: 0, 1 and 2 pass, -1 and 3 do
// not.
bool IsControlType(int value) { return value >= 0 && value < std::ssize(kControlWords); }

/// The control of a timer: a variable part without a value part.
class QORBmeCoreControlTimerExpression final : public QORBmeCoreCompositeExpressionAdapterForAssignment {
public:
    using QORBmeCoreCompositeExpressionAdapterForAssignment::QORBmeCoreCompositeExpressionAdapterForAssignment;

private:
    HRESULT GetText(ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreControlTimer::GetTimer, text);
    }
    HRESULT SetText(const ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &QORIBmeCoreControlTimer::SetTimer, text);
    }
    // A timer control has no right-hand side. Reading leaves the caller's text as it came, writing
    // drops the text, and both count as a success.
    HRESULT GetValueText(ZUVUnicodeString&) override { return S_OK; }
    HRESULT SetValueText(const ZUVUnicodeString&) override { return S_OK; }

    // The timer node alone is bound, as a control of type double, since there is no value to bind
    // it with. Without a variable part the error is reported here and no node is returned.
    QORBmeAstNode* BindParts(Severity* severity, ZUVUnicodeString* message) override {
        QORBmeAstNode* const timer = GetVariablePart();
        if (!timer) {
            ReportError(severity, message, "BMError_UndefinedTimerExpression");
            return nullptr;
        }
        return TypedNode().Bind(severity, message, [&](auto& error) {
            return timer->BindControlTransientNodeOrSemanticError(ExpressionType::kDouble, error);
        });
    }

    // The verdict is in the refusal, which is null for a timer; the result is S_OK either way.
    HRESULT RefuseTarget(const QORIBmDataEntity_var& target, const char*& refusal) const override {
        refusal = target->IsAKindOf(BmeKey::KEYS.QORBmeTimer) ? nullptr : "BMError_ControlledEntityIncompatibleType";
        return S_OK;
    }
};

/// Starts, stops or resets a timer. That is stored as expression text or, while arrays in full scope are switched off,
/// in the older form of a reference to its feature; never as both.
class QOREBmeCoreControlTimer final : public InstructionWithExpressions,
                                      public virtual QORIBmeCoreControlTimer,
                                      public virtual QORIBmeCoreCCPConsistency {
public:
    using InstructionWithExpressions::GetExpression;

    // Always gives a text, even for an incomplete instruction. A stored 1 with a timer T gives the
    // message for Stop and then " : T"; without a timer the end is " : ?". A stored value out of
    // range leaves the word empty.
    HRESULT GetDisplayText(ZUVUnicodeString& text) override {
        const int type = Attributes().Integer(Key::ControlTimerControlTimerType);
        text =
            IsControlType(type) ? ZUVMsgCatalog::BuildMessageOrKey("QORBm2", kControlWords[type]) : ZUVUnicodeString();
        ZUVUnicodeString timer;
        text += GetTimer(timer) == S_OK ? " : " + timer : " : ?";
        return S_OK;
    }

    HRESULT GetControlType(QORBmControlTimerType& type) override {
        const int stored = Attributes().Integer(Key::ControlTimerControlTimerType);
        // On a value out of range the caller's type is left untouched.
        if (!IsControlType(stored)) return E_FAIL;
        type = static_cast<QORBmControlTimerType>(stored);
        return S_OK;
    }

    // The expression is not invalidated, because its text is the timer alone and its binding does
    // not depend on the control type.
    HRESULT SetControlType(QORBmControlTimerType type) override {
        if (!IsControlType(static_cast<int>(type))) return E_FAIL;
        QOR_REPORT(Attributes().SetInteger(Key::ControlTimerControlTimerType, static_cast<int>(type)));
        return S_OK;
    }

    HRESULT GetTimer(ZUVUnicodeString& text) override {
        const HRESULT stored = Attributes().GetText(Key::ControlTimerVariable, text);
        const ZUVISpecObject_var linked = Attributes().Feature(Key::ControlTimerTimer);
        // The text form wins: the link is followed only if no text attribute is there. With
        // neither, the result of reading the text is passed on.
        if (Attributes().Has(Key::ControlTimerVariable) || !linked) return stored;

        const QORIBmeCoreDataEntity_var timer = linked;
        QOR_EXPECT(timer);
        // The linked timer is asked at each read, so the text follows its present name and not a
        // stored copy.
        QOR_TRY(timer->GetExpressionName(text));
        return OkIf(!text.empty());
    }

    HRESULT SetTimer(const ZUVUnicodeString& text) override {
        // The text form takes any text as it is. The link form needs a timer that can be found
        // now, since it stores a reference: a text that is not one name, or the name of another
        // kind of entity, gives E_INVALIDARG before anything is written.
        if (QORBmActivation::IsArrayVarOrFullScopeActivated()) return StoreText(text);

        ZUVUnicodeString name;
        if (!QORBmeNamingServices::ParseExpressionName(text, name)) return E_INVALIDARG;
        QORIBmDataEntity_var timer;
        QOR_TRY(QORIBmeCoreInstruction_var(this)->FindDataEntity(name, timer));
        if (!QORIBmTimer_var(timer)) return E_INVALIDARG;
        QOR_TRY(Attributes().SetFeature(Key::ControlTimerTimer, CoreOf(timer)));
        return Replaced(Key::ControlTimerVariable);
    }

    HRESULT GetExpression(QORIBmeCoreExpression_var& expression) override { return _timer.Get(expression); }
    HRESULT GetTimerName(ZUVUnicodeString& name) override { return GetWrittenName(_timer, name); }

    HRESULT GetTimerEntity(QORIBmTimer_var& timer) override {
        // The caller's handle is copied in, so FindWrittenEntity refuses one that does not come
        // empty. The conversion back gives an empty handle for an entity that is no timer, and
        // then the answer is S_FALSE.
        QORIBmDataEntity_var entity = timer;
        RETURN_IF_FAILED(FindWrittenEntity(this, _timer, entity));
        timer = entity;
        return OkIf(timer != nullptr);
    }

    HRESULT SetTimerEntity(const QORIBmDataEntity_var& timer) override {
        QOR_EXPECT(timer);
        if (QORBmActivation::IsArrayVarOrFullScopeActivated()) {
            ZUVUnicodeString text;
            // The name as an expression writes it, because this form is read back as expression
            // text.
            QOR_TRY(timer->GetExpressionName(text));
            return StoreText(text);
        }
        const ZUVISpecObject_var feature = LiveCoreOf(timer);
        QOR_EXPECT(feature);
        QOR_REPORT(Attributes().SetFeature(Key::ControlTimerTimer, feature));
        return Replaced(Key::ControlTimerVariable);
    }

    HRESULT RestoreCCPConsistency() override {
        // Only the link can lead into another document; a timer stored as text stays as it is.
        Attributes().CutInterDocLink(Key::ControlTimerTimer);
        return S_OK;
    }

private:
    HRESULT StoreText(const ZUVUnicodeString& text) {
        QOR_TRY(Attributes().SetText(Key::ControlTimerVariable, text));
        return Replaced(Key::ControlTimerTimer);
    }

    /// Ends the writing of one form.
    HRESULT Replaced(ZUVSpecAttrKeyDescriptor& otherForm) {
        // Clearing is more than tidiness: GetTimer prefers the text, so an old text left behind
        // would hide a newly written link. The expression is invalidated last, when the attributes
        // are settled.
        QOR_TRY(Attributes().Unset(otherForm));
        return _timer.InvalidateWithUndo();
    }

    ExpressionSlot<QORBmeCoreControlTimerExpression> _timer{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreControlTimerExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreControlTimer, "QORBmeCoreControlTimer", BOA(QORIBmeCoreControlTimer),
              TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreExpressions),
              TIE(QORIBmeCoreErrors));
