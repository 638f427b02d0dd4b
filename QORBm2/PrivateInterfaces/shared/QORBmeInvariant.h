#pragma once

#include "host/base/ZUVAssert.h"

/// As `ZUV_ASSERT`, for an invariant that hosts know by a fixed text and not by the condition as it is written.
#define QOR_ASSERT_AS(text, ...) ((__VA_ARGS__) ? void() : ZUVFatalError("AssertionFailed:" text, __FILE__, __LINE__))
