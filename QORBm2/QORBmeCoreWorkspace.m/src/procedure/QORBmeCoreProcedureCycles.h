#pragma once

#include <cstdint>
#include <vector>

#include "core/procedure/QORIBmeCoreProcedure.h"
#include "shared/QORBmeStamp.h"

class QORBmeCoreDetectProcedureCycles;
class QORBmeProcedureCallGraph;

/// What the cycle check learns about a procedure, kept on the procedure until the model changes, so that a status that
/// checks every procedure reads each body once: the procedures that its body enters through active runs, whether these
/// lead back to it, and, once a message needs them, the calls that its runs make.
class QORBmeProcedureCalls {
public:
    /// A procedure that the body's walk enters.
    struct Callee {
        QORIBmeCoreProcedure* procedure;
        QORBmeProcedureCalls* calls;
    };

    /// A run of the body, and one procedure that it may start.
    struct Call {
        ZUVBaseUnknown* run;        ///< The run's feature.
        ZUVBaseUnknown* procedure;  ///< The feature of what it starts; null for an object that has none.
    };

    /// Whether the procedure's answer holds for this value of the counter.
    bool IsAnswered(std::uint32_t counter) const { return _cyclingStamp.Matches(counter); }

private:
    friend class QORBmeCoreDetectProcedureCycles;
    friend class QORBmeProcedureCallGraph;

    /// Each once, in the order in which the walk enters them; written by the last walk through the body, and read only
    /// in the same question or while the procedure's answer holds.
    std::vector<Callee> _callees;
    /// In the order of the body; a run's listed procedures before the one that it names.
    QORBmeStampedCache<std::vector<Call>> _calls;
    QORBmeStamp _cyclingStamp;
    bool _cycling = false;
};

/// Reports a chain of active runs that leads from a procedure back to itself; service calls are not followed.
/// Answers as `QORIBmeCoreErrors::CheckErrors` does.
HRESULT CheckProcedureCycles(QORIBmeCoreProcedure& procedure, Severity* severity, ZUVUnicodeString* message);
