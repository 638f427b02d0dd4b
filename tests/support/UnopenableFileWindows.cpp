#include <share.h>

#include "support/UnopenableFile.h"

namespace fs = std::filesystem;

UnopenableFile::UnopenableFile(const fs::path& path)
    : _held(_wfsopen(path.c_str(), L"wb", _SH_DENYRW)), _made(_held != nullptr) {}

UnopenableFile::~UnopenableFile() {
    if (_held) std::fclose(_held);
}
