/*
 * Sends soft assertions and banners to replaceable functions, falling back to the standard streams
 * where none is installed. A fatal error bypasses them: it writes to standard error and aborts.
 */
#include "host/base/ZUVAssert.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Never destroyed: the destructors of other static objects may still report.
ZUVDiagnosticSink& Sink() {
    static auto* const sink = new ZUVDiagnosticSink;
    return *sink;
}

}  // namespace

void ZUVSoftAssertion(const char* file, int line) {
    if (Sink().softAssertion) return Sink().softAssertion(file, line);
    std::fprintf(stderr, "Soft assertion failed in %s, line %d\n", file, line);
}

void ZUVFatalError(std::string_view text, const char* file, int line) {
    // abort need not flush open streams, so buffered output could otherwise be lost.
    std::fflush(stdout);
    std::fprintf(stderr, "Fatal error: %.*s in %s, line %d\n", static_cast<int>(text.size()), text.data(), file, line);
    std::abort();
}

void ZUVPrintBanner(std::string_view text) {
    if (Sink().banner) return Sink().banner(text);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The answered sink lets a caller restore it later.
ZUVDiagnosticSink ZUVSetDiagnosticSink(ZUVDiagnosticSink sink) { return std::exchange(Sink(), std::move(sink)); }
