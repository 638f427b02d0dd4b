// Whether a procedure reaches itself is told by one walk of all that its body reaches through active runs, which also
// meets a failure of the model where it lies. The procedures that the walk reached are then answered at once, from the
// strongly connected components of the graph of the procedures that each body enters; until the model changes, later
// questions read these answers, and later walks pass over the procedures answered. Only when a procedure reaches
// itself, and a message is wanted, are the calls of the bodies on the way listed, to find the way back.

#include "procedure/QORBmeCoreProcedureCycles.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

using Callee = QORBmeProcedureCalls::Callee;
using Call = QORBmeProcedureCalls::Call;

using WalkMode = QORBmeCoreInstructionVisitor::Mode;

constexpr WalkMode kFollowActiveRuns = WalkMode::Recurse | WalkMode::SkipCommented | WalkMode::EnterActivityRuns |
                                       WalkMode::EnterParallelRuns | WalkMode::EnterReferencedProcedures;

/// Lists the calls that the active runs of one body make, in the order of the body.
class QORBmeCoreAnalyzeProcedureCycles final : public QORBmeCoreInstructionVisitor {
public:
    explicit QORBmeCoreAnalyzeProcedureCycles(std::vector<Call>& calls)
        : QORBmeCoreInstructionVisitor(Mode::Recurse | Mode::SkipCommented | Mode::VisitEntries), _calls(calls) {}

    void Visit(QORIBmeCoreInstruction& instruction) override {
        const QORIBmeCoreInstructionQuery_var run = &instruction;
        if (!run) return;
        ZUVBaseUnknown* const feature = run.GetImpl();
        for (const ZUVBaseUnknown_var& procedure : run->ListReferencedProcedures())
            _calls.push_back({feature, CoreOf(procedure)});
        if (ZUVBaseUnknown* const direct = run->GetReferencedProcedure()) _calls.push_back({feature, CoreOf(direct)});
    }

private:
    std::vector<Call>& _calls;
};

/// Leads the visitor through a procedure's body, from its entries on. A failure is told once, by the check.
HRESULT WalkBody(QORIBmeCoreProcedure& procedure, QORBmeCoreInstructionVisitor& visitor) {
    QORIBmeCoreSequence_var body;
    RETURN_IF_FAILED(procedure.GetMainSequence(body));
    if (!body) return E_UNEXPECTED;
    QORBmObjectSet visited;
    return body->VisitInstructions(visitor, visited, /*skipSelf=*/true);
}

/// One call on the way back, with the procedure that makes it.
struct QORBmeCoreCyclesArc {
    ZUVBaseUnknown* from;
    const Call* call;
};

/// An object that shows no name adds nothing, not even the arrow.
void AppendToChain(ZUVUnicodeString& chain, const ZUVIAlias_var& entity) {
    if (!entity) return;
    const ZUVUnicodeString name = entity->GetAlias();
    if (name.empty()) return;
    if (!chain.empty()) chain += " -> ";
    chain += name;
}

ZUVUnicodeString DescribeCycle(const std::vector<QORBmeCoreCyclesArc>& cycle) {
    ZUVUnicodeString procedures;
    ZUVUnicodeString instructions;
    for (const QORBmeCoreCyclesArc& arc : cycle) {
        AppendToChain(instructions, FrontOf(arc.call->run));
        AppendToChain(procedures, FrontOf(arc.from));
    }
    if (!cycle.empty()) AppendToChain(procedures, FrontOf(cycle.back().call->procedure));
    return QORBmeErrorMessages::BuildMessage2("BMError_CyclingProcedures", procedures, instructions);
}

}  // namespace

/// Walks a body and all that its active runs enter, and notices when the walk comes back to the body; so a failure in
/// the model is met where a walk of all that the body reaches meets it. On the way it notes, for each procedure whose
/// body it walks, the procedures that the runs of that body enter. A procedure answered for this value of the counter
/// is passed over: all that it reaches was walked without failure, and none of it leads back here.
class QORBmeCoreDetectProcedureCycles final : public QORBmeCoreInstructionVisitor {
public:
    QORBmeCoreDetectProcedureCycles(const Callee& top, const QORIBmeCoreSequence_var& body, std::uint32_t counter)
        : QORBmeCoreInstructionVisitor(kFollowActiveRuns | Mode::VisitSequences | Mode::VisitEnterableEntries),
          _body(body),
          _counter(counter) {
        ZUVBaseUnknown* const feature = QORIBmeCoreSequence_var(body).GetImpl();
        Begin(QORBmeCoreOsmServices::GetParent(feature), *top.calls);
        _owners.emplace(feature, top.calls);
    }

    HRESULT Walk() { return QORIBmeCoreSequence_var(_body)->VisitInstructions(*this, _visited, /*skipSelf=*/true); }
    bool Found() const { return _found; }

