#pragma once

#include <vector>

#include "Example.h"

/// Ends the program when a benchmark has not done its job.
inline void Require(bool done, std::source_location where = std::source_location::current()) {
    Check(done ? S_OK : E_FAIL, where);
}

/// A session with one robot whose behaviour, free of problems, was authored in one transaction. It has 50 IOs and its
/// instructions in procedures of 100, each with 20 variables of which a quarter are untyped.
struct Program {
    static constexpr int kProcedureSize = 100;
    /// Each of twenty instructions and four variables.
    static constexpr int kStepsInProcedure = 5;
    /// The first of the IOs, which five instructions of every procedure name.
    static constexpr const char* kCommonIO = "in0";

    explicit Program(int instructions);

    ZUVSession session;
    QORIBmBehavior_var behavior;
    QORIBmExternalIO_var commonIO;
    std::vector<QORIBmProcedure_var> procedures;
    std::vector<QORIBmWait_var> waits;  ///< One of each procedure.
};

/// The body of a new main procedure.
QORIBmSequence_var AddProcedure(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& name,
                                QORIBmProcedure_var& procedure);
