#pragma once

/// Marks what the library exports; all else is hidden.
#if !defined(_WIN32)
#define QORBM2_EXPORT __attribute__((visibility("default")))
#elif defined(QORBm2_EXPORTS)
#define QORBM2_EXPORT __declspec(dllexport)
#else
#define QORBM2_EXPORT __declspec(dllimport)
#endif
