/*
 * Gives an if-then-else its condition and its two branches. The condition is stored as text, and
 * an expression kept in a slot is made from it, so a change of the text has to invalidate that
 * expression. The branches are two separate attributes, which the getters hand out as front
 * objects and the walks receive as core features.
 */
#include "core/instruction/QORIBmeCoreCondition.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/control/QORBmeCoreBooleanExpression.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeInstructionWalks.h"

namespace {

/// If-then-else.
class QOREBmeCoreCondition final : public InstructionWithOneExpression,
                                   public BranchingInstruction<QORIBmeCoreCondition> {
public:
    using InstructionWithOneExpression::GetExpression;

    HRESULT GetCondition(ZUVUnicodeString& text) override {
        return Attributes().GetText(Key::ConditionCondition, text);
    }

    HRESULT SetCondition(const ZUVUnicodeString& text) override {
        // The text is stored first. If that fails, the method returns before the invalidation, and
        // the kept expression still fits the old text.
        QOR_TRY(Attributes().SetText(Key::ConditionCondition, text));
        return _condition.InvalidateWithUndo();
    }

    HRESULT GetThenSequence(QORIBmSequence_var& sequence) override {
        return GetBranch(Key::ConditionThenSequence, sequence);
    }
    HRESULT GetElseSequence(QORIBmSequence_var& sequence) override {
        return GetBranch(Key::ConditionElseSequence, sequence);
    }
    HRESULT GetExpression(QORIBmeCoreExpression_var& expression) override { return _condition.Get(expression); }

    bool IsChildCheckSkipped() override { return false; }

    // Lists the then branch before the else branch. A branch that is not there is left out and is
    // no failure: with only a then branch the list gains one entry.
    HRESULT ListEntries(std::vector<ZUVBaseUnknown_var>& entries) override {
        const std::pair<ZUVSpecAttrKeyDescriptor*, const char*> branches[] = {{&Key::ConditionThenSequence, "Thenkey"},
                                                                              {&Key::ConditionElseSequence, "Elsekey"}};
        for (const auto& [key, missing] : branches) {
            if (const ZUVISpecObject_var branch = Attributes().NamingMissingKey(missing).Feature(*key))
                entries.push_back(branch);
        }
        return S_OK;
    }

private:
    // The two branches differ only in their key, so both getters share this path from the core
    // feature to its front object.
    HRESULT GetBranch(ZUVSpecAttrKeyDescriptor& key, QORIBmSequence_var& sequence) const {
        return HandOut(sequence, FrontOf(Attributes().Feature(key)));
    }

    // The slot's type makes the text a condition that must be given, so an empty one is an error.
    ExpressionSlot<QORBmeCoreBooleanExpression, Key::ConditionCondition> _condition{*this};
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreCondition, "QORBmeCoreCondition", BOA(QORIBmeCoreCondition), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreTypingConstraints), TIE(QORIBmeCoreInstructionNavigate),
              TIE(QORIBmeCoreInstructionVisitor));
