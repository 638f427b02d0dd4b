#pragma once

// What the host asks of the operating system: the environment, files, the stack, the log and the end of the process.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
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

struct ZUVFClose {
    void operator()(std::FILE* file) const noexcept;
};

/// An open file, closed with its owner.
using ZUVFile = std::unique_ptr<std::FILE, ZUVFClose>;

/// Opens a file for reading ("r") or writing ("w"). Line ends are never translated.
HRESULT ZUVFOpen(const ZUVUnicodeString& path, std::string_view mode, ZUVFile& file);
/// The size of an open file in bytes; E_FAIL for anything but a regular file.
HRESULT ZUVFSize(const ZUVFile& file, std::size_t& size);
/// Fills the buffer; E_FAIL when the file ends first.
HRESULT ZUVFRead(const ZUVFile& file, std::span<char> buffer);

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
/// Calls and forgets the registered functions. The end of the process does this by itself.
void ZUVRunExitCallbacks(int code);
/// Runs the exit callbacks and ends the process.
[[noreturn]] void ZUVExit(int code);
