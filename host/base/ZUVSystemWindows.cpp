// The operating-system calls of the host on Windows. Texts are UTF-8 inside and UTF-16 at the system.

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "host/base/ZUVSystemCalls.h"

namespace {

std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Narrow(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

/// The stack reservation that `RunOnNewThread` started the running thread with; 0 on any other thread.
thread_local std::size_t threadStackReservation = 0;

/// A reservation is made in whole units of the allocation granularity.
std::uintptr_t WholeReservation(std::size_t bytes) {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const std::uintptr_t unit = system.dwAllocationGranularity;
    return (bytes + unit - 1) / unit * unit;
}

/// Some systems give a thread more stack than a small reservation asks for (Wine gives at least 1 MB): the rest is
/// made unusable, so that the running thread has the stack it asked for and no more.
void KeepStackToReservation(std::size_t bytes) {
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    const std::uintptr_t reserved = WholeReservation(bytes);
    DWORD previous = 0;
    if (low != 0 && high - low > reserved) {
        VirtualProtect(reinterpret_cast<void*>(low), high - reserved - low, PAGE_NOACCESS, &previous);
    }
}

/// An argument written so that a program's parsing of its command line, that of the C runtime and of
/// `CommandLineToArgvW`, gives it back as it stands: within quotes when it holds a blank or a quote or is empty, each
/// quote after a backslash, and the backslashes doubled where a quote follows them.
std::wstring QuotedArgument(std::wstring_view argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos)
        return std::wstring(argument);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted += L'"';
}

/// Whether the system would start the program through its command interpreter, which reads the arguments as part of a
/// command: it does so for a batch file, whose name the system reads without its trailing dots and blanks.
bool IsBatchFile(std::wstring_view name) {
    while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.remove_suffix(1);
    if (name.size() < 4) return false;
    std::wstring extension(name.substr(name.size() - 4));
    for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
    return extension == L".bat" || extension == L".cmd";
}

/// Copies of this process's standard handles that a program started from it inherits, so that it reads and writes the
/// same streams; this process's own handles keep their flags.
class InheritedStandardHandles {
public:
    InheritedStandardHandles() {
        const HANDLE self = GetCurrentProcess();
        const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
        for (std::size_t i = 0; i < std::size(which); ++i) {
            const HANDLE handle = GetStdHandle(which[i]);
            if (handle && handle != INVALID_HANDLE_VALUE &&
                DuplicateHandle(self, handle, self, &_copies[i], 0, TRUE, DUPLICATE_SAME_ACCESS)) {
                _inherited.push_back(_copies[i]);
            }
        }
    }
    ~InheritedStandardHandles() {
        for (const HANDLE copy : _inherited) CloseHandle(copy);
    }
    InheritedStandardHandles(const InheritedStandardHandles&) = delete;
    InheritedStandardHandles& operator=(const InheritedStandardHandles&) = delete;

    HANDLE Input() const { return _copies[0]; }
    HANDLE Output() const { return _copies[1]; }
    HANDLE Error() const { return _copies[2]; }
    /// The copies, each once: the only handles that the program inherits.
    std::vector<HANDLE>& All() { return _inherited; }

private:
    HANDLE _copies[3] = {};
    std::vector<HANDLE> _inherited;
};

/// The list of the handles that a started program inherits, and no other of this process's inheritable handles.
class InheritedHandleList {
public:
    explicit InheritedHandleList(std::vector<HANDLE>& handles) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        _storage.resize(size);
        const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(_storage.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        _list = list;
        if (!UpdateProcThreadAttribute(_list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                       handles.size() * sizeof(HANDLE), nullptr, nullptr)) {
            DeleteProcThreadAttributeList(std::exchange(_list, nullptr));
        }
    }
    ~InheritedHandleList() {
        if (_list) DeleteProcThreadAttributeList(_list);
    }
    InheritedHandleList(const InheritedHandleList&) = delete;
    InheritedHandleList& operator=(const InheritedHandleList&) = delete;

    /// Nothing when the list could not be made.
    LPPROC_THREAD_ATTRIBUTE_LIST Get() const { return _list; }

private:
    std::vector<char> _storage;
    LPPROC_THREAD_ATTRIBUTE_LIST _list = nullptr;
};

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

// Standard output and standard error carry the same bytes as on other systems: no line end is translated.
[[maybe_unused]] const bool kBinaryStandardStreams = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

}  // namespace

namespace ZUVSystemCalls {

namespace fs = std::filesystem;

const char* GetEnvironment(const char* name) {
    // The system keeps UTF-16: the UTF-8 copy of each variable read lives here until it is read again.
    thread_local std::map<std::string, std::string, std::less<>> values;
    const std::wstring wideName = Wide(name);
    std::vector<wchar_t> value(256);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return nullptr;
        if (length < value.size()) return (values[name] = Narrow({value.data(), length})).c_str();
        value.resize(length);
    }
}

