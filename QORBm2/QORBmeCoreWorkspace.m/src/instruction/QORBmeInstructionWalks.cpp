#include "shared/instruction/QORBmeInstructionWalks.h"

#include <algorithm>

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// Lets `append()` add to a stack, then turns what it added round, so that the first is taken first.
HRESULT PushInOrder(auto& stack, auto&& append) {
    const std::size_t size = stack.size();
    RETURN_IF_FAILED(append());
    std::reverse(stack.begin() + size, stack.end());
    return S_OK;
}

/// The main sequence of a core procedure, which a visitor can enter.
HRESULT GetEnterableBody(const ZUVBaseUnknown_var& procedure, QORIBmeCoreSequence_var& body) {
    const QORIBmeCoreProcedure_var core = procedure;
    QOR_EXPECT(core);
    QOR_TRY(core->GetMainSequence(body));
    QOR_EXPECT(QORIBmeCoreInstructionVisitor_var(body));
    return S_OK;
}

}  // namespace

HRESULT NavigableInstruction::GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid,
                                                 bool recursive) {
    return VisitSubEntries(
        [&](const ZUVBaseUnknown_var& feature) {
            const QORIBmeCoreEntity_var entry = feature;
            QOR_EXPECT(entry);
            // An instruction without front object fails the listing whatever the filter.
            const ZUVBaseUnknown* const front = entry->GetLateTypedEntity();
            if (front && iid != IID_QORIBmInstruction && !front->Answers(iid)) return S_OK;
            return AppendFrontOf(feature, instructions);
        },
        recursive);
}

HRESULT NavigableInstruction::VisitSubEntries(const std::function<HRESULT(const ZUVBaseUnknown_var&)>& visit,
                                              bool recursive) {
    // Each entry keeps how many listings it lies below: every one of them reports a failure met inside it.
    struct Entry {
        ZUVBaseUnknown_var feature;
        int depth;
    };
    std::vector<Entry> pending;
    std::vector<ZUVBaseUnknown_var> listed;
    const auto push = [&](NavigableInstruction& holder, int depth) {
        listed.clear();
        RETURN_IF_FAILED(holder.ListEntries(listed));
        for (auto each = listed.rbegin(); each != listed.rend(); ++each) pending.push_back({std::move(*each), depth});
        return S_OK;
    };
    // A listing that fails inside `holders` others: each of them reports it as a failed call.
    const auto fail = [](HRESULT failure, int holders) {
        if (holders == 0) return failure;
        for (int level = 1; level < holders; ++level) QORFailedIdFct(Diagnostic::FailedCall);
        return QORFailedIdFct(Diagnostic::FailedCall);
    };
    RETURN_IF_FAILED(push(*this, 1));
    while (!pending.empty()) {
        const Entry entry = std::move(pending.back());
        pending.pop_back();
        if (const HRESULT visited = visit(entry.feature); FAILED(visited)) return fail(visited, entry.depth - 1);

        if (!recursive) continue;
        if (auto* const holder =
                dynamic_cast<NavigableInstruction*>(ZUVCast<QORIBmeCoreInstructionNavigate>(entry.feature.GetImpl()))) {
            if (const HRESULT failure = push(*holder, entry.depth + 1); FAILED(failure))
                return fail(failure, entry.depth);
        }
    }
    return S_OK;
}

void WalkPlan::VisitBranch(const ZUVBaseUnknown_var& branch, const QORBmeCoreInstructionVisitor& visitor) {
    Visit(branch);
    if (visitor.Has(QORBmeCoreInstructionVisitor::Mode::Recurse)) Enter(branch);
}

WalkableInstruction* WalkPlan::Walkable(ZUVBaseUnknown* instruction) {
    return dynamic_cast<WalkableInstruction*>(ZUVCast<QORIBmeCoreInstructionVisitor>(instruction));
}

HRESULT WalkPlan::Run(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) && {
    std::ranges::reverse(_steps);
    while (!_steps.empty()) {
        const Step step = std::move(_steps.back());
        _steps.pop_back();
        if (step.action == Action::Visit) {
            if (auto* const instruction = ZUVCast<QORIBmeCoreInstruction>(step.instruction.Get()))
                visitor.Visit(*instruction);
        } else if (step.action == Action::EnterProcedure) {
            QORIBmeCoreSequence_var body;
            if (const HRESULT found = GetEnterableBody(step.instruction, body); FAILED(found)) {
                // The call that enters it has reported it; each instruction that the call lies in reports it too.
                for (int level = 1; level < step.depth; ++level) ZUV_SOFT_ASSERTION();
                return found;
            }
            _steps.push_back({body, Action::Enter, step.depth});
        } else if (WalkableInstruction* const entered = Walkable(step.instruction.Get())) {
            _depth = step.depth + 1;
            const HRESULT planned = PushInOrder(_steps, [&] { return entered->PlanWalk(visitor, visited, *this); });
            if (FAILED(planned)) {
                // Each instruction that the failing one lies in reports it on its way out.
                for (int level = 0; level < step.depth; ++level) ZUV_SOFT_ASSERTION();
                return planned;
            }
        }
    }
    return S_OK;
}

HRESULT WalkableInstruction::Accept(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) {
    WalkPlan plan;
    const HRESULT planned = PlanWalk(visitor, visited, plan);
    RETURN_IF_FAILED(planned);
    RETURN_IF_FAILED(std::move(plan).Run(visitor, visited));
    return planned;
}
