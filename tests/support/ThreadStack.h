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

/// Whether the engine's frames follow the Windows x64 calling convention. They are larger there, and 2,000 levels of
/// the costliest nestings do not fit a stack of 1 MB yet.
constexpr bool kWindowsFrames =
#if defined(_WIN64)
    true;
#else
    false;
#endif

/// The reason a test of 2,000 levels on 1 MB of stack is skipped where the frames are those of Windows.
inline constexpr const char* kTwoThousandLevelsDoNotFitYet =
    "With the Windows x64 calling convention 2,000 levels of nesting do not fit 1 MB of stack yet";
