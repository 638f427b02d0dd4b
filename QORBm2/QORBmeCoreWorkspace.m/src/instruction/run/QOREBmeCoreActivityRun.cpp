// The two runs that execute an activity within their own job.

#include "core/instruction/QORIBmeCoreActionSet.h"
#include "core/instruction/QORIBmeCoreActivityRun.h"
#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreLocalActivityRun.h"
#include "core/instruction/QORIBmeCoreParallelRunAction.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "instruction/run/QORBmeCoreParallelRunServices.h"
#include "instruction/run/QORExtIBmeCoreRun.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "schema/BmeKeys.h"
#include "service/QORBmTriggerServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// A run on which other components may declare actions, and which may start jobs through them.
class RunWithExternalActions : public QORExtIBmeCoreRun, public virtual QORIBmeCoreInstructionQuery {
public:
    // ListStartedProcedures appends as it goes, so a failure midway leaves a partial list. It is
    // cleared here: callers get the whole list or an empty one, and cannot tell a failure from a
    // run that starts nothing.
    ZUVListValZUVBaseUnknown_var ListReferencedProcedures() final {
        ZUVListValZUVBaseUnknown_var procedures;
        if (FAILED(ListStartedProcedures(procedures))) procedures.RemoveAll();
        return procedures;
    }

    // Started procedures are walked only in their own mode. The list may hold a procedure twice,
    // and each occurrence is handed to the plan.
    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet&, WalkPlan& plan) override {
        if (!visitor.Has(QORBmeCoreInstructionVisitor::Mode::EnterReferencedProcedures)) return S_OK;
        for (const ZUVBaseUnknown_var& procedure : ListReferencedProcedures()) plan.EnterProcedure(CoreOf(procedure));
        return S_OK;
    }

protected:
    /// Appends the procedure of each parallel-run action, even if it is listed already.
    virtual HRESULT ListStartedProcedures(ZUVListValZUVBaseUnknown_var& procedures) {
        QORIBmeCoreActionSet_var actions;
        QOR_TRY(QORIBmeCoreEntity_var(this)->GetExternalActionSet(actions));
        // A run without an action set counts as one with no actions.
        const int count = actions ? actions->GetSize() : 0;
        for (int index = 1; index <= count; ++index) {
            const QORIBmeCoreParallelRunAction_var action = actions->GetAction(index);
            QORIBmProcedure_var procedure;
            // An action of another kind leaves the handle empty and is passed over, while a
            // failing GetProcedure ends the whole listing.
            if (action) QOR_TRY(action->GetProcedure(procedure));
            if (procedure) procedures.Append(procedure);
        }
        return S_OK;
    }
};

/// Runs a procedure that is visible from its own, or any local activity of its workspace.
class QOREBmeCoreActivityRun final : public RunWithExternalActions, public virtual QORIBmeCoreActivityRun {
public:
    // E_PENDING tells that the target is not set yet; the output is then empty.
    HRESULT GetActivity(QORIBmActivity_var& activity) override {
        activity = RunReference();
        return activity ? S_OK : E_PENDING;
    }

    // Reach is settled before anything is written, so a refused activity leaves the present target
    // in place. An empty handle is refused too, which means that this method cannot clear the
    // target.
    HRESULT SetActivity(const QORIBmActivity_var& activity) override {
        if (!activity) return E_INVALIDARG;
        bool reachable = false;
        QOR_TRY(IsActivityReachable(activity, reachable));
        return reachable ? SetRunReference(activity) : E_INVALIDARG;
    }

    // Null when the target is a local activity, as that does not answer to the procedure
    // interface. Procedures started by actions or triggers are not given here but by
    // ListReferencedProcedures.
    ZUVBaseUnknown* GetReferencedProcedure() override { return QORIBmProcedure_var(RunReference()).GetImpl(); }

    // The two modes are independent: the target is planned first if activity runs are entered,
    // then the base class adds the started procedures if referenced ones are. A visitor with both
    // modes gets both, in that order.
    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited, WalkPlan& plan) override {
        if (visitor.Has(QORBmeCoreInstructionVisitor::Mode::EnterActivityRuns)) RETURN_IF_FAILED(EnterTarget(plan));
        return RunWithExternalActions::PlanWalk(visitor, visited, plan);
    }