    /// It is shown the sequences and the other instructions that it enters, each after the one that holds it, and a
    /// run before what the run enters.
    void Visit(QORIBmeCoreInstruction& instruction) override {
        _found |= instruction.IsEqual(_body.Get());
        ZUVBaseUnknown* const feature = instruction.GetImpl();
        QORBmeProcedureCalls* const owner = OwnerBelow(QORBmeCoreOsmServices::GetParent(feature));
        if (!owner) return ZUV_SOFT_ASSERTION();
        _owners.emplace(feature, owner);

        const QORIBmeCoreInstructionQuery_var run = &instruction;
        if (!run) return;
        for (const ZUVBaseUnknown_var& procedure : run->ListReferencedProcedures()) Enters(*owner, CoreOf(procedure));
        if (ZUVBaseUnknown* const direct = run->GetReferencedProcedure()) Enters(*owner, CoreOf(direct));
    }

private:
    /// The procedure whose body holds what lies below the object: the object itself when it is a procedure.
    QORBmeProcedureCalls* OwnerBelow(ZUVBaseUnknown* object) {
        if (const auto found = _owners.find(object); found != _owners.end()) return found->second;
        auto* const procedure = ZUVCast<QORIBmeCoreProcedure>(object);
        auto* const calls = dynamic_cast<QORBmeProcedureCalls*>(procedure);
        if (!calls) return nullptr;
        Begin(object, *calls);
        return calls;
    }

    /// The body of the procedure, the object, is walked now, and its callees are noted afresh.
    void Begin(ZUVBaseUnknown* object, QORBmeProcedureCalls& calls) {
        _owners.emplace(object, &calls);
        calls._callees.clear();
    }

    /// A run of the owner's body enters the procedure, unless the procedure is answered: then its body counts as
    /// walked already.
    void Enters(QORBmeProcedureCalls& owner, ZUVBaseUnknown* object) {
        auto* const procedure = ZUVCast<QORIBmeCoreProcedure>(object);
        auto* const calls = dynamic_cast<QORBmeProcedureCalls*>(procedure);
        if (!calls) return;
        if (!calls->IsAnswered(_counter)) {
            if (_entered.insert({&owner, calls}).second) owner._callees.push_back({procedure, calls});
            return;
        }
        QORIBmeCoreSequence_var body;
        if (SUCCEEDED(procedure->GetMainSequence(body)) && body) _visited.Insert(body);
    }

    ZUVBaseUnknown_var _body;
    std::uint32_t _counter;
    QORBmObjectSet _visited;
    bool _found = false;
    std::unordered_map<ZUVBaseUnknown*, QORBmeProcedureCalls*> _owners;  ///< By feature: procedures and holders.
    std::set<std::pair<const QORBmeProcedureCalls*, const QORBmeProcedureCalls*>> _entered;
};

/// The procedures reached from one, as a graph whose answers stay on the procedures for one value of the counter.
class QORBmeProcedureCallGraph {
public:
    explicit QORBmeProcedureCallGraph(std::uint32_t counter) : _counter(counter) {}

    /// Whether the procedure, whose main sequence is given, reaches itself. Each procedure is read once per value of
    /// the counter: the first question answers it for every procedure reached.
    HRESULT IsCycling(QORIBmeCoreProcedure& procedure, QORBmeProcedureCalls& calls, const QORIBmeCoreSequence_var& body,
                      bool& cycling) {
        if (calls.IsAnswered(_counter)) {
            cycling = calls._cycling;
            return S_OK;
        }
        QORBmeCoreDetectProcedureCycles detection({&procedure, &calls}, body, _counter);
        RETURN_IF_FAILED(detection.Walk());
        FindComponents({&procedure, &calls});
        cycling = detection.Found();
        return S_OK;
    }

