#pragma once

// The few calls that differ between the operating systems, each written once for each in ZUVSystemPosix.cpp and
// ZUVSystemWindows.cpp, of which the build takes one. ZUVSystem.cpp builds the host's services on them. Paths are the
// system's own (`std::filesystem::path`), made from UTF-8 texts by `ZUVFileSystemPath`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZUVSystemCalls {

/// The value of an environment variable as UTF-8, valid until the variable is read or set again; null when it is not
/// set. An empty value is set.
const char* GetEnvironment(const char* name);
/// Sets an environment variable to a UTF-8 value, or removes it when `value` is null.
bool SetEnvironment(const char* name, const char* value);

/// The system's path that a UTF-8 text names. Where the system's paths are UTF-16, what is no UTF-8 in the text
/// becomes U+FFFD, as the system converts it.
std::filesystem::path SystemPath(std::string_view text);
/// A path of the system as a UTF-8 text with "/" between its parts. Where the system's paths are UTF-16, what is no
/// Unicode in the path becomes U+FFFD, as the system converts it.
std::string PathText(const std::filesystem::path& path);

/// What separates the folders of a list in an environment variable.
std::string_view PathListSeparator();

/// The file of the host library, found from the address of one of its functions; empty when unknown.
std::filesystem::path HostLibraryFile();

/// What a loaded library exports itself under a name; null when it is not loaded or exports no such name.
const void* LibrarySymbol(std::string_view library, const std::string& name);

/// Opens a file in binary mode, for reading or for writing from its start; null on failure.
std::FILE* OpenFile(const std::filesystem::path& path, bool forWriting);
/// The size of an open regular file; nothing for anything else or when unknown.
std::optional<std::uint64_t> RegularFileSize(std::FILE* file);
/// Writes what the file's buffers hold through to the disk.
bool FlushToDisk(std::FILE* file);
/// Puts a file in the place of another in one step, which a failure leaves as it was.
bool ReplaceByMove(const std::filesystem::path& from, const std::filesystem::path& to);

/// A number for the running process.
unsigned long long ProcessId();

/// The arguments that the running program was started with, its name first, as UTF-8. `argv` is what `main` was
/// given, in the system's own encoding of arguments.
std::vector<std::string> ProgramArguments(int argc, const char* const* argv);
/// Starts a program, named by the first argument as a command names it, with the others as they stand and through no
/// command interpreter, on the standard streams of this process and with no other of its open files, and waits for it:
/// its exit code, or nothing when it could not be started or did not exit.
std::optional<int> RunProgram(std::span<const std::string> arguments);

/// Runs the function on a new thread whose stack has that many bytes and no more, and waits for it; false when no
/// such thread could be started.
bool RunOnNewThread(std::size_t stackBytes, const std::function<void()>& function);

/// The lowest address of the running thread's stack, which grows down, that a frame may still use; 0 when unknown.
std::uintptr_t LowestStackAddress();

}  // namespace ZUVSystemCalls
