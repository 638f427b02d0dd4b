#pragma once

// What a library lets out. Every library is built with its symbols hidden and has its own export mark, defined from
// the two below: the mark exports while its library is built (the build defines `<Library>_EXPORTS` there) and
// imports everywhere else, so that a program or another library reaches the library's functions and data through the
// library itself. On Windows a library must find every symbol that it uses when it is linked; on Linux the same marks
// keep the same names inside.
#if defined(_WIN32)
#define ZUV_DLL_EXPORT __declspec(dllexport)
#define ZUV_DLL_IMPORT __declspec(dllimport)
#else
#define ZUV_DLL_EXPORT __attribute__((visibility("default")))
#define ZUV_DLL_IMPORT __attribute__((visibility("default")))
#endif

/// Marks what the host library exports.
#if defined(ZUVHost_EXPORTS)
#define ZUV_HOST_EXPORT ZUV_DLL_EXPORT
#else
#define ZUV_HOST_EXPORT ZUV_DLL_IMPORT
#endif
