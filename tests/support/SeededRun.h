#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

/// The seed and length of a randomized test, from the settings `<prefix>_SEED` (default 1) and `<prefix>_STEPS`, and
/// the choices drawn from that seed, so that a failure is replayed by the two settings that it shows.
class SeededRun {
public:
    SeededRun(std::string prefix, std::uint64_t defaultSteps);

    std::uint64_t Steps() const { return _steps; }
    /// The settings that replay the run.
    std::string Replay() const;
    /// From 0 to `count` - 1.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }
    bool Chance(int percent) { return static_cast<int>(Pick(100)) < percent; }

private:
    std::string _prefix;
    std::uint64_t _seed;
    std::uint64_t _steps;
    std::mt19937 _random;
};
