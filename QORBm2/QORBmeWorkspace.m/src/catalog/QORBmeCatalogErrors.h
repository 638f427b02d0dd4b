#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "diagnostics/QORBmFailure.h"
#include "diagnostics/QORBmInternalError.h"

/// The message catalog of the late-type catalog.
inline constexpr std::string_view kLateTypeMessages = "QORBmeCatalog";

/// Prints the banner of one of its messages, and answers E_FAIL.
inline HRESULT ReportLateTypeError(Diagnostic diagnostic, const char* messageId,
                                   std::vector<ZUVUnicodeString> parameters) {
    const QORBmInternalError error(messageId, kLateTypeMessages, std::move(parameters));
    return QORFailedIdFct(diagnostic, &error);
}
