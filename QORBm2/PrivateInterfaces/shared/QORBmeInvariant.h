#pragma once

#include <string>
#include <string_view>

#include "host/base/ZUVAssert.h"

/// As `ZUV_ASSERT`, for an invariant that hosts know by a fixed text and not by the condition as it is written.
#define QOR_ASSERT_AS(text, ...) ((__VA_ARGS__) ? void() : ZUVFatalError("AssertionFailed:" text, __FILE__, __LINE__))

/// The same fatal error, for a text that is chosen when the invariant breaks.
[[noreturn]] inline void QORBreakInvariant(std::string_view text, const char* file, int line) {
    ZUVFatalError(std::string("AssertionFailed:").append(text), file, line);
}
