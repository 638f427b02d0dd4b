#pragma once

#include "core/instruction/QORIBmeCoreActionSet.h"

/// A new `QORBmeCoreExternalActionSet` for a run whose front object declares external actions.
QORIBmeCoreActionSet_var MakeExternalActionSet(const ZUVBaseUnknown_var& run);
