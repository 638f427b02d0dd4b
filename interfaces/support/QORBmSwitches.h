#pragma once

/// The feature switches; QORBmSwitches.def tells what each does.
enum class QORBmSwitch {
#define QORBM_SWITCH(name, defaultValue) name,
#include "interfaces/support/QORBmInterfacesExport.h"
#include "interfaces/support/QORBmSwitches.def"
#undef QORBM_SWITCH
};

/// The values of the feature switches. A switch starts with the number in the environment variable "QORBM_" followed
/// by its name (`QORBM_DebugLexer=1`), or else with its default. The engine asks through QORBmActivation.h.
class QORBM2_INTERFACES_EXPORT QORBmSwitches {
public:
    static int Get(QORBmSwitch which);
    static bool IsOn(QORBmSwitch which) { return Get(which) != 0; }
    static void Set(QORBmSwitch which, int value);
    /// Takes every switch back to what the environment or its default says.
    static void Reset();
};
