#pragma once

// What the examples share.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <source_location>
#include <string>
#include <string_view>
#include <system_error>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVUuid.h"
#include "host/session/ZUVSession.h"
#include "interfaces/QORBm2Interfaces.h"

/// Ends the program when a call has failed.
inline void Check(HRESULT result, std::source_location where = std::source_location::current()) {
    if (SUCCEEDED(result)) return;
    std::cerr << where.file_name() << ':' << where.line() << ": failure 0x" << std::hex << result << '\n';
    std::exit(EXIT_FAILURE);
}

/// "ok", or the message of the first problem in an entity.
inline ZUVUnicodeString StatusOf(const QORIBmCommon_var& entity) {
    auto level = QORBmErrorLevel::None;
    ZUVUnicodeString message = "ok";
    Check(entity->GetErrorStatus(level, message));
    return message;
}

inline ZUVUnicodeString DescriptionOf(const QORIBmInstruction_var& instruction) {
    ZUVUnicodeString description;
    Check(instruction->GetDescription(description));
    return description;
}

/// Runs this program again with one argument, through the system's command interpreter, and waits for it: whether that
/// run ended well. Both texts reach the program as they stand.
inline bool RunAgain(const char* program, const std::string& argument) {
#if defined(_WIN32)
    // Windows paths hold no '"'. The interpreter takes away the first and the last quote of a command that holds more
    // than two, so the whole command is quoted once more.
    const std::string command = "\"\"" + std::string(program) + "\" \"" + argument + "\"\"";
#else
    // Nothing is special within single quotes; a single quote itself ends them, is escaped, and starts them again.
    const auto quoted = [](std::string_view text) {
        std::string quoted = "'";
        for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    };
    const std::string command = quoted(program) + ' ' + quoted(argument);
#endif
    std::cout.flush();
    return std::system(command.c_str()) == 0;
}

/// A name for a folder to save into, which is removed with this object.
struct ScratchFolder {
    /// What cannot be removed, as a file that another program still holds open, is left behind.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(ZUVFileSystemPath(path), ignored);
    }

    const std::string path =
        ZUVPathText(std::filesystem::temp_directory_path() / ZUVFileSystemPath(ZUVUuid().UUID_to_chaine().Bytes()))
            .Bytes();
};
