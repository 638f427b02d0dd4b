#pragma once

#include <functional>
#include <string_view>
#include "host/base/ZUVExport.h"

/// Reports an unexpected state on standard error, and returns.
ZUV_HOST_EXPORT void ZUVSoftAssertion(const char* file, int line);

/// Reports a broken invariant on standard error and ends the process.
[[noreturn]] ZUV_HOST_EXPORT void ZUVFatalError(std::string_view text, const char* file, int line);

/// Writes a diagnostic banner on standard output.
ZUV_HOST_EXPORT void ZUVPrintBanner(std::string_view text);

/// Where soft assertions and banners go instead of the standard streams. An empty function stands for the stream.
struct ZUVDiagnosticSink {
    std::function<void(const char* file, int line)> softAssertion;
    std::function<void(std::string_view text)> banner;
};

/// Installs a sink and answers the previous one.
ZUV_HOST_EXPORT ZUVDiagnosticSink ZUVSetDiagnosticSink(ZUVDiagnosticSink sink);

#define ZUV_SOFT_ASSERTION() ZUVSoftAssertion(__FILE__, __LINE__)

/// States an invariant: when it is broken, the fatal error "AssertionFailed:" followed by the condition.
#define ZUV_ASSERT(...) ((__VA_ARGS__) ? void() : ZUVFatalError("AssertionFailed:" #__VA_ARGS__, __FILE__, __LINE__))
