// Starting a job, and waiting for one.

#include "core/instruction/QORIBmeCoreInstructionQuery.h"
#include "core/instruction/QORIBmeCoreParallelRun.h"
#include "core/instruction/QORIBmeCoreParallelWait.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "instruction/run/QORBmeCoreParallelRunServices.h"
#include "instruction/run/QORExtIBmeCoreRun.h"
#include "interfaces/support/QORBmActivation.h"
#include "shared/QORBmeErrorMessages.h"

namespace {

/// Starts a procedure as a job of its own, and lets its sequence go on.
class QOREBmeCoreParallelRun final : public QORExtIBmeCoreRun,
                                     public virtual QORIBmeCoreParallelRun,
                                     public virtual QORIBmeCoreInstructionQuery {
public:
    // E_PENDING means that no procedure has been chosen yet, as for the target of an activity run.
    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override {
        procedure = RunReference();
        return procedure ? S_OK : E_PENDING;
    }

    // Tests reach under either state of the activation, before writing, so a refusal keeps the
    // present procedure. Whether the procedure is spawnable is not tested here; CheckKind reports
    // that later.
    HRESULT SetProcedure(const QORIBmProcedure_var& procedure) override {
        if (!procedure) return E_INVALIDARG;
        bool reachable = false;
        QOR_TRY(QORBmeCoreParallelRunServices::IsProcedureReachable(this, procedure, reachable));
        return reachable ? SetRunReference(procedure) : E_INVALIDARG;
    }

    ZUVUnicodeString GetJobID() override { return Attributes().Text(Key::ParallelRunJobID); }
    HRESULT SetJobID(const ZUVUnicodeString& jobId) override {
        QOR_TRY(Attributes().SetText(Key::ParallelRunJobID, jobId));
        return S_OK;
    }

    // Kept as an integer: the setter writes 1 or 0, and a read takes every value but 0 as true.
    bool GetSustain() override { return Attributes().Integer(Key::ParallelRunSustain) != 0; }
    HRESULT SetSustain(bool sustain) override {
        QOR_TRY(Attributes().SetInteger(Key::ParallelRunSustain, sustain ? 1 : 0));
        return S_OK;
    }

    // One entry at most, and none while no procedure is set; an empty handle never enters the
    // list.
    ZUVListValZUVBaseUnknown_var ListReferencedProcedures() override {
        if (const ZUVBaseUnknown_var target = RunReference()) return {target};
        return {};
    }
    // The target runs as a job of its own, so it counts as referenced in the list above and not as
    // the procedure that this run executes. QOREBmeCoreActivityRun does the reverse with its
    // target.
    ZUVBaseUnknown* GetReferencedProcedure() override { return nullptr; }

    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet&, WalkPlan& plan) override {
        return visitor.Has(QORBmeCoreInstructionVisitor::Mode::EnterParallelRuns) ? EnterTarget(plan) : S_OK;
    }

private:
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        const QORBmeCoreParallelRunServices::Job job{RunReference(), GetJobID(), GetSustain()};
        // With full visibility on, the check leaves reach aside; with it off, IsProcedureReachable
        // falls back on the visibility rule. Hence a report of an unreachable procedure from here
        // always stems from visibility, not from the top-level list.
        const bool checkReach = !QORBmeActivation6::IsFullVisibilityOnSpawnableProcedures();
        // A problem of the job ends the check here; the checks common to runs follow only when
        // CheckJob finds none.
        QOR_CHECK(QORBmeCoreParallelRunServices::CheckJob(this, job, checkReach, severity, message));
        return QORExtIBmeCoreRun::CheckKind(severity, message);
    }
};

/// Holds its sequence until a job ends. Whether anything starts that job is not checked.
class QOREBmeCoreParallelWait final : public InstructionErrors, public virtual QORIBmeCoreParallelWait {
public:
    ZUVUnicodeString GetJobID() override { return Attributes().Text(Key::ParallelWaitJobID); }
    HRESULT SetJobID(const ZUVUnicodeString& jobId) override {
        QOR_TRY(Attributes().SetText(Key::ParallelWaitJobID, jobId));
        return S_OK;
    }

private:
    // The identifier is the one thing a wait needs, so S_FALSE, for no problem, is answered for
    // any text that is not empty.
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        return GetJobID().empty() ? ReportError(severity, message, "BMError_ParallelWaitWithUndefinedJobID") : S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreParallelRun, "QORBmeCoreParallelRun", BOA(QORIBmeCoreRun), TIE(QORIBmeCoreParallelRun),
              TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreExpressions),
              TIE(QORIBmeCoreInstructionQuery), TIE(QORIBmeCoreInstructionVisitor), TIE(QORIBmeCoreTypingConstraints));
// A wait knows its job by text alone and has no target, so no interface for walking, arguments or
// referenced procedures is bound.
ZUV_EXTENSION(QOREBmeCoreParallelWait, "QORBmeCoreParallelWait", BOA(QORIBmeCoreParallelWait), TIE(QORIBmeCoreErrors));
