#pragma once

#include <cstddef>
#include <functional>

/// Runs the function on a new thread whose stack has that many bytes, as a host's worker thread may, and waits for it.
void RunOnThreadStack(std::size_t bytes, const std::function<void()>& function);

/// Whether the engine was built optimised and without the address sanitizer, so that its frames are the small ones
/// that the figures of a release build assume.
constexpr bool kReleaseFrames =
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif
