/*
 * Stores the target of a goto as a label only and looks for the instruction each time it is asked
 * for. A target is visible if it has a label, has comment status 0 and is a direct member of a
 * sequence that is an ancestor of the goto. Two routes apply this rule: VisibleTargets goes
 * through all members of those sequences, and FindTarget starts from the bearers of one label. A
 * change of the rule or of the order from inner to outer has to reach both.
 */
#include "core/instruction/QORIBmeCoreGoto.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeLabelTable.h"

namespace {

/// Continues at a labelled, active member of one of the sequences around it.
class QOREBmeCoreGoto final : public InstructionErrors, public virtual QORIBmeCoreGoto {
public:
    HRESULT GetTargetLabel(ZUVUnicodeString& label) override {
        return Attributes().GetText(Key::GotoTargetLabel, label);
    }

    HRESULT SetTargetLabel(const ZUVUnicodeString& label) override {
        // A label cannot be cleared through this method. It is still empty in a goto that was
        // never given one, which CheckKind reports with its own message.
        if (label.empty()) return E_INVALIDARG;
        QOR_REPORT(Attributes().SetText(Key::GotoTargetLabel, label));
        return S_OK;
    }

    HRESULT GetTarget(QORIBmInstruction_var& target) override {
        // The handle must come in empty, since a filled one is refused and not overwritten.
        if (target) return E_INVALIDARG;
        ZUVBaseUnknown* feature = nullptr;
        RETURN_IF_FAILED(FindTarget(feature));
        target = FrontOf(feature);
        // Finding no target is no failure of the search, so the missing front object is what tells
        // the caller.
        return OkIf(target != nullptr);
    }

    HRESULT SetTarget(const QORIBmInstruction_var& target) override {
        bool visible = false;
        // This call also rejects a null target, so the handle can be used below.
        RETURN_IF_FAILED(IsVisibleTarget(target, visible));
        ZUVUnicodeString label;
        if (target->GetLabel(label) != S_OK) return QORFailedIdFct(Diagnostic::FailedCall);
        // Only the label is kept, not the instruction. A later GetTarget gives the innermost
        // visible bearer of that label.
        return visible ? SetTargetLabel(label) : E_FAIL;
    }

    HRESULT ListVisibleLabels(ZUVListValZUVUnicodeString& labels) override {
        // The list follows the targets one by one, so a label borne by two visible targets appears
        // twice.
        for (const ZUVISpecObject_var& target : VisibleTargets()) labels.Append(LabelOf(target));
        return S_OK;
    }

    HRESULT ListVisibleTargets(ZUVListValZUVBaseUnknown_var& targets) override {
        for (const ZUVISpecObject_var& target : VisibleTargets()) RETURN_IF_FAILED(AppendFrontOf(target, targets));
        return S_OK;
    }

    HRESULT IsVisibleTarget(const QORIBmInstruction_var& instruction, bool& visible) override {
        QOR_TRY(instruction ? S_OK : E_INVALIDARG);
        ZUVBaseUnknown* const feature = LiveCoreOf(instruction);
        // The father of the target must be an ancestor of the goto. A goto nested anywhere below a
        // sequence sees the members of that sequence, but a goto directly in it does not see the
        // members of a sequence nested in it.
        visible = feature && CanBeTarget(feature) && Tree::HasAncestor(this, Tree::GetParent(feature));
        return S_OK;
    }

private:
    using Tree = QORBmeCoreOsmServices;

    static bool IsSequence(const ZUVBaseUnknown* feature) {
        return feature && feature->Answers(IID_QORIBmeCoreSequence);
    }

    static const ZUVUnicodeString& LabelOf(const ZUVBaseUnknown_var& instruction) {
        return QORBmeAttributes(instruction).Text(Key::InstructionLabel);
    }

