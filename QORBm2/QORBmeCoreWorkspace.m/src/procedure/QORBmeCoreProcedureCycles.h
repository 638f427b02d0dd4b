#pragma once

#include "core/procedure/QORIBmeCoreProcedure.h"

/// Reports a chain of active runs that leads from a procedure back to itself; service calls are not followed.
/// Answers as `QORIBmeCoreErrors::CheckErrors` does.
HRESULT CheckProcedureCycles(QORIBmeCoreProcedure& procedure, Severity* severity, ZUVUnicodeString* message);
