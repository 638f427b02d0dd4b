#pragma once

// The two walks through instructions. A kind only says what lies directly below it; the walks keep their own stack, so
// neither deep nesting nor a long chain of calls exhausts the thread's.

#include <functional>
#include <vector>

#include "core/instruction/QORIBmeCoreInstructionNavigate.h"
#include "core/instruction/QORIBmeCoreInstructionVisitor.h"

/// An instruction that holds others.
class NavigableInstruction : public virtual QORIBmeCoreInstructionNavigate {
public:
    HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) override;
    /// Shows `visit` the features below this one, in the order of `GetSubInstructions`; stops at its first failure.
    HRESULT VisitSubEntries(const std::function<HRESULT(const ZUVBaseUnknown_var&)>& visit, bool recursive);

    /// Appends the features that are listed as directly below this one.
    virtual HRESULT ListEntries(std::vector<ZUVBaseUnknown_var>& entries) = 0;
};

class WalkableInstruction;

/// What a visitor's walk does inside one instruction, in order.
class WalkPlan {
public:
    /// Shows the visitor an instruction feature; any other object is passed over.
    void Visit(const ZUVBaseUnknown_var& instruction) { _steps.push_back({instruction, Action::Visit, _depth}); }
    /// Walks inside an instruction feature, if it can be entered.
    void Enter(const ZUVBaseUnknown_var& instruction) { _steps.push_back({instruction, Action::Enter, _depth}); }
    /// Visits a branch, then enters it if the visitor recurses.
    void VisitBranch(const ZUVBaseUnknown_var& branch, const QORBmeCoreInstructionVisitor& visitor);
    /// Enters the main sequence of a core procedure, which is looked up when the walk comes to it, so that what lies
    /// before it is walked even if it has none. The walk fails there for any other object.
    void EnterProcedure(const ZUVBaseUnknown_var& procedure) {
        _steps.push_back({procedure, Action::EnterProcedure, _depth});
    }
    /// The walk inside an instruction, if it can be entered; else null, and entering it does nothing.
    static WalkableInstruction* Walkable(ZUVBaseUnknown* instruction);

    /// Carries the plan out, with the plans of all that it enters.
    HRESULT Run(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) &&;

private:
    enum class Action { Visit, Enter, EnterProcedure };

    struct Step {
        ZUVBaseUnknown_var instruction;
        Action action;
        /// How many instructions, each entered inside the one before, the step lies in.
        int depth;
    };

    std::vector<Step> _steps;
    int _depth = 1;
};

/// An instruction that a visitor can enter: a container, or a call of a procedure.
class WalkableInstruction : public virtual QORIBmeCoreInstructionVisitor {
public:
    HRESULT Accept(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) override;

    /// Says what a walk in the visitor's mode does here. A success is also what `Accept` answers.
    virtual HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited, WalkPlan& plan) = 0;
};

/// An instruction that holds sequences without being one, and whose core interface offers both walks as its own.
/// By default a visitor is shown each entry as a branch.
template <class CoreInterface>
class BranchingInstruction : public NavigableInstruction, public WalkableInstruction, public virtual CoreInterface {
public:
    HRESULT GetSubInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) override {
        return NavigableInstruction::GetSubInstructions(instructions, iid, recursive);
    }

    HRESULT AcceptVisitor(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited) override {
        return Accept(visitor, visited);
    }

    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet&, WalkPlan& plan) override {
        std::vector<ZUVBaseUnknown_var> branches;
        RETURN_IF_FAILED(ListEntries(branches));
        for (const ZUVBaseUnknown_var& branch : branches) plan.VisitBranch(branch, visitor);
        return S_OK;
    }
};
