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
#include "host/base/ZUVSystem.h"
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

/// Runs this program again with one argument, and waits for it: whether that run ended well. Both texts reach the
/// program as they stand.
inline bool RunAgain(const std::string& program, const std::string& argument) {
    std::cout.flush();
    const std::string arguments[] = {program, argument};
    int exitCode = EXIT_FAILURE;
    return SUCCEEDED(ZUVRunProgram(arguments, exitCode)) && exitCode == EXIT_SUCCESS;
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
