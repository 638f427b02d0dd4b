#include <system_error>

#include "support/UnopenableFile.h"

namespace fs = std::filesystem;

UnopenableFile::UnopenableFile(const fs::path& path) {
    std::error_code error;
    fs::create_symlink(path.parent_path() / (path.filename().native() + ".nowhere"), path, error);
    _made = !error;
}

UnopenableFile::~UnopenableFile() = default;
