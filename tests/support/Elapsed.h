#pragma once

#include <chrono>
#include <utility>

/// The time that a call takes, by the steady clock, which counts in steps well below a microsecond on every system the
/// tests run on. The C library's `clock` would not do for a short call: it counts in steps of a millisecond or more on
/// Windows, where the call would often measure no time at all.
template <class Call>
std::chrono::steady_clock::duration TimeOf(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Call>(call)();
    return std::chrono::steady_clock::now() - start;
}
