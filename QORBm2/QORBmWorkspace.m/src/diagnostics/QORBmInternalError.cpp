#include "diagnostics/QORBmInternalError.h"

#include <utility>

QORBmInternalError::QORBmInternalError(ZUVString messageId, ZUVString catalog, std::vector<ZUVUnicodeString> parameters)
    : ZUVErrorClass(std::move(messageId), std::move(catalog)) {
    SetNLSDiagnosticParams(std::move(parameters));
}

// Defined here as well, so that the library exports it to programs that take its address.
constexpr std::string_view QORBmInternalError::kClassName;
