#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

/// What the engine reads from the host's robot-simulation model.
class QORBM2_EXPORT QORBmTriggerServices {
public:
    /// Appends the procedures that the trigger of an activity run's activity spawns, one for each spawn task.
    /// E_UNEXPECTED for any other object; what was appended before a failure stays.
    static HRESULT FindSpawnableProceduresFromTriggerInstruction(ZUVBaseUnknown* instruction,
                                                                 ZUVListValZUVBaseUnknown_var& procedures);

    /// Whether the behaviour is one of this engine and the object an occurrence that may be linked to it.
    static bool IsLinkageCandidate(const ZUVBaseUnknown_var& object, const ZUVBaseUnknown_var& behavior);
};
