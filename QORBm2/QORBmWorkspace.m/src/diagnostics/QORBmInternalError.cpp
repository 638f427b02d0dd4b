#include "diagnostics/QORBmInternalError.h"

#include <utility>

QORBmInternalError::QORBmInternalError(ZUVString messageId, ZUVString catalog, std::vector<ZUVUnicodeString> parameters)
    : ZUVErrorClass(std::move(messageId), std::move(catalog)) {
    SetNLSDiagnosticParams(std::move(parameters));
}
