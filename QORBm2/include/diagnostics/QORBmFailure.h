#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVAssert.h"
#include "host/base/ZUVResult.h"

class ZUVError;

/// What a failure banner blames. Any other number reads as `Unclassified`.
enum class Diagnostic : unsigned {
    Unclassified = 0,
    CatalogInconsistency = 1,
    FailedCall = 2,     ///< "Expecting successfull HResult"
    MissingObject = 3,  ///< "Expecting valid pointer"
    InvalidUsage = 4,
    ImpossibleAllocation = 5,
    OutOfRange = 6,
    PathNotFound = 7,
};

/// Prints the failure banner of a diagnostic class, with the message of the error when one is given, and answers
/// E_FAIL.
QORBM2_EXPORT HRESULT QORFailedIdFct(Diagnostic diagnostic, const ZUVError* error = nullptr, const char* file = nullptr,
                                     int line = 0);
/// The same with the access-denied banner and E_ACCESSDENIED.
QORBM2_EXPORT HRESULT QORAccessDeniedIdFct(Diagnostic diagnostic, const ZUVError* error = nullptr,
                                           const char* file = nullptr, int line = 0);
/// As `QORFailedIdFct`, with a free message, which may be null.
QORBM2_EXPORT HRESULT QORFailedFct(const char* message, const ZUVError* error = nullptr, const char* file = nullptr,
                                   int line = 0);
/// As `QORAccessDeniedIdFct`, with a free message, which may be null.
QORBM2_EXPORT HRESULT QORAccessDeniedFct(const char* message, const ZUVError* error = nullptr,
                                         const char* file = nullptr, int line = 0);
/// Prints the throw banner and throws the error.
[[noreturn]] QORBM2_EXPORT void QORThrowError(ZUVError& error, const char* file, int line);
/// Prints the exit banner and ends the process.
[[noreturn]] QORBM2_EXPORT void QORExit(int code, const ZUVError* error, const char* file, int line);

/// Hands out an object: S_OK when there is one, else the failure banner of the diagnostic and E_FAIL.
template <class Handle, class Object>
HRESULT HandOut(Handle& answer, Object&& object, Diagnostic diagnostic = Diagnostic::FailedCall) {
    answer = static_cast<Object&&>(object);
    return answer ? S_OK : QORFailedIdFct(diagnostic);
}

// The ways to give up, besides the host's silent RETURN_IF_FAILED and its fatal ZUV_ASSERT.

/// When the call fails: raises the soft assertion and returns the call's code.
#define QOR_TRY(...)                                                                 \
    do {                                                                             \
        if (const HRESULT failure_ = (__VA_ARGS__); FAILED(failure_)) [[unlikely]] { \
            ZUV_SOFT_ASSERTION();                                                    \
            return failure_;                                                         \
        }                                                                            \
    } while (false)

/// When the condition is false: raises the soft assertion and returns E_UNEXPECTED.
#define QOR_EXPECT(...) QOR_TRY((__VA_ARGS__) ? S_OK : E_UNEXPECTED)

/// When the call fails: prints the banner of a failed call and returns E_FAIL.
#define QOR_REPORT(...) RETURN_IF_FAILED(FAILED(__VA_ARGS__) ? QORFailedIdFct(Diagnostic::FailedCall) : S_OK)

/// In a chain of checks: returns the answer of one that found a problem or failed, and goes on after S_FALSE.
#define QOR_CHECK(...)                                                                    \
    do {                                                                                  \
        if (const HRESULT finding_ = (__VA_ARGS__); finding_ != S_FALSE) return finding_; \
    } while (false)
