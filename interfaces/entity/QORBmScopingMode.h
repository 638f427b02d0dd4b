#pragma once

/// Where the search for the names in an expression starts.
enum class QORBmScopingMode {
    Owner = 1,      ///< At the entity that holds the expression.
    Procedure = 2,  ///< At its nearest procedure, so that no loop index is seen.
    Behavior = 3,   ///< At its behaviour or, in a scenario, at the scenario's main procedure.
};
