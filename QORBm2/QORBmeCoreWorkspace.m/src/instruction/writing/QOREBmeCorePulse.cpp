/*
 * Implements the instruction that gives an output a value, or inverts it, after a delay and for a
 * duration. It owns three expressions: one for the variable and its value, and one each for the
 * delay and the duration, which are treated as assignments to made-up variables. All three read
 * and write their texts through the instruction. The inversion flag decides whether the value
 * counts: while it is set, the value can't be read and the variable is bound as a Boolean. A
 * missing delay reads as zero, a missing duration as endless.
 */
#include "core/instruction/QORIBmeCorePulse.h"
#include "host/base/ZUVMsgCatalog.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/writing/QORBmeWrittenVariable.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "language/QORBmeExpressionType.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/expression/QORBmeCoreCompositeExpression.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeTimeValue.h"

namespace {

// Leaves refusesZero at its default, unlike the duration: a delay of 0 is the normal case, and the
// value ResetDelay writes.
constexpr QORBmeFakeAssignment kPulseDelay{
    .text = kOwnerText<&QORIBmeCorePulse::GetDelayText, &QORIBmeCorePulse::SetDelay>,
    .variable = "_Delay",
    .type = ExpressionType::kDouble,
    .literalKey = "BMError_PulseDelayLowerThanZero",
};

// Zero is refused here. A pulse without end is told by having no duration at all, not by a special
// number.
constexpr QORBmeFakeAssignment kPulseDuration{
    .text = kOwnerText<&QORIBmeCorePulse::GetDurationText, &QORIBmeCorePulse::SetDuration>,
    .variable = "_Duration",
    .type = ExpressionType::kDouble,
    .literalKey = "BMError_PulseDurationLowerOrEqualToZero",
    .refusesZero = true,
};

using QORBmeCorePulseDelayExpression = FakeAssignmentExpression<kPulseDelay>;
using QORBmeCorePulseDurationExpression = FakeAssignmentExpression<kPulseDuration>;

/// The assignment of a scalar to an output, or the inversion of a Boolean one.
class QORBmeCorePulseExpression final : public QORBmeCoreCompositeExpressionAdapterForAssignment {
public:
    using QORBmeCoreCompositeExpressionAdapterForAssignment::QORBmeCoreCompositeExpressionAdapterForAssignment;

private:
    using Pulse = QORIBmeCorePulse;

    bool IsInverted() const { return QORIBmeCorePulse_var(Owner())->IsInverted(); }

    HRESULT GetText(ZUVUnicodeString& text) override { return CallOwner(Owner(), &Pulse::GetVariableText, text); }
    HRESULT SetText(const ZUVUnicodeString& text) override { return CallOwner(Owner(), &Pulse::SetVariable, text); }
    HRESULT GetValueText(ZUVUnicodeString& text) override {
        // Asking the instruction would give E_ACCESSDENIED while it is inverted. A success with
        // the text untouched stands for the missing value part instead.
        return IsInverted() ? S_OK : CallOwner(Owner(), &Pulse::GetValue, text);
    }

    HRESULT SetValueText(const ZUVUnicodeString& text) override {
        // An inverted pulse has no value part to write to, so the call fails and nothing is
        // stored.
        QOR_EXPECT(!IsInverted());
        return CallOwner(Owner(), &Pulse::SetValue, text);
    }

    QORBmeAstNode* BindParts(Severity* severity, ZUVUnicodeString* message) override {
        QORBmeAstNode* const variable = GetVariablePart();
        // A pulse without a variable part takes this way even when inverted, as there is no node
        // to invert. A plain pulse accepts any scalar, an inversion only a Boolean.
        if (!variable || !IsInverted()) return BindAssignment(ExpressionType::kAnyScalar, severity, message);
        return TypedNode().Bind(severity, message, [&](auto& error) {
            return variable->BindInvertAssignmentTransientNodeOrSemanticError(ExpressionType::kBoolean, error);
        });
    }

    HRESULT RefuseTarget(const QORIBmDataEntity_var& target, const char*& refusal) const override {
        const BmeKey& types = BmeKey::KEYS;
        // These two kinds can be pulsed, provided they are outputs. Any other IO gets a message of
        // its own, and everything else the general one.
        if (target->IsAKindOf(types.QORBmeExternalIO) || target->IsAKindOf(types.QORBmeGroupIO)) {
            return RefuseUnlessOutput(target, "BMError_PulsedEntityIncompatibleDirection", refusal);
        }
        refusal = target->IsAKindOf(types.QORBmeIO) ? "BMError_PulsedEntityIncompatibleTypeNotProcedureIO"
                                                    : "BMError_PulsedEntityIncompatibleType";
        return S_OK;
    }
};

/// Gives an output a value, or inverts it, after a delay and for a duration.
class QOREBmeCorePulse final : public InstructionWithExpressions, public virtual QORIBmeCorePulse {
public:
    HRESULT GetVariableName(ZUVUnicodeString& name) override { return GetWrittenName(_pulse, name); }

    HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) override {
        // The entity must also answer to QORIBmeEntity; an empty handle fails here too.
        QOR_EXPECT(QORIBmeEntity_var(entity));
        return Variable().SetEntity(entity);
    }

    HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) override { return FindWrittenEntity(this, _pulse, entity); }
    HRESULT SetVariable(const ZUVUnicodeString& text) override { return Variable().SetText(text); }
    HRESULT GetVariableText(ZUVUnicodeString& text) override { return Variable().GetText(text); }

    HRESULT SetValue(const ZUVUnicodeString& text) override {
        // New values go to PulseValue2 only. GetValue falls back on PulseValue when the other is
        // missing, so the old attribute is cleared to leave a single source.
        QOR_TRY(Attributes().Unset(Key::PulseValue));
        QOR_TRY(Attributes().SetText(Key::PulseValue2, text));
        return _pulse.InvalidateWithUndo();
    }

    HRESULT GetValue(ZUVUnicodeString& text) override {
        text.clear();
        // GetDisplayText relies on this very code to tell an inversion from an empty value. The
        // text has been cleared by then, so no old content stays with the caller.
        if (IsInverted()) return E_ACCESSDENIED;
        text = Attributes().Text(Attributes().Has(Key::PulseValue2) ? Key::PulseValue2 : Key::PulseValue);
        return S_OK;
    }

    // The stored value is not removed by an inversion, so it can be read again after ResetInvert.
    HRESULT SetInvert() override { return WriteInvert(true); }
    HRESULT ResetInvert() override { return WriteInvert(false); }
    bool IsInverted() override { return Attributes().Boolean(Key::PulseInvert); }

    // A pulse always has a delay: none reads as zero.

    HRESULT SetDelayValue(double seconds) override { return Delay().SetNumber(seconds); }
    HRESULT SetDelay(const ZUVUnicodeString& text) override {
        // An empty text is stored as the number 0 and not passed on as a text.
        return text.empty() ? ResetDelay() : Delay().SetText(text);
    }
    HRESULT ResetDelay() override { return SetDelayValue(0); }

    HRESULT GetDelay(double& seconds) override {
        // Zero is put in first and any success becomes S_OK, so a caller cannot tell a missing
        // delay from a delay of 0. GetDuration, in contrast, passes on the result it gets.
        seconds = 0;
        RETURN_IF_FAILED(Delay().GetNumber(seconds));
        return S_OK;
    }

    HRESULT GetDelayText(ZUVUnicodeString& text) override {
        RETURN_IF_FAILED(Delay().GetText(text));
        if (text.empty()) text = "0";
        return S_OK;
    }

    // Without a duration it lasts for ever.

    HRESULT SetDurationValue(double seconds) override { return Duration().SetNumber(seconds); }
    HRESULT SetDuration(const ZUVUnicodeString& text) override { return Duration().SetText(text); }
    HRESULT ResetDuration() override { return Duration().Reset(); }
    bool IsDurationInfinite() override { return !Duration().IsSet(); }

    HRESULT GetDuration(double& seconds) override {
        // Put in before the lookup, so that a lookup that writes nothing leaves a number that no
        // valid duration has.
        seconds = -1.0;
        return Duration().GetNumber(seconds);
    }

    HRESULT GetDurationText(ZUVUnicodeString& text) override { return Duration().GetText(text); }

    // For a variable Out with the value 1, no delay and a duration of 2, the text reads "Out := 1
    // (Delay= 0 s, Duration= 2 s)", with the words taken from the message catalog. An inverted
    // pulse shows {Invert} as its value, and one without a duration shows Inf with no unit.
    // Without a variable only the word for a pulse is left.
    HRESULT GetDisplayText(ZUVUnicodeString& text) override {
        const auto word = [](std::string_view key) { return ZUVMsgCatalog::BuildMessageOrKey("QORBm2", key); };
        if (GetVariableText(text) != S_OK) {
            text = word("Pulse");
            return S_OK;
        }
        ZUVUnicodeString value, delay, duration;
        if (GetValue(value) == E_ACCESSDENIED) value = "{" + word("Invert") + "}";
        GetDelayText(delay);
        duration = GetDurationText(duration) == S_OK ? duration + " s" : word("Inf");
        text +=
            " := " + value + " (" + word("Delay") + "= " + delay + " s, " + word("Duration") + "= " + duration + ")";
        return S_OK;
    }

    HRESULT GetPulseExpression(QORIBmeCoreExpression_var& expression) override { return _pulse.Get(expression); }
    HRESULT GetDelayExpressionObject(QORIBmeCoreExpression_var& expression) override { return _delay.Get(expression); }
    HRESULT GetDurationExpressionObject(QORIBmeCoreExpression_var& expression) override {
        return _duration.Get(expression);
    }

private:
    // The order decides which problem is told first: that of the assignment, then the delay, then
    // the duration.
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        QOR_CHECK(_pulse.CheckTyping(severity, message));
        QOR_CHECK(_delay.CheckTyping(severity, message));
        return _duration.CheckTyping(severity, message);
    }

    HRESULT WriteInvert(bool invert) {
        QOR_TRY(Attributes().SetBoolean(Key::PulseInvert, invert));
        // Needed although no text has changed: the value part and the way the variable is bound
        // both depend on the flag.
        return _pulse.InvalidateWithUndo();
    }

    // The text key goes first and the key of the older bare name second.
    QORBmeWrittenVariable Variable() { return {Attributes(), Key::PulseVariable, Key::PulseDataEntityName, _pulse}; }
    QORBmeTimeValue Delay() { return {Attributes(), Key::PulseDelay, Key::PulseDelay2, _delay}; }
    QORBmeTimeValue Duration() { return {Attributes(), Key::PulseDuration, Key::PulseDuration2, _duration}; }

    ExpressionSlot<QORBmeCorePulseDelayExpression> _delay{*this};
    ExpressionSlot<QORBmeCorePulseDurationExpression> _duration{*this};
    ExpressionSlot<QORBmeCorePulseExpression> _pulse{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCorePulseDelayExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCorePulseDurationExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCorePulseExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCorePulse, "QORBmeCorePulse", BOA(QORIBmeCorePulse), TIE(QORIBmeCoreTypingConstraints),
              TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreErrors));
