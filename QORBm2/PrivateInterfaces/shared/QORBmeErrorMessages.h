#pragma once

#include "host/base/ZUVMsgCatalog.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_FORWARD(QORIBmeCoreDataEntity);
ZUV_FORWARD(QORIBmeCoreIO);

/// The messages of validation, and the checks that several kinds of object share.
class QORBmeErrorMessages {
public:
    static constexpr std::string_view kCatalog = "QORBmeErrors";

    /// The key itself stands in when the catalog has no text.
    static ZUVUnicodeString BuildMessage(std::string_view key);
    static ZUVUnicodeString BuildMessage1(std::string_view key, const ZUVUnicodeString& parameter);
    static ZUVUnicodeString BuildMessage2(std::string_view key, const ZUVUnicodeString& first,
                                          const ZUVUnicodeString& second);

    // The checks answer as `QORIBmeCoreErrors::CheckErrors` does.

    /// Another instruction of the procedure has the same label; the instruction is its feature.
    static HRESULT CheckLabelRedeclaration(const ZUVBaseUnknown_var& instruction, Severity* severity,
                                           ZUVUnicodeString* message);
    /// Several mappings write an output of a behaviour or an input of an instance, and cannot be interlocks.
    static HRESULT CheckIOMultipleAssignment(const QORIBmeCoreIO_var& io, Severity* severity,
                                             ZUVUnicodeString* message);
    /// The uses of an untyped data entity disagree on its type.
    static HRESULT CheckErrorFlag(const QORIBmeCoreDataEntity_var& entity, Severity* severity,
                                  ZUVUnicodeString* message);
};

/// Tells the caller of a check about a problem, and answers S_OK. `describe()` runs only when a message is wanted.
HRESULT ReportProblem(Severity found, Severity* severity, ZUVUnicodeString* message, auto&& describe) {
    if (severity) *severity = found;
    if (message) *message = describe();
    return S_OK;
}

/// The same for an error that is a key of the validation catalog with its parameters.
template <class... Texts>
HRESULT ReportError(Severity* severity, ZUVUnicodeString* message, std::string_view key, const Texts&... parameters) {
    return ReportProblem(Severity::Error, severity, message, [&] {
        return ZUVMsgCatalog::BuildMessageOrKey(QORBmeErrorMessages::kCatalog, key, {ZUVUnicodeString(parameters)...});
    });
}

/// The status that clients are shown for the severity of a problem.
QORBmErrorLevel ErrorLevelOf(Severity severity);

/// Warnings for the user.
class QORBmeErrors {
public:
    /// An object of the older behaviour model was handed to this engine.
    static void DisplayWarningBM2BMEMessage();
};
