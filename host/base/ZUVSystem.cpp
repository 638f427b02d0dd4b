// The host's services over the operating system, written once on the few calls that differ (ZUVSystemCalls.h).

#include "host/base/ZUVSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystemCalls.h"

namespace {

namespace fs = std::filesystem;

// The order matters: `fflush` hands the stream's buffer to the system, and only then can
// `FlushToDisk` push it to the disk. Empty content skips `fwrite`, which would return 0 and look
// like a failure. The file is closed on return, before `ZUVReplaceFile` moves it.
HRESULT WriteDurably(const ZUVUnicodeString& path, std::string_view content) {
    ZUVFile file;
    RETURN_IF_FAILED(ZUVFOpen(path, "w", file));
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && ZUVSystemCalls::FlushToDisk(file.get()) ? S_OK : E_FAIL;
}

void WriteLogLine(std::string line) {
    // The line end joins the text first, so that a single `fwrite` puts out the whole line and
    // lines of several threads do not mix.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A multimap sorts by level and keeps equal levels in order of insertion, which gives the order in
// which the callbacks run.
std::multimap<int, ZUVExitCallback>& ExitCallbacksByLevel() {
    static std::multimap<int, ZUVExitCallback> callbacks;
    return callbacks;
}

/// Calls and forgets the registered functions.
void ZUVRunExitCallbacks(int code) {
    // Each entry leaves the map before its function is called, so a callback that itself ends the
    // process is not run again, and one registered meanwhile is still picked up by the loop.
    auto& callbacks = ExitCallbacksByLevel();
    while (!callbacks.empty()) callbacks.extract(callbacks.begin()).mapped()(code);
}

}  // namespace

HRESULT ZUVFOpen(const ZUVUnicodeString& path, std::string_view mode, ZUVFile& file) {
    if (mode != "r" && mode != "w") return E_INVALIDARG;
    // A file that the owner held before is closed here, and a failed opening leaves it null.
    file.reset(ZUVSystemCalls::OpenFile(ZUVFileSystemPath(path.Bytes()), mode == "w"));
    return file ? S_OK : E_FAIL;
}

HRESULT ZUVFSize(const ZUVFile& file, std::size_t& size) {
    const std::optional<std::uint64_t> bytes = ZUVSystemCalls::RegularFileSize(file.get());
    // The second test matters where `std::size_t` is narrower than 64 bits: the cast below would
    // cut the size.
    if (!bytes || *bytes > std::numeric_limits<std::size_t>::max()) return E_FAIL;
    size = static_cast<std::size_t>(*bytes);
    return S_OK;
}

HRESULT ZUVFRead(const ZUVFile& file, std::span<char> buffer) {
    // The buffer is read as one item, so the result is 1 only when every byte arrived. An empty
    // buffer would give 0 and is answered beforehand.
    return buffer.empty() || std::fread(buffer.data(), buffer.size(), 1, file.get()) == 1 ? S_OK : E_FAIL;
}

fs::path ZUVFileSystemPath(std::string_view path) { return ZUVSystemCalls::SystemPath(path); }

ZUVUnicodeString ZUVPathText(const fs::path& path) { return ZUVSystemCalls::PathText(path); }

const char* ZUVGetEnv(const char* name) { return ZUVSystemCalls::GetEnvironment(name); }

HRESULT ZUVSetEnv(const char* name, const char* value) {
    return ZUVSystemCalls::SetEnvironment(name, value) ? S_OK : E_FAIL;
}

std::string_view ZUVPathListSeparator() { return ZUVSystemCalls::PathListSeparator(); }

ZUVUnicodeString ZUVHostLibraryFolder() {
    const fs::path library = ZUVSystemCalls::HostLibraryFile();
    if (library.empty()) return {};
    std::error_code ignored;
    // Symbolic links are resolved first, so a library loaded through a link gives the folder of
    // the real file.
    return ZUVPathText(fs::weakly_canonical(library, ignored).parent_path());
}

const void* ZUVLibrarySymbol(std::string_view library, std::string_view name) {
    return ZUVSystemCalls::LibrarySymbol(library, std::string(name));
}

// `/a/b.txt` gives `/a` and `b.txt`; a bare `b.txt` gives an empty folder.
void ZUVSplitPath(std::string_view path, ZUVUnicodeString& folder, ZUVUnicodeString& fileName) {
    const fs::path whole = ZUVFileSystemPath(path);
    folder = ZUVPathText(whole.parent_path());
    fileName = ZUVPathText(whole.filename());
}

HRESULT ZUVReadFile(const ZUVUnicodeString& path, std::string& content) {
    ZUVFile file;
    RETURN_IF_FAILED(ZUVFOpen(path, "r", file));
    std::size_t size = 0;
    RETURN_IF_FAILED(ZUVFSize(file, size));
    // From here on a failure leaves `content` resized and perhaps partly filled, so it is
    // meaningful only on success.
    content.resize(size);
    return ZUVFRead(file, content);
}

unsigned long long ZUVProcessId() { return ZUVSystemCalls::ProcessId(); }

std::vector<std::string> ZUVProgramArguments(int argc, const char* const* argv) {
    return ZUVSystemCalls::ProgramArguments(argc, argv);
}

HRESULT ZUVRunProgram(std::span<const std::string> arguments, int& exitCode) {
    // A text passed to a program ends at its first NUL character: one that holds one cannot be passed as it stands.
    if (arguments.empty() || std::ranges::any_of(arguments, [](const std::string& argument) {
            return argument.find('\0') != std::string::npos;
        })) {
        return E_FAIL;
    }
    // Output still buffered here is written out before the program starts, or it could appear
    // after the program's own on the shared streams.
    std::fflush(nullptr);
    const std::optional<int> code = ZUVSystemCalls::RunProgram(arguments);
    if (!code) return E_FAIL;
    exitCode = *code;
    return S_OK;
}

HRESULT ZUVReplaceFile(const ZUVUnicodeString& path, std::string_view content) {
    // The process number keeps two programs that save the same file from writing into one temporary.
    const ZUVUnicodeString temporary = path + "." + std::to_string(ZUVProcessId()) + ".tmp";
    // The temporary lies beside the target, thus in the same folder, so the move need not cross
    // file systems. It is tried only after a complete write; if either step fails, the temporary
    // is removed and `path` is not touched.
    if (SUCCEEDED(WriteDurably(temporary, content)) &&
        ZUVSystemCalls::ReplaceByMove(ZUVFileSystemPath(temporary.Bytes()), ZUVFileSystemPath(path.Bytes()))) {
        return S_OK;
    }
    std::error_code ignored;
    fs::remove(ZUVFileSystemPath(temporary.Bytes()), ignored);
    return E_FAIL;
}

HRESULT ZUVCreateFolder(const ZUVUnicodeString& path) {
    std::error_code error;
    fs::create_directories(ZUVFileSystemPath(path.Bytes()), error);
    // The error is asked, not the function's answer, which is false also when the folder exists
    // already.
    return error ? E_FAIL : S_OK;
}

std::size_t ZUVStackRoom() {
    // Asked once a thread.
    thread_local const std::uintptr_t lowest = ZUVSystemCalls::LowestStackAddress();
    // An unknown limit counts as unlimited room, so a caller that compares it with a need goes on.
    if (lowest == 0) return std::numeric_limits<std::size_t>::max();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // With the lowest address 0x1000 and a frame at 0x5000, 0x4000 bytes remain. At or below the
    // limit the answer is 0, as the unsigned difference would wrap around.
    return here > lowest ? here - lowest : 0;
}

HRESULT ZUVRunOnNewThread(std::size_t stackBytes, const std::function<void()>& function) {
    return ZUVSystemCalls::RunOnNewThread(stackBytes, function) ? S_OK : E_FAIL;
}

void ZUVSysLogAbend(std::string_view text) { WriteLogLine(std::string(text)); }

void ZUVSysLogWarning(std::string_view text) { WriteLogLine("Warning: " + std::string(text)); }

void ZUVCallOnExit(ZUVExitCallback callback, int level) {
    // This first use also constructs the map before `std::atexit` is called, so the map is
    // destroyed only after the hook has run. The first hook to run empties the map, and the others
    // find nothing to do.
    ExitCallbacksByLevel().emplace(level, callback);
    // Hooked at each registration, so that the callback runs before the destructor of any static that exists by now.
    std::atexit([] { ZUVRunExitCallbacks(EXIT_SUCCESS); });
}

void ZUVExit(int code) {
    // Run before `std::exit`, so that the callbacks receive the real code: the hooks, which pass
    // EXIT_SUCCESS, then find the map empty.
    ZUVRunExitCallbacks(code);
    std::exit(code);
}
