#include "support/SeededRun.h"

#include <cstdlib>

#include "host/base/ZUVSystem.h"

namespace {

std::uint64_t Setting(const std::string& name, std::uint64_t fallback) {
    const char* const text = ZUVGetEnv(name.c_str());
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

}  // namespace

SeededRun::SeededRun(std::string prefix, std::uint64_t defaultSteps)
    : _prefix(std::move(prefix)),
      _seed(Setting(_prefix + "_SEED", 1)),
      _steps(Setting(_prefix + "_STEPS", defaultSteps)),
      _random(static_cast<std::mt19937::result_type>(_seed)) {}

std::string SeededRun::Replay() const {
    return _prefix + "_SEED=" + std::to_string(_seed) + " " + _prefix + "_STEPS=" + std::to_string(_steps);
}
