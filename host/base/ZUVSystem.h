#pragma once

// What the host asks of the operating system and the processor: the environment, files, the stack, the log, the end
// of the process and the fetching of memory ahead of a read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#if defined(_MSC_VER)
#include <xmmintrin.h>
#endif

#include "host/base/ZUVExport.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// Asks the processor to bring the memory lines that hold `size` bytes from `data` into its cache, ahead of a read
/// that would otherwise wait for them. Nothing is read: any address will do.
inline void ZUVPrefetch(const void* data, std::size_t size = 1) {
    constexpr std::uintptr_t kLine = 64;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(data) + size;
    for (std::uintptr_t line = reinterpret_cast<std::uintptr_t>(data) & ~(kLine - 1); line < end; line += kLine) {
#if defined(_MSC_VER)
        _mm_prefetch(reinterpret_cast<const char*>(line), _MM_HINT_T0);
#else
        __builtin_prefetch(reinterpret_cast<const void*>(line));
#endif
    }
}

/// The value of an environment variable as UTF-8, valid until the variable is read or set again; null when it is not
/// set. An empty value is set.
ZUV_HOST_EXPORT const char* ZUVGetEnv(const char* name);
/// Sets an environment variable to a UTF-8 value, or removes it when `value` is null.
ZUV_HOST_EXPORT HRESULT ZUVSetEnv(const char* name, const char* value);

/// What separates the paths of a list in an environment variable.
ZUV_HOST_EXPORT std::string_view ZUVPathListSeparator();

/// The folder that the host library was loaded from.
ZUV_HOST_EXPORT ZUVUnicodeString ZUVHostLibraryFolder();

/// The address of what a library loaded in this process exports itself under that name (a C name, or a C++ linkage
/// name); null when the library is not loaded or exports no such name. `library` is the library's own name, without
/// the system's prefix or ending, such as "QORBm2".
ZUV_HOST_EXPORT const void* ZUVLibrarySymbol(std::string_view library, std::string_view name);

/// Cuts a path before its file name.
ZUV_HOST_EXPORT void ZUVSplitPath(std::string_view path, ZUVUnicodeString& folder, ZUVUnicodeString& fileName);

struct ZUVFClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

/// An open file, closed with its owner.
using ZUVFile = std::unique_ptr<std::FILE, ZUVFClose>;

/// Opens a file for reading ("r") or writing ("w"). Line ends are never translated.
ZUV_HOST_EXPORT HRESULT ZUVFOpen(const ZUVUnicodeString& path, std::string_view mode, ZUVFile& file);
/// The size of an open file in bytes; E_FAIL for anything but a regular file, or one too large to hold in memory.
ZUV_HOST_EXPORT HRESULT ZUVFSize(const ZUVFile& file, std::size_t& size);
/// Fills the buffer from an open file; E_FAIL when the file ends first.
ZUV_HOST_EXPORT HRESULT ZUVFRead(const ZUVFile& file, std::span<char> buffer);

/// Reads a whole file: opens, sizes and reads it.
ZUV_HOST_EXPORT HRESULT ZUVReadFile(const ZUVUnicodeString& path, std::string& content);
/// The number of the running process.
ZUV_HOST_EXPORT unsigned long long ZUVProcessId();
/// The arguments that the running program was started with, its name first, as UTF-8 texts. `argc` and `argv` are
/// those of `main`, whose texts are not UTF-8 on every system.
ZUV_HOST_EXPORT std::vector<std::string> ZUVProgramArguments(int argc, const char* const* argv);
/// Starts a program, named by the first of the arguments as a command names it, with the others as they stand: no
/// command interpreter reads them. It is given this process's standard streams and no other of its open files;
/// `exitCode` is its exit code once it has ended, of which every system passes on 0 to 255 alike. E_FAIL when it could
/// not be started (a batch file is not, which Windows would run through its command interpreter), an argument holds a
/// NUL character, or the program did not end by exiting (a signal or an exception that it did not handle ended it).
ZUV_HOST_EXPORT HRESULT ZUVRunProgram(std::span<const std::string> arguments, int& exitCode);

/// Writes a whole file through a temporary one, `path` "." process number ".tmp", that is flushed to disk and put in
/// the file's place in one step: a failure leaves the old file whole.
ZUV_HOST_EXPORT HRESULT ZUVReplaceFile(const ZUVUnicodeString& path, std::string_view content);
/// Makes a folder and those above it, unless it exists.
ZUV_HOST_EXPORT HRESULT ZUVCreateFolder(const ZUVUnicodeString& path);

/// The bytes of stack that the running thread has left below the caller's frame; the largest size when the system does
/// not tell.
ZUV_HOST_EXPORT std::size_t ZUVStackRoom();

/// Runs the function on a new thread whose stack has that many bytes, as a worker thread of the host may, and waits
/// for it. E_FAIL when no such thread could be started.
ZUV_HOST_EXPORT HRESULT ZUVRunOnNewThread(std::size_t stackBytes, const std::function<void()>& function);

/// Writes a line to the log of abnormal events, which is standard error.
ZUV_HOST_EXPORT void ZUVSysLogAbend(std::string_view text);
/// Writes a warning line on standard error.
ZUV_HOST_EXPORT void ZUVSysLogWarning(std::string_view text);

/// Receives the exit code; its answer is ignored.
using ZUVExitCallback = int (*)(int code);

/// Has a function called when the process ends: lower levels first, and within a level in order of registration.
ZUV_HOST_EXPORT void ZUVCallOnExit(ZUVExitCallback callback, int level);
/// Runs the exit callbacks and ends the process.
[[noreturn]] ZUV_HOST_EXPORT void ZUVExit(int code);
