/*
 * Builds an error's texts on demand from its message id and catalog, and throws the error without
 * losing its class. Nothing is looked up until a text is asked for, so an error can be created and
 * thrown without touching the catalog.
 */
#include "host/base/ZUVError.h"

#include <utility>

#include "host/base/ZUVMsgCatalog.h"

ZUVError::ZUVError(unsigned id, ZUVString messageId, ZUVString catalog)
    : _id(id), _messageId(std::move(messageId)), _catalog(std::move(catalog)) {}

ZUVError::ZUVError(ZUVString messageId, ZUVString catalog)
    : _messageId(std::move(messageId)), _catalog(std::move(catalog)) {}

ZUVError& ZUVError::Setup(const char* file, int line) {
    _file = file;
    _line = line;
    return *this;
}

void ZUVError::SetNLSDiagnosticParams(std::vector<ZUVUnicodeString> parameters) { _parameters = std::move(parameters); }

ZUVUnicodeString ZUVError::GetNLSRequest() const {
    // Only the diagnostic is given the parameters.
    return ZUVMsgCatalog::BuildMessage(_catalog, _messageId + ".Request");
}

ZUVUnicodeString ZUVError::GetNLSDiagnostic() const {
    return ZUVMsgCatalog::BuildMessageOrKey(_catalog, _messageId, _parameters);
}

ZUVUnicodeString ZUVError::GetNLSAdvice() const {
    return ZUVMsgCatalog::BuildMessage(_catalog, _messageId + ".Advice");
}

ZUVUnicodeString ZUVError::GetNLSMessage() const {
    ZUVUnicodeString message;
    for (const ZUVUnicodeString& line : {GetNLSRequest(), GetNLSDiagnostic(), GetNLSAdvice()}) {
        // Absent parts leave no blank line: no request, diagnostic A and advice B give A, a line
        // break and B.
        if (!message.empty() && !line.empty()) message += '\n';
        message += line;
    }
    return message;
}

std::unique_ptr<ZUVError> ZUVError::CloneSelf() const { return std::make_unique<ZUVError>(*this); }

// Capture is virtual, so the copy has the derived class; throwing *this would slice it to
// ZUVError.
void ZUVError::Throw(const char* file, int line) { std::rethrow_exception(Setup(file, line).Capture()); }

// Defined here as well, so that the library exports it to programs that take its address.
constexpr std::string_view ZUVError::kClassName;
