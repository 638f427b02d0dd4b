// A cheap walk tells whether a procedure reaches itself. Only when it does, and a message is wanted, does a second walk
// build the call graph in which the way back is found.

#include "procedure/QORBmeCoreProcedureCycles.h"

#include <unordered_map>
#include <vector>

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

using WalkMode = QORBmeCoreInstructionVisitor::Mode;

constexpr WalkMode kFollowActiveRuns = WalkMode::Recurse | WalkMode::SkipCommented | WalkMode::EnterActivityRuns |
                                       WalkMode::EnterParallelRuns | WalkMode::EnterReferencedProcedures;

/// Notices when a walk that started inside a procedure's body enters that body.
class QORBmeCoreDetectProcedureCycles final : public QORBmeCoreInstructionVisitor {
public:
    explicit QORBmeCoreDetectProcedureCycles(ZUVBaseUnknown_var body)
        : QORBmeCoreInstructionVisitor(kFollowActiveRuns | Mode::VisitSequences), _body(std::move(body)) {}

    void Visit(QORIBmeCoreInstruction& instruction) override { _found |= instruction.IsEqual(_body.Get()); }
    bool Found() const { return _found; }

private:
    ZUVBaseUnknown_var _body;
    bool _found = false;
};

/// One call. The procedures are front objects, the instruction is a feature.
struct QORBmeCoreCyclesArc {
    ZUVBaseUnknown_var from;
    ZUVBaseUnknown_var to;
    ZUVBaseUnknown_var instruction;
};

/// The calls that one procedure makes, of which the search has followed the first few.
struct QORBmeCoreCyclesNode {
    std::vector<QORBmeCoreCyclesArc> arcs;
    std::size_t followed = 0;
};

/// Builds the graph of the calls that a walk meets.
class QORBmeCoreAnalyzeProcedureCycles final : public QORBmeCoreInstructionVisitor {
public:
    QORBmeCoreAnalyzeProcedureCycles() : QORBmeCoreInstructionVisitor(kFollowActiveRuns | Mode::VisitEntries) {}

    void Visit(QORIBmeCoreInstruction& instruction) override {
        const QORIBmeCoreInstructionQuery_var run = &instruction;
        if (!run) return;
        ZUVListValZUVBaseUnknown_var called = run->ListReferencedProcedures();
        if (ZUVBaseUnknown* const direct = run->GetReferencedProcedure()) called.Append(direct);
        if (called.empty()) return;

        QORIBmProcedure_var caller;
        if (FAILED(instruction.GetProcedure(caller)) || !caller) return ZUV_SOFT_ASSERTION();
        for (const ZUVBaseUnknown_var& procedure : called) _nodes[caller].arcs.push_back({caller, procedure, run});
    }

    /// The first way from a procedure back to itself, depth first; empty when there is none. Each arc is followed once,
    /// so the way may pass another procedure twice, and the graph serves one search only.
    std::vector<QORBmeCoreCyclesArc> GetCycle(const ZUVBaseUnknown_var& top) && {
        std::vector<QORBmeCoreCyclesArc> path;
        while (path.empty() || path.back().to != top) {
            QORBmeCoreCyclesNode& node = _nodes[path.empty() ? top : path.back().to];
            if (node.followed < node.arcs.size()) {
                path.push_back(node.arcs[node.followed++]);
            } else if (path.empty()) {
                break;
            } else {
                path.pop_back();
            }
        }
        return path;
    }

private:
    std::unordered_map<ZUVBaseUnknown_var, QORBmeCoreCyclesNode> _nodes;
};

void AppendToChain(ZUVUnicodeString& chain, const ZUVIAlias_var& entity) {
    if (!entity) return;
    if (!chain.empty()) chain += " -> ";
    chain += entity->GetAlias();
}

ZUVUnicodeString DescribeCycle(const std::vector<QORBmeCoreCyclesArc>& cycle) {
    ZUVUnicodeString procedures;
    ZUVUnicodeString instructions;
    for (const QORBmeCoreCyclesArc& arc : cycle) {
        AppendToChain(instructions, FrontOf(arc.instruction));
        AppendToChain(procedures, arc.from);
    }
    if (!cycle.empty()) AppendToChain(procedures, cycle.back().to);
    return QORBmeErrorMessages::BuildMessage2("BMError_CyclingProcedures", procedures, instructions);
}

}  // namespace

HRESULT CheckProcedureCycles(QORIBmeCoreProcedure& procedure, Severity* severity, ZUVUnicodeString* message) {
    QORIBmeCoreSequence_var body;
    QOR_TRY(procedure.GetMainSequence(body));
    QOR_EXPECT(body);

    QORBmeCoreDetectProcedureCycles detection(body);
    QORBmObjectSet visited;
    QOR_TRY(body->VisitInstructions(detection, visited, /*skipSelf=*/true));
    if (!detection.Found()) return S_FALSE;

    if (severity) *severity = Severity::Error;
    if (!message) return S_OK;

    const ZUVBaseUnknown_var front = FrontOf(&procedure);
    QOR_EXPECT(front);
    QORBmeCoreAnalyzeProcedureCycles analysis;
    QOR_TRY(body->AcceptWithFreshVisitedSet(analysis));
    *message = DescribeCycle(std::move(analysis).GetCycle(front));
    return S_OK;
}
