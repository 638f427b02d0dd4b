// The operating-system calls of the host on Linux and other POSIX systems.

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/base/ZUVSystemCalls.h"

namespace ZUVSystemCalls {

namespace fs = std::filesystem;

const char* GetEnvironment(const char* name) { return std::getenv(name); }

bool SetEnvironment(const char* name, const char* value) {
    return (value ? setenv(name, value, 1) : unsetenv(name)) == 0;
}

// The system's paths are bytes, taken as they stand.
fs::path SystemPath(std::string_view text) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string_view PathListSeparator() { return ":"; }

fs::path HostLibraryFile() {
    Dl_info library{};
    if (!dladdr(reinterpret_cast<const void*>(&HostLibraryFile), &library) || !library.dli_fname) return {};
    return library.dli_fname;
}

const void* LibrarySymbol(std::string_view library, const std::string& name) {
    void* const handle = dlopen(("lib" + std::string(library) + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    // The search goes on into the libraries that it depends on: only a symbol that lies in the library itself counts.
    void* const symbol = dlsym(handle, name.c_str());
    Dl_info owner{};
    link_map* loaded = nullptr;
    const bool own = symbol && dladdr(symbol, &owner) && dlinfo(handle, RTLD_DI_LINKMAP, &loaded) == 0 &&
                     std::string_view(owner.dli_fname) == loaded->l_name;
    dlclose(handle);
    return own ? symbol : nullptr;
}

std::FILE* OpenFile(const fs::path& path, bool forWriting) {
    return std::fopen(path.c_str(), forWriting ? "wb" : "rb");
}

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

bool FlushToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

bool ReplaceByMove(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool RunOnNewThread(std::size_t stackBytes, const std::function<void()>& function) {
    // A stack of its own, below which a page faults: the system would hand a larger stack from its cache.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const memory = mmap(nullptr, stackBytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const bool started = mprotect(memory, page, PROT_NONE) == 0 &&
                         pthread_attr_setstack(&attributes, static_cast<char*>(memory) + page, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&function)) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    munmap(memory, stackBytes + page);
    return started;
}

unsigned long long ProcessId() { return static_cast<unsigned long long>(getpid()); }

// The arguments are bytes, which the programs of this system take as UTF-8.
std::vector<std::string> ProgramArguments(int argc, const char* const* argv) { return {argv, argv + argc}; }

std::optional<int> RunProgram(std::span<const std::string> arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The program is given the standard streams and no other file that this process holds open.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    pid_t child = 0;
    const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                         posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::uintptr_t LowestStackAddress() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* address = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &address, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? reinterpret_cast<std::uintptr_t>(address) : 0;
}

}  // namespace ZUVSystemCalls
