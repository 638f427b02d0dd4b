/*
 * Decides whether a procedure may be called or started as a job from a given instruction, and
 * turns a refusal into an error message. Two rules of reach exist side by side: visibility from
 * the procedure that holds the instruction, and membership of the top-level list around it; an
 * activation chooses between them for jobs. CheckJob builds on that choice and stops at the first
 * problem. The functions keep no state, so each answer reflects the model at the time of the call.
 */
#include "instruction/run/QORBmeCoreParallelRunServices.h"

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/procedure/QORIBmScenarioProcedure.h"
#include "interfaces/support/QORBmActivation.h"
#include "procedure/QORBmeProcedureVisibility.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

HRESULT GetProcedureOfScenario(QORIBmScenario& scenario, QORIBmProcedure_var& procedure) {
    QORIBmScenarioProcedure_var main;
    QOR_TRY(scenario.GetMainProcedure(main));
    procedure = main;
    QOR_EXPECT(procedure);
    return S_OK;
}

/// The procedures at the top level of the behaviour or the scenario around an entity; none anywhere else.
HRESULT ListTopLevelProcedures(const QORIBmeCoreEntity_var& entity, ZUVListValZUVBaseUnknown_var& procedures) {
    QOR_EXPECT(entity);
    QORIBmBehavior_var behavior;
    // The behaviour is asked first; the scenario is tried only when there is none, and then its
    // main procedure stands for the top level.
    if (SUCCEEDED(entity->GetOwningBehavior(behavior))) return behavior->ListMainProcedures(procedures);

    QORIBmScenario_var scenario;
    if (FAILED(entity->GetOwningScenario(scenario))) return S_OK;
    QORIBmProcedure_var main;
    RETURN_IF_FAILED(GetProcedureOfScenario(*scenario, main));
    return main->ListSubProcedures(procedures);
}

}  // namespace

HRESULT IsProcedureVisibleFrom(const ZUVBaseUnknown_var& instruction, const QORIBmProcedure_var& procedure,
                               bool& visible) {
    visible = false;
    const QORIBmeCoreInstruction_var core = instruction;
    QOR_EXPECT(core);
    QORIBmProcedure_var holder;
    QOR_TRY(core->GetProcedure(holder));
    // A scenario cannot be compared as a holder itself, so its main procedure takes its place
    // before the visibility test.
    if (const QORIBmScenario_var scenario = holder) RETURN_IF_FAILED(GetProcedureOfScenario(*scenario, holder));

    const QORIBmeCoreProcedure_var coreHolder = CoreOf(holder);
    QOR_EXPECT(coreHolder);
    visible = QORBmeProcedureVisibility::IsCallable(coreHolder, CoreOf(procedure));
    return S_OK;
}

HRESULT ReportActivityError(Severity* severity, ZUVUnicodeString* message, std::string_view key,
                            QORIBmActivity& activity) {
    ZUVUnicodeString name;
    // The name is read only for a caller that wants the text, so a failing GetName cannot disturb
    // a call that asks for the severity alone.
    if (message) QOR_TRY(activity.GetName(name));
    return ReportError(severity, message, key, name);
}

HRESULT QORBmeCoreParallelRunServices::IsProcedureReachable(const ZUVBaseUnknown_var& instruction,
                                                            const QORIBmProcedure_var& procedure, bool& reachable) {
    if (!QORBmeActivation6::IsFullVisibilityOnSpawnableProcedures()) {
        return IsProcedureVisibleFrom(instruction, procedure, reachable);
    }
    reachable = false;
    ZUVListValZUVBaseUnknown_var candidates;
    QOR_TRY(ListTopLevelProcedures(instruction, candidates));
    // Locate answers a position counted from 1, so 0 means absent: a procedure nested below the
    // top level is not reachable here.
    reachable = candidates.Locate(procedure) != 0;
    return S_OK;
}

HRESULT QORBmeCoreParallelRunServices::CheckJob(const ZUVBaseUnknown_var& instruction, const Job& job, bool checkReach,
                                                Severity* severity, ZUVUnicodeString* message) {
    // Must come first, as the later steps dereference the procedure.
    if (!job.HasProcedure()) {
        return ReportError(severity, message, "BMError_ParallelRunWithUndefinedProcedure");
    }
    // Stays true when the caller skips the reach test, so that the remaining rules still apply.
    bool reachable = true;
    if (checkReach) QOR_TRY(IsProcedureReachable(instruction, job.procedure, reachable));
    if (!reachable) {
        return ReportActivityError(severity, message, "BMError_ParallelRunWithUnreachableProcedure", *job.procedure);
    }
    if (!job.procedure->IsSpawnable()) {
        return ReportActivityError(severity, message, "BMError_ParallelRunWithNotSpawnableProcedure", *job.procedure);
    }
    // A job that is not sustained may go without an identifier: sustained with "" is an error, not
    // sustained with "" passes.
    if (job.sustained && job.identifier.empty()) {
        return ReportError(severity, message, "BMError_ParallelRunWithSustainWithoutJobID");
    }
    // S_FALSE means that no problem was found, which lets a caller go on with checks of its own.
    return S_FALSE;
}