    /// The first way from the procedure back to itself, depth first; empty when there is none. Each call is followed
    /// once, so the way may pass another procedure twice.
    HRESULT FindWayBack(ZUVBaseUnknown* top, std::vector<QORBmeCoreCyclesArc>& path) {
        /// A procedure that the search has met: the calls of its body, of which it has followed the first few.
        struct QORBmeCoreCyclesNode {
            const std::vector<Call>* calls = nullptr;
            std::size_t followed = 0;
        };
        std::unordered_map<ZUVBaseUnknown*, QORBmeCoreCyclesNode> nodes;
        const auto nodeOf = [&](ZUVBaseUnknown* procedure, QORBmeCoreCyclesNode*& node) {
            auto [found, added] = nodes.try_emplace(procedure);
            node = &found->second;
            return added ? ListCalls(procedure, node->calls) : S_OK;
        };

        path.clear();
        QORBmeCoreCyclesNode* node = nullptr;
        RETURN_IF_FAILED(nodeOf(top, node));
        while (path.empty() || path.back().call->procedure != top) {
            if (node->calls && node->followed < node->calls->size()) {
                const Call& call = (*node->calls)[node->followed++];
                path.push_back({path.empty() ? top : path.back().call->procedure, &call});
                RETURN_IF_FAILED(nodeOf(call.procedure, node));
            } else if (path.empty()) {
                break;
            } else {
                path.pop_back();
                node = &nodes[path.empty() ? top : path.back().call->procedure];
            }
        }
        return S_OK;
    }

private:
    /// The strongly connected components of what the procedure reaches, with an explicit stack: a procedure reaches
    /// itself when its component holds another, or when its body enters it again.
    void FindComponents(Callee root) {
        struct Mark {
            std::uint32_t index;
            std::uint32_t lowest;
            std::size_t place;  ///< Its position in `open`, which holds until its component is closed.
            bool open;
        };
        struct Frame {
            Callee callee;
            std::size_t next;
        };
        std::unordered_map<QORBmeProcedureCalls*, Mark> marks;
        std::vector<Frame> frames;
        std::vector<Callee> open;
        const auto enter = [&](const Callee& callee) {
            const auto index = static_cast<std::uint32_t>(marks.size());
            marks.emplace(callee.calls, Mark{index, index, open.size(), true});
            frames.push_back({callee, 0});
            open.push_back(callee);
        };

        enter(root);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const std::vector<Callee>& callees = frame.callee.calls->_callees;
            if (frame.next < callees.size()) {
                const Callee& next = callees[frame.next++];
                if (next.calls->IsAnswered(_counter)) continue;  // answered by an earlier question
                if (const auto found = marks.find(next.calls); found == marks.end()) {
                    enter(next);
                } else if (found->second.open) {
                    Mark& mark = marks.at(frame.callee.calls);
                    mark.lowest = std::min(mark.lowest, found->second.index);
                }
                continue;
            }

            const Callee done = frame.callee;
            frames.pop_back();
            const Mark& mark = marks.at(done.calls);
            if (!frames.empty()) {
                Mark& caller = marks.at(frames.back().callee.calls);
                caller.lowest = std::min(caller.lowest, mark.lowest);
            }
            if (mark.lowest != mark.index) continue;

            const auto first = open.begin() + static_cast<std::ptrdiff_t>(mark.place);
            const bool several = open.end() - first > 1;
            for (auto member = first; member != open.end(); ++member) {
                QORBmeProcedureCalls& calls = *member->calls;
                marks.at(&calls).open = false;
                calls._cycling =
                    several || std::ranges::find(calls._callees, &calls, &Callee::calls) != calls._callees.end();
                calls._cyclingStamp.Set(_counter);
            }
            open.erase(first, open.end());
        }
    }

    /// The calls of a procedure's body; none for an object that is no procedure.
    HRESULT ListCalls(ZUVBaseUnknown* object, const std::vector<Call>*& found) const {
        found = nullptr;
        auto* const procedure = ZUVCast<QORIBmeCoreProcedure>(object);
        if (!procedure) return S_OK;
        auto* const calls = dynamic_cast<QORBmeProcedureCalls*>(procedure);
        QOR_EXPECT(calls);
        RETURN_IF_FAILED(calls->_calls.Refresh(_counter, [&](std::vector<Call>& listed) {
            QORBmeCoreAnalyzeProcedureCycles listing(listed);
            return WalkBody(*procedure, listing);
        }));
        found = &*calls->_calls;
        return S_OK;
    }

    std::uint32_t _counter;
};

HRESULT CheckProcedureCycles(QORIBmeCoreProcedure& procedure, Severity* severity, ZUVUnicodeString* message) {
    QORIBmeCoreSequence_var body;
    QOR_TRY(procedure.GetMainSequence(body));
    QOR_EXPECT(body);
    auto* const calls = dynamic_cast<QORBmeProcedureCalls*>(&procedure);
    QOR_EXPECT(calls);
    // By the global counter: the runs of a body may start procedures of other workspaces.
    QORBmeProcedureCallGraph graph(QORIBmeCoreEntity_var(&procedure)->GetGlobalCounterVersion());
    bool cycling = false;
    QOR_TRY(graph.IsCycling(procedure, *calls, body, cycling));
    if (!cycling) return S_FALSE;

    if (severity) *severity = Severity::Error;
    if (!message) return S_OK;

    ZUVBaseUnknown* const front = FrontOf(&procedure);
    QOR_EXPECT(front);
    std::vector<QORBmeCoreCyclesArc> path;
    QOR_TRY(graph.FindWayBack(procedure.GetImpl(), path));
    *message = DescribeCycle(path);
    return S_OK;
}
