#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

/// What the engine reads of triggers and of the resources that they work on.
class QORBM2_EXPORT QORBmTriggerServices {
public:
    /// Whether the behaviour is one of this engine, and the object an occurrence that is held only through holders.
    static bool IsLinkageCandidate(const ZUVBaseUnknown_var& object, const ZUVBaseUnknown_var& behavior);
};