    /// Whether the gotos at any depth below an instruction's father see the instruction.
    static bool CanBeTarget(const ZUVBaseUnknown_var& instruction) {
        return !LabelOf(instruction).empty() && IsVisibleBearer(instruction, Tree::GetParent(instruction));
    }

    /// The same for an instruction known to bear a label, whose father is given.
    static bool IsVisibleBearer(const ZUVBaseUnknown_var& bearer, const ZUVBaseUnknown* father) {
        // The father has to be a sequence, because an instruction held in another way is no member
        // that a goto can reach. Any comment status other than 0 hides the instruction.
        return IsSequence(father) && QORBmeAttributes(bearer).Integer(Key::InstructionCommentStatus) == 0;
    }

    /// Innermost sequence first.
    std::vector<ZUVISpecObject_var> VisibleTargets() const {
        std::vector<ZUVISpecObject_var> targets;
        // The ancestors come from the inside out, which gives the list its order.
        for (ZUVBaseUnknown* ancestor : Tree::Ancestors(this)) {
            if (!IsSequence(ancestor)) continue;
            for (const ZUVISpecObject_var& member : QORBmeAttributes(ancestor).Features(Key::SequenceInstructions)) {
                if (CanBeTarget(member)) targets.push_back(member);
            }
        }
        return targets;
    }

    /// The first visible target with the target label, or null. It looks only at the bearers of that label, so that
    /// checking all the gotos of a procedure stays linear.
    HRESULT FindTarget(ZUVBaseUnknown*& target) const {
        // Null together with S_OK means that nothing was found. A failure means that the search
        // itself could not be made.
        target = nullptr;
        const ZUVUnicodeString& label = Attributes().Text(Key::GotoTargetLabel);
        // An empty label is not looked up, since it would stand for the instructions that have
        // none.
        if (label.empty()) return S_OK;

        const auto table = Tree::QueryInterfaceOnParents<QORIBmeCoreLabelTable>(this);
        // The table belongs to an ancestor, so a goto that stands below none with a table cannot
        // be resolved and fails here.
        QOR_EXPECT(table);
        std::span<ZUVBaseUnknown* const> bearers;
        QOR_TRY(table->FindLabel(label, bearers));
        // A label usually has one bearer, whose father is then asked only once.
        ZUVBaseUnknown* const onlyFather = bearers.size() == 1 ? Tree::GetParent(bearers.front()) : nullptr;
        // The ancestors form the outer loop so that the innermost bearer wins. If a label is borne
        // in both an inner and an outer sequence, the inner one is returned, whatever order the
        // table lists them in.
        for (ZUVBaseUnknown* ancestor : Tree::Ancestors(this)) {
            for (ZUVBaseUnknown* bearer : bearers) {
                // Comparing fathers comes first. It rules out bearers elsewhere before any
                // attribute is read, and it gives IsVisibleBearer the father that it expects.
                if ((bearers.size() == 1 ? onlyFather : Tree::GetParent(bearer)) != ancestor ||
                    !IsVisibleBearer(bearer, ancestor))
                    continue;
                target = bearer;
                return S_OK;
            }
        }
        return S_OK;
    }

    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        ZUVBaseUnknown* target = nullptr;
        QOR_TRY(FindTarget(target));
        if (target) return S_FALSE;
        return ReportProblem(Severity::Error, severity, message, [&] {
            constexpr std::string_view kCatalog = QORBmeErrorMessages::kCatalog;
            const ZUVUnicodeString& label = Attributes().Text(Key::GotoTargetLabel);
            // A goto without a label and a goto whose label leads nowhere get different messages.
            // Only the second one quotes the label.
            return label.empty() ? ZUVMsgCatalog::BuildMessage(kCatalog, "BMError_LabelNotDefined")
                                 : ZUVMsgCatalog::BuildMessage(kCatalog, "BMError_LabelNotVisibled", {label});
        });
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreGoto, "QORBmeCoreGoto", BOA(QORIBmeCoreGoto), TIE(QORIBmeCoreErrors));