bool SetEnvironment(const char* name, const char* value) {
    return SetEnvironmentVariableW(Wide(name).c_str(), value ? Wide(value).c_str() : nullptr) != 0;
}

// Converted by the system, which never fails on a text that is no UTF-8 or UTF-16, unlike the standard library's path.
fs::path SystemPath(std::string_view text) { return fs::path(Wide(text)); }

std::string PathText(const fs::path& path) { return Narrow(path.generic_wstring()); }

std::string_view PathListSeparator() { return ";"; }

fs::path HostLibraryFile() {
    HMODULE library = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&HostLibraryFile), &library)) {
        return {};
    }
    std::vector<wchar_t> file(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(library, file.data(), static_cast<DWORD>(file.size()));
        if (length == 0) return {};
        if (length < file.size()) return fs::path(std::wstring(file.data(), length));
        file.resize(file.size() * 2);
    }
}

const void* LibrarySymbol(std::string_view library, const std::string& name) {
    const HMODULE loaded = GetModuleHandleW(Wide(std::string(library) + ".dll").c_str());
    return loaded ? reinterpret_cast<const void*>(GetProcAddress(loaded, name.c_str())) : nullptr;
}

std::FILE* OpenFile(const fs::path& path, bool forWriting) { return _wfopen(path.c_str(), forWriting ? L"wb" : L"rb"); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
    const HANDLE handle = HandleOf(file);
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    return std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow;
}

bool FlushToDisk(std::FILE* file) { return FlushFileBuffers(HandleOf(file)) != 0; }

bool ReplaceByMove(const fs::path& from, const fs::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RunOnNewThread(std::size_t stackBytes, const std::function<void()>& function) {
    // The size is the stack's whole reservation, not the part committed at the start.
    struct Work {
        std::size_t stackBytes;
        const std::function<void()>& function;
        bool finished = false;
    } work{stackBytes, function};
    const auto run = [](void* argument) -> DWORD {
        Work& work = *static_cast<Work*>(argument);
        threadStackReservation = work.stackBytes;
        KeepStackToReservation(work.stackBytes);
        work.function();
        work.finished = true;
        return 0;
    };
    const HANDLE thread = CreateThread(nullptr, stackBytes, run, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) return false;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (!work.finished) {
        // Some systems end only the thread whose stack overflows, where others end the process: end it here too, so
        // that the caller never goes on as if the work were done.
        std::fputs("A thread ended before its work was done, as when its stack overflows\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return true;
}

unsigned long long ProcessId() { return GetCurrentProcessId(); }

// `main` is given the arguments in the system's narrow code page, which may not hold every character of them: they are
// read again from the command line, which is UTF-16.
std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::optional<int> RunProgram(std::span<const std::string> arguments) {
    if (IsBatchFile(Wide(arguments.front()))) return std::nullopt;
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += QuotedArgument(Wide(argument));
    }
    InheritedStandardHandles standard;
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = standard.Input();
    startup.StartupInfo.hStdOutput = standard.Output();
    startup.StartupInfo.hStdError = standard.Error();
    // Without the list a program would inherit every inheritable handle of this process, as the files that the C
    // runtime opens; an empty list cannot be given, and then nothing is inherited.
    std::optional<InheritedHandleList> handles;
    if (!standard.All().empty()) {
        handles.emplace(standard.All());
        if (!handles->Get()) return std::nullopt;
        startup.lpAttributeList = handles->Get();
    }
    PROCESS_INFORMATION process{};
    // Without an application name the system finds the program as a command line names it, ".exe" added.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, handles.has_value(),
                        EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo, &process)) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    DWORD code = 0;
    const bool ended =
        WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    // A program ended by an exception that it did not handle, as a fault, ends with the exception's code, whose two
    // highest bits are set: it did not end by exiting, as one ended by a signal elsewhere.
    if (!ended || (code & 0xC0000000) == 0xC0000000) return std::nullopt;
    return static_cast<int>(code);
}

std::uintptr_t LowestStackAddress() {
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    if (low == 0) return 0;
    // A thread that this layer started has only the stack that it asked for.
    if (threadStackReservation != 0) {
        low = std::max<std::uintptr_t>(low, high - WholeReservation(threadStackReservation));
    }
    // The system keeps the bottom of the reservation: a page never committed, the guard page above it, and what the
    // thread is guaranteed for handling an overflow.
    ULONG guarantee = 0;
    SetThreadStackGuarantee(&guarantee);
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return low + guarantee + 3 * static_cast<std::uintptr_t>(system.dwPageSize);
}

}  // namespace ZUVSystemCalls