private:
    // Procedures follow the visibility rule of calls, even within one workspace. Anything else
    // needs only to share the workspace of this run; a missing workspace on either side is a
    // failure, not an answer of unreachable.
    HRESULT IsActivityReachable(const QORIBmActivity_var& activity, bool& reachable) {
        if (const QORIBmProcedure_var procedure = activity) return IsProcedureVisibleFrom(this, procedure, reachable);

        const ZUVBaseUnknown* const ownWorkspace = WorkspaceOf(this);
        const ZUVBaseUnknown* const workspace = WorkspaceOf(CoreOf(activity));
        QOR_EXPECT(ownWorkspace && workspace);
        reachable = workspace->IsEqual(ownWorkspace);
        return S_OK;
    }

    // Reach is tested again because SetActivity tests it only at the moment of writing, and the
    // model may change afterwards. The checks common to runs come last, once the target is known
    // to exist and to be reachable.
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        const QORIBmActivity_var activity = RunReference();
        if (!activity) return ReportError(severity, message, "BMError_RunWithUndefinedActivity");
        bool reachable = false;
        QOR_TRY(IsActivityReachable(activity, reachable));
        if (reachable) return QORExtIBmeCoreRun::CheckKind(severity, message);

        // Only the key of the message depends on the kind of target; both messages carry its name.
        const bool isProcedure = activity->IsAKindOf(BmeKey::KEYS.QORBmeProcedure);
        return ReportActivityError(
            severity, message,
            isProcedure ? "BMError_RunWithUnreachableProcedure" : "BMError_RunWithUnreachableActivity", *activity);
    }

    /// A trigger run also starts what its trigger spawns.
    HRESULT ListStartedProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        // The actions come first, so that the spawned procedures can be compared with what they
        // have listed.
        RETURN_IF_FAILED(RunWithExternalActions::ListStartedProcedures(procedures));
        ZUVBaseUnknown* const front = FrontOf(this);
        QOR_EXPECT(front);
        // The type is asked of the front object, which is also what the trigger services take. Any
        // other run is done at this point.
        if (!front->IsAKindOf(BmeKey::KEYS.QORBmeTvlTriggerRun)) return S_OK;

        ZUVListValZUVBaseUnknown_var spawned;
        QOR_TRY(QORBmTriggerServices::FindSpawnableProceduresFromTriggerInstruction(front, spawned));
        for (const ZUVBaseUnknown_var& procedure : spawned) {
            QOR_EXPECT(procedure->Answers(IID_QORIBmProcedure));
            // Only spawned procedures are kept from repeating. With actions that start P, P and Q
            // and a trigger that spawns Q and R, the list becomes P, P, Q, R.
            if (procedures.Locate(procedure) == 0) procedures.Append(procedure);
        }
        return S_OK;
    }
};

/// Runs the activity that a proxy stands for. Having none is no error: the run may carry a proxy of its own instead.
class QOREBmeCoreLocalActivityRun final : public RunWithExternalActions, public virtual QORIBmeCoreLocalActivityRun {
public:
    // The stored reference is the activity, so the proxy is asked of it on each call. A missing
    // activity, a failing GetProxy and an empty proxy all answer E_PENDING, whereas a failure to
    // read the reference is passed on as it is.
    HRESULT GetLocalActivity(QORIBmActivityProxy_var& localActivity) override {
        localActivity = nullptr;
        QORIBmActivity_var activity;
        RETURN_IF_FAILED(GetRunReference(activity));
        if (!activity) return E_PENDING;
        const HRESULT result = activity->GetProxy(localActivity);
        return SUCCEEDED(result) && localActivity ? result : E_PENDING;
    }

    // Stores the activity behind the proxy, not the proxy, which is why GetLocalActivity has to go
    // the other way. No reach is tested here, unlike in SetActivity of the other run.
    HRESULT SetLocalActivity(const QORIBmActivityProxy_var& localActivity) override {
        if (!localActivity) return E_INVALIDARG;
        QORIBmActivity_var activity;
        RETURN_IF_FAILED(localActivity->GetAttachedActivity(activity));
        return SetRunReference(activity);
    }

    // The base class must be named in this call and in the setter below; without it each would
    // call itself without end.
    HRESULT GetRunReference(QORIBmActivity_var& activity) override {
        return QORExtIBmeCoreRun::GetRunReference(activity);
    }
    HRESULT SetRunReference(const ZUVBaseUnknown_var& activity) override {
        return QORExtIBmeCoreRun::SetRunReference(activity);
    }

    // A local activity is not a procedure, so there is none to give. What the external actions
    // start is still found through ListReferencedProcedures.
    ZUVBaseUnknown* GetReferencedProcedure() override { return nullptr; }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreActivityRun, "QORBmeCoreActivityRun", BOA(QORIBmeCoreRun), TIE(QORIBmeCoreActivityRun),
              TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreExpressions),
              TIE(QORIBmeCoreInstructionQuery), TIE(QORIBmeCoreInstructionVisitor), TIE(QORIBmeCoreTypingConstraints));
// Its arguments are checked, but take no part in type inference.
ZUV_EXTENSION(QOREBmeCoreLocalActivityRun, "QORBmeCoreLocalActivityRun", BOA(QORIBmeCoreRun),
              TIE(QORIBmeCoreLocalActivityRun), TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreExpressions), TIE(QORIBmeCoreInstructionQuery), TIE(QORIBmeCoreInstructionVisitor));
