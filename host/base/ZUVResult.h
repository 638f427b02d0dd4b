#pragma once

#include <cstdint>

/// What an operation answers: a success is not negative, so S_FALSE ("no", "nothing found") is one too.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_PENDING = static_cast<HRESULT>(0x8000000A);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

/// S_OK for yes, S_FALSE for no.
constexpr HRESULT OkIf(bool yes) { return yes ? S_OK : S_FALSE; }

/// Returns the code of a failed call, without any report.
#define RETURN_IF_FAILED(...)                                                      \
    do {                                                                           \
        if (const HRESULT failure_ = (__VA_ARGS__); FAILED(failure_)) [[unlikely]] \
            return failure_;                                                       \
    } while (false)
