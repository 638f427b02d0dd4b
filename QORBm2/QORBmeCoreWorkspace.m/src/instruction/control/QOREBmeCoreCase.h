#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Whether a feature is the default case of a test.
bool IsDefaultCaseFeature(const ZUVBaseUnknown_var& feature);
