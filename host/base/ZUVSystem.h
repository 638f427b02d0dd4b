#pragma once

// What the host asks of the operating system: the environment, files, the stack, the log and the end of the process.

#include <cstddef>
#include <string>
#include <string_view>

#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// The value of an environment variable; null when it is not set.
const char* ZUVGetEnv(const char* name);

/// What separates the paths of a list in an environment variable.
std::string_view ZUVPathListSeparator();

/// The folder that the host library was loaded from.
ZUVUnicodeString ZUVHostLibraryFolder();

/// Cuts a path before its file name.
void ZUVSplitPath(std::string_view path, ZUVUnicodeString& folder, ZUVUnicodeString& fileName);

/// Reads a whole file.
HRESULT ZUVReadFile(const ZUVUnicodeString& path, std::string& content);
/// Writes a whole file through a temporary one that is flushed and renamed: a failure leaves the old file whole.
HRESULT ZUVReplaceFile(const ZUVUnicodeString& path, std::string_view content);
/// Makes a folder and those above it, unless it exists.
HRESULT ZUVCreateFolder(const ZUVUnicodeString& path);

/// The bytes of stack that the running thread has left below the caller's frame; the largest size when the system does
/// not tell.
std::size_t ZUVStackRoom();

/// Writes a line to the log of abnormal events, which is standard error.
void ZUVSysLogAbend(std::string_view text);
/// Writes a warning line on standard error.
void ZUVSysLogWarning(std::string_view text);

/// Receives the exit code; its answer is ignored.
using ZUVExitCallback = int (*)(int code);

/// Has a function called when the process ends: lower levels first, and within a level in order of registration.
void ZUVCallOnExit(ZUVExitCallback callback, int level);
/// Runs the exit callbacks and ends the process.
[[noreturn]] void ZUVExit(int code);
