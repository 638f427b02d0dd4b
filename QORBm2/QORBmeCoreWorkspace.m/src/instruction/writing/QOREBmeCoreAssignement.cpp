/*
 * Implements the instruction that gives a variable the value of an expression. The variable is
 * handled by QORBmeWrittenVariable, while the value is a text attribute of its own. One composite
 * expression covers both sides: it asks the instruction for each text and hands each change back
 * to it. Setting the variable or the value stores the text first and then invalidates that
 * expression.
 */
#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/writing/QORBmeWrittenVariable.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "shared/expression/QORBmeCoreCompositeExpression.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

// Its own text is the variable and its value text the right-hand side. Writes go to the setters of
// the instruction, so a change made through the expression is stored and invalidated like one made
// on the instruction itself.
class QORBmeCoreAssignNativeExpression final : public QORBmeCoreCompositeExpressionAdapterForAssignment {
public:
    using QORBmeCoreCompositeExpressionAdapterForAssignment::QORBmeCoreCompositeExpressionAdapterForAssignment;

private:
    using Assignment = QORIBmeCoreAssignement;

    HRESULT GetText(ZUVUnicodeString& text) override { return CallOwner(Owner(), &Assignment::GetVariableText, text); }
    HRESULT SetText(const ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &Assignment::SetVariable, text);
    }
    HRESULT GetValueText(ZUVUnicodeString& text) override { return CallOwner(Owner(), &Assignment::GetValue, text); }
    HRESULT SetValueText(const ZUVUnicodeString& text) override {
        return CallOwner(Owner(), &Assignment::SetValue, text);
    }
};

/// Gives a variable the value of an expression.
class QOREBmeCoreAssignement final : public InstructionWithOneExpression,
                                     public virtual QORIBmeCoreAssignement,
                                     public virtual QORIBmeCoreCCPConsistency {
public:
    using InstructionWithOneExpression::GetExpression;

    HRESULT GetVariableName(ZUVUnicodeString& name) override { return GetWrittenName(_assignment, name); }
    HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) override {
        return FindWrittenEntity(this, _assignment, entity);
    }
    HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) override {
        // An entity that cannot tell its name is refused, whichever form is written.
        QOR_EXPECT(entity);
        // Fetched for the check alone; SetEntity asks again for the spelling it stores.
        ZUVUnicodeString name;
        QOR_TRY(entity->GetName(name));
        return Variable().SetEntity(entity);
    }
    HRESULT GetVariableText(ZUVUnicodeString& text) override { return Variable().GetText(text); }
    HRESULT SetVariable(const ZUVUnicodeString& text) override { return Variable().SetText(text); }
    HRESULT GetValue(ZUVUnicodeString& text) override { return Attributes().GetText(Key::AssignementValue, text); }

    HRESULT SetValue(const ZUVUnicodeString& text) override {
        QOR_TRY(Attributes().SetText(Key::AssignementValue, text));
        return _assignment.InvalidateWithUndo();
    }

    HRESULT GetExpression(QORIBmeCoreExpression_var& expression) override { return _assignment.Get(expression); }

    HRESULT RestoreCCPConsistency() override {
        // The variable is kept as a text or a name, and cutting this link changes neither.
        Attributes().CutInterDocLink(Key::AssignementDataEntity);
        return S_OK;
    }

private:
    // The text key comes before the key of the older name; both have the same type, so the
    // compiler would not notice a swap. The result refers to the slot of this instruction and must
    // not outlive it.
    QORBmeWrittenVariable Variable() {
        return {Attributes(), Key::AssignementVariable, Key::AssignementDataEntityName, _assignment};
    }

    ExpressionSlot<QORBmeCoreAssignNativeExpression> _assignment{*this};
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreAssignNativeExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_EXTENSION(QOREBmeCoreAssignement, "QORBmeCoreAssignement", BOA(QORIBmeCoreAssignement),
              TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreExpressions),
              TIE(QORIBmeCoreTypingConstraints));
