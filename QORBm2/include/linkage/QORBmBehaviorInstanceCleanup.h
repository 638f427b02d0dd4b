#pragma once

#include "QORBm2Export.h"

/// The host's switch for the clean-up of behaviour instances that a newer instance has replaced.
class QORBM2_EXPORT QORBmBehaviorInstanceCleanup {
public:
    static bool IsBehaviorInstanceCleanupActivated();
};
