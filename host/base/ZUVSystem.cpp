#include "host/base/ZUVSystem.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct ZUVFClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

/// An open file, closed with its owner.
using ZUVFile = std::unique_ptr<std::FILE, ZUVFClose>;

/// Opens a file for reading ("r") or writing ("w"). Line ends are never translated.
HRESULT ZUVFOpen(const ZUVUnicodeString& path, std::string_view mode, ZUVFile& file) {
    file.reset(std::fopen(path.CastToCharPtr(), (std::string(mode) + 'b').c_str()));
    return file ? S_OK : E_FAIL;
}

/// The size of an open file in bytes; E_FAIL for anything but a regular file.
HRESULT ZUVFSize(const ZUVFile& file, std::size_t& size) {
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return E_FAIL;
    size = static_cast<std::size_t>(status.st_size);
    return S_OK;
}

/// Fills the buffer; E_FAIL when the file ends first.
HRESULT ZUVFRead(const ZUVFile& file, std::span<char> buffer) {
    return buffer.empty() || std::fread(buffer.data(), buffer.size(), 1, file.get()) == 1 ? S_OK : E_FAIL;
}

HRESULT WriteDurably(const ZUVUnicodeString& path, std::string_view content) {
    ZUVFile file;
    RETURN_IF_FAILED(ZUVFOpen(path, "w", file));
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 ? S_OK : E_FAIL;
}

void WriteLogLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::multimap<int, ZUVExitCallback>& ExitCallbacksByLevel() {
    static std::multimap<int, ZUVExitCallback> callbacks;
    return callbacks;
}

/// Calls and forgets the registered functions.
void ZUVRunExitCallbacks(int code) {
    auto& callbacks = ExitCallbacksByLevel();
    while (!callbacks.empty()) callbacks.extract(callbacks.begin()).mapped()(code);
}

}  // namespace

const char* ZUVGetEnv(const char* name) { return std::getenv(name); }

std::string_view ZUVPathListSeparator() { return ":"; }

ZUVUnicodeString ZUVHostLibraryFolder() {
    static const char anchor = 0;
    Dl_info library{};
    if (!dladdr(&anchor, &library)) return {};
    std::error_code ignored;
    return fs::weakly_canonical(library.dli_fname, ignored).parent_path().string();
}

void ZUVSplitPath(std::string_view path, ZUVUnicodeString& folder, ZUVUnicodeString& fileName) {
    const fs::path whole(path);
    folder = whole.parent_path().string();
    fileName = whole.filename().string();
}

HRESULT ZUVReadFile(const ZUVUnicodeString& path, std::string& content) {
    ZUVFile file;
    RETURN_IF_FAILED(ZUVFOpen(path, "r", file));
    std::size_t size = 0;
    RETURN_IF_FAILED(ZUVFSize(file, size));
    content.resize(size);
    return ZUVFRead(file, content);
}

HRESULT ZUVReplaceFile(const ZUVUnicodeString& path, std::string_view content) {
    // The process number keeps two programs that save the same file from writing into one temporary.
    const ZUVUnicodeString temporary = path + "." + std::to_string(getpid()) + ".tmp";
    std::error_code error;
    if (SUCCEEDED(WriteDurably(temporary, content))) {
        fs::rename(temporary.Bytes(), path.Bytes(), error);
        if (!error) return S_OK;
    }
    fs::remove(temporary.Bytes(), error);
    return E_FAIL;
}

HRESULT ZUVCreateFolder(const ZUVUnicodeString& path) {
    std::error_code error;
    fs::create_directories(path.Bytes(), error);
    return error ? E_FAIL : S_OK;
}

std::size_t ZUVStackRoom() {
    // The lowest address of the running thread's stack, which grows down; 0 when unknown. Asked once a thread.
    thread_local const std::uintptr_t lowest = [] {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::uintptr_t{0};
        void* address = nullptr;
        std::size_t size = 0;
        const bool known = pthread_attr_getstack(&attributes, &address, &size) == 0;
        pthread_attr_destroy(&attributes);
        return known ? reinterpret_cast<std::uintptr_t>(address) : std::uintptr_t{0};
    }();
    if (lowest == 0) return std::numeric_limits<std::size_t>::max();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here > lowest ? here - lowest : 0;
}

void ZUVSysLogAbend(std::string_view text) { WriteLogLine(std::string(text)); }

void ZUVSysLogWarning(std::string_view text) { WriteLogLine("Warning: " + std::string(text)); }

void ZUVCallOnExit(ZUVExitCallback callback, int level) {
    ExitCallbacksByLevel().emplace(level, callback);
    // Hooked at each registration, so that the callback runs before the destructor of any static that exists by now.
    std::atexit([] { ZUVRunExitCallbacks(EXIT_SUCCESS); });
}

void ZUVExit(int code) {
    ZUVRunExitCallbacks(code);
    std::exit(code);
}
