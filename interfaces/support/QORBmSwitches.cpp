/*
 * Holds all switch values in one table, which the first access fills from the environment and the
 * defaults.
 */
#include "interfaces/support/QORBmSwitches.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "host/base/ZUVSystem.h"

namespace {

/// A variable that does not start with a number leaves the default.
int InitialSwitchValue(const char* variable, int value) {
    if (const char* const setting = ZUVGetEnv(variable)) {
        const std::string_view text = setting;
        // Text after the number is ignored, so "1x" gives 1. A leading space or plus sign, or a
        // number too large for int, keeps the default.
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

auto InitialSwitchValues() {
    // The enumeration expands the same list, so each value's position equals its enumerator.
    return std::array{
#define QORBM_SWITCH(name, defaultValue) InitialSwitchValue("QORBM_" #name, defaultValue),
#include "interfaces/support/QORBmSwitches.def"
#undef QORBM_SWITCH
    };
}

auto& SwitchValues() {
    static auto values = InitialSwitchValues();
    return values;
}

}  // namespace

int QORBmSwitches::Get(QORBmSwitch which) { return SwitchValues().at(static_cast<std::size_t>(which)); }

void QORBmSwitches::Set(QORBmSwitch which, int value) { SwitchValues().at(static_cast<std::size_t>(which)) = value; }

// Reads the environment again, so variables changed since the first access take effect.
void QORBmSwitches::Reset() { SwitchValues() = InitialSwitchValues(); }
