#pragma once

// What every fuzz target shares: the text of an input, and diagnostics that stay quiet unless they show a fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVAssert.h"
#include "host/base/ZUVRuntimeView.h"
#include "support/TemporaryFolder.h"

/// Drops the banners, which are how bad input is shown to the user, and stops at a soft assertion, which no input
/// may raise.
inline void StopAtSoftAssertions() {
    ZUVSetDiagnosticSink({
        .softAssertion =
            [](const char* file, int line) {
                std::fprintf(stderr, "soft assertion at %s:%d\n", file, line);
                std::abort();
            },
        .banner = [](std::string_view) {},
    });
}

/// Drops the banners and shows each place that raises a soft assertion once, for a reader whose input may hold what
/// the engine reports that way and goes on from.
inline void ShowSoftAssertionsOnce() {
    ZUVSetDiagnosticSink({
        .softAssertion =
            [](const char* file, int line) {
                static std::set<std::string> shown;
                if (shown.insert(std::string(file) + ":" + std::to_string(line)).second)
                    std::fprintf(stderr, "soft assertion at %s:%d\n", file, line);
            },
        .banner = [](std::string_view) {},
    });
}

inline std::string TextOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Writes an input as a client's catalog file, in a folder of the runtime view, and has it read. A refused file is
/// shown in a banner and reported by a `QORBmInternalError`.
template <class Read>
void ReadAsClientCatalog(std::string_view fileName, const std::uint8_t* data, std::size_t size, const Read& read) {
    static const TemporaryFolder folder;
    static const bool ready = (StopAtSoftAssertions(), ZUVRuntimeView::AppendFolder(folder.Path()), true);
    (void)ready;
    folder.WriteCatalog(fileName, TextOf(data, size));
    try {
        read();
    } catch (const QORBmInternalError&) {
    }
}
