#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/procedure/QORIBmProcedure.h"

/// Whether the procedure that holds an instruction feature sees a procedure, so that a run placed there may call it.
HRESULT IsProcedureVisibleFrom(const ZUVBaseUnknown_var& instruction, const QORIBmProcedure_var& procedure,
                               bool& visible);

/// Reports an error whose message names an activity; answers as `QORIBmeCoreErrors::CheckErrors` does.
HRESULT ReportActivityError(Severity* severity, ZUVUnicodeString* message, std::string_view key,
                            QORIBmActivity& activity);

/// The rules for starting a procedure as a job, be it by a parallel run or by an external action.
class QORBmeCoreParallelRunServices {
public:
    /// What is started, and how.
    struct Job {
        QORIBmProcedure_var procedure;
        ZUVUnicodeString identifier;
        bool sustained = false;

        /// A procedure that was removed counts as none.
        bool HasProcedure() const { return procedure && !procedure->IsNull(); }
    };

    /// Whether a parallel run placed at an instruction feature may start the procedure.
    static HRESULT IsProcedureReachable(const ZUVBaseUnknown_var& instruction, const QORIBmProcedure_var& procedure,
                                        bool& reachable);

    /// The first problem of a job that an instruction feature starts, its arguments aside.
    static HRESULT CheckJob(const ZUVBaseUnknown_var& instruction, const Job& job, bool checkReach, Severity* severity,
                            ZUVUnicodeString* message);
};
