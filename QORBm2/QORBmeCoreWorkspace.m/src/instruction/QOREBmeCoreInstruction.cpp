#include "core/entity/QORIBmeCoreScoping.h"
#include "core/instruction/QORIBmeCoreCase.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmGoto.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

HRESULT InstructionErrors::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    if (!Includes(mask, Severity::Error)) return S_FALSE;
    QOR_CHECK(CheckKind(severity, message));
    return QORBmeErrorMessages::CheckLabelRedeclaration(GetImpl(), severity, message);
}

namespace {

using Tree = QORBmeCoreOsmServices;

/// Told by the type that the core instruction's extension attaches to, which reads no more of the object than its
/// handle does: a walk over many instructions asks it of each.
bool IsInstructionFeature(const ZUVBaseUnknown_var& object) {
    return object && object->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreInstruction);
}

}  // namespace

bool IsCommentedInstruction(const ZUVBaseUnknown_var& object) {
    return IsInstructionFeature(object) && QORBmeAttributes(object).Integer(Key::InstructionCommentStatus) != 0;
}

void TakeCommentStatusOf(const ZUVBaseUnknown_var& father, const ZUVBaseUnknown_var& instruction) {
    if (IsCommentedInstruction(father)) QORIBmeCoreInstruction_var(instruction)->SetCommentStatus(true);
}

namespace {

/// What every instruction has: a place in a procedure, a label and a comment status.
class QOREBmeCoreInstruction final : public InstructionErrors, public virtual QORIBmeCoreInstruction {
public:
    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override {
        procedure = nullptr;
        if (const auto owner = Tree::QueryInterfaceOnParents<QORIBmeCoreProcedure>(this)) {
            auto type = QORBmeProcedureType::None;
            QOR_TRY(owner->GetProcedureType(type));
            if (type == QORBmeProcedureType::ScenarioProcedure) {
                QORIBmScenario_var scenario;
                QOR_TRY(QORIBmeCoreScenarioProcedure_var(owner)->GetScenario(scenario));
                procedure = scenario;
            } else {
                procedure = FrontOf(owner);
            }
        }
        return procedure ? S_OK : QORFailedIdFct(Diagnostic::FailedCall);
    }

    HRESULT GetPosition(int& position) override {
        position = -1;
        if (!FatherSequence()) return E_ACCESSDENIED;
        const ZUVISpecAttrKey* key = nullptr;
        int positionInList = 0;
        QOR_REPORT(ZUVSpecObjServices::GetOwningAttribute(this, key, positionInList));
        position = positionInList - 1;
        return S_OK;
    }

    HRESULT GetFatherInstruction(QORIBmInstruction_var& father) override {
        father = FrontOf(Tree::GetParent(this));
        return OkIf(father != nullptr);
    }

    HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) override {
        const auto scope = Tree::QueryInterfaceUp<QORIBmeCoreScoping>(this);
        QOR_EXPECT(scope);
        const HRESULT found = scope->FindDataEntity(name, entity);
        QOR_TRY(found);
        return found;
    }

    HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                     const QORBmDataEntityFilter* filter) override {
        const auto scope = Tree::QueryInterfaceUp<QORIBmeCoreScoping>(this);
        QOR_EXPECT(scope);
        QOR_TRY(scope->ListFilteredDataEntities(entities, filter));
        return S_OK;
    }

    HRESULT MoveTo(const ZUVBaseUnknown_var& target, int position) override {
        // A removed target is still a sequence, but lies in no procedure.
        const ZUVBaseUnknown_var sequence = CoreOf(target);
        RETURN_IF_FAILED(CheckMoveTarget(sequence));
        const ZUVISpecAttrKey* formerKey = nullptr;
        int formerPosition = 0;
        QOR_REPORT(ZUVSpecObjServices::GetOwningAttribute(this, formerKey, formerPosition));
        // A branch or a body is part of its owner.
        if (!formerKey->IsList()) return E_ACCESSDENIED;

        // The position is weighed first; what holds no instructions counts none.
        const bool holdsInstructions = sequence->Answers(IID_QORIBmeCoreSequence);
        const QORBmeAttributes destination(sequence);
        const int count = holdsInstructions ? destination.Count(Key::SequenceInstructions) : 0;
        if (position < kAppend || position > count) return QORFailedIdFct(Diagnostic::OutOfRange);
        // What cannot hold the instruction fails as the insertion would, before anything is detached.
        if (!holdsInstructions || IsEqual(sequence.Get()) || Tree::HasAncestor(sequence, this))
            return QORFailedIdFct(Diagnostic::FailedCall);

        const ZUVISpecObject_var father = Tree::GetParent(this);
        QOR_REPORT(father->RemoveChild(this));
        if (FAILED(
                destination.InsertFeature(Key::SequenceInstructions, this, position == count ? kAppend : position))) {
            father->InsertSpecObject(formerKey, this, formerPosition);
            return QORFailedIdFct(Diagnostic::FailedCall);
        }
        TakeCommentStatusOf(sequence, this);
        return S_OK;
    }

    HRESULT MoveInSequence(QORBmMoveDirection direction) override {
        if (!FatherSequence()) return E_ACCESSDENIED;
        RETURN_IF_FAILED(QORIBmeCoreEntity_var(this)->Move(direction));
        return S_OK;
    }

    HRESULT GetLabel(ZUVUnicodeString& label) override { return Attributes().GetText(Key::InstructionLabel, label); }

    HRESULT RenameLabel(const ZUVUnicodeString& label, bool retargetGotos) override {
        ZUVListValZUVBaseUnknown_var gotos;
        if (retargetGotos) QOR_REPORT(ListGotosTo(gotos));
        QOR_REPORT(Attributes().SetText(Key::InstructionLabel, label));
        for (const QORIBmGoto_var jump : gotos) jump->SetTargetLabel(label);
        return S_OK;
    }

    HRESULT UnsetLabel() override {
        QOR_REPORT(Attributes().Unset(Key::InstructionLabel));
        return S_OK;
    }

    HRESULT ListGotosTo(ZUVListValZUVBaseUnknown_var& gotos) override {
        const QORIBmSequence_var father = FatherSequence();
        if (!father) return E_FAIL;
        ZUVListValZUVBaseUnknown_var candidates;
        QOR_REPORT(father->ListInstructions(candidates, IID_QORIBmGoto, /*recursive=*/true));

        const ZUVUnicodeString label = Attributes().Text(Key::InstructionLabel);
        for (const QORIBmGoto_var jump : candidates) {
            ZUVUnicodeString target;
            if (FAILED(jump->GetTargetLabel(target))) return E_FAIL;
            if (target == label) gotos.Append(jump);
        }
        return S_OK;
    }

    HRESULT SetCommentStatus(bool commented) override {
        if (IsCommentedInstruction(this) == commented) return S_FALSE;
        if (!commented && IsCommentedInstruction(Tree::GetParent(this))) return S_FALSE;

        const bool written = Tree::VisitTree(this, [&](const ZUVBaseUnknown_var& feature) {
            if (!IsInstructionFeature(feature) || IsCommentedInstruction(feature) == commented)
                return TreeWalk::SkipChildren;
            const HRESULT result = QORBmeAttributes(feature).SetInteger(Key::InstructionCommentStatus, commented);
            return SUCCEEDED(result) ? TreeWalk::Continue : TreeWalk::Stop;
        });
        return written ? S_OK : QORFailedIdFct(Diagnostic::FailedCall);
    }

    HRESULT GetCommentStatus(bool& commented) override {
        commented = Attributes().Integer(Key::InstructionCommentStatus) != 0;
        return S_OK;
    }

    HRESULT GetOutermostCommentedInstruction(ZUVBaseUnknown_var& instruction) override {
        ZUVBaseUnknown* outermost = IsCommentedInstruction(this) ? GetImpl() : nullptr;
        for (ZUVBaseUnknown* ancestor : Tree::Ancestors(this)) {
            if (IsCommentedInstruction(ancestor)) outermost = ancestor;
        }
        instruction = FrontOf(outermost);
        return S_OK;
    }

private:
    QORIBmSequence_var FatherSequence() const { return FrontOf(Tree::GetParent(this)); }

    /// Whether this instruction may be moved to a core instruction of its own procedure.
    HRESULT CheckMoveTarget(const ZUVBaseUnknown_var& sequence) {
        if (!sequence || !sequence->Answers(IID_QORIBmeCoreInstruction)) return E_INVALIDARG;

        QORIBmProcedure_var ownProcedure;
        QORIBmProcedure_var targetProcedure;
        QOR_REPORT(GetProcedure(ownProcedure));
        QOR_REPORT(QORIBmInstruction_var(FrontOf(sequence))->GetProcedure(targetProcedure));
        if (ownProcedure != targetProcedure) return E_INVALIDARG;
        // Tests hold cases, and nothing else does.
        return sequence->Answers(IID_QORIBmeCoreTest) == Answers(IID_QORIBmeCoreCase) ? S_OK : E_INVALIDARG;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreInstruction, "QORBmeCoreInstruction", BOA(QORIBmeCoreInstruction), TIE(QORIBmeCoreErrors));
