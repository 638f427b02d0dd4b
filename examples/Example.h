#pragma once

// What the examples share.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <source_location>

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

/// A name for a folder to save into, which is removed with this object.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(ZUVFileSystemPath(path)); }

    const std::string path =
        ZUVPathText(std::filesystem::temp_directory_path() / ZUVUuid().UUID_to_chaine().Bytes()).Bytes();
};
