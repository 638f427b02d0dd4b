#include <share.h>

#include "support/UnopenableFile.h"

namespace fs = std::filesystem;

UnopenableFile::UnopenableFile(const fs::path& path)
    : _held(_wfsopen(path.c_str(), L"wb", _SH_DENYRW)), _made(_held != nullptr) {}

UnopenableFile::~UnopenableFile() {
    if (_held) std::fclose(_held);
}

// Only a symbolic link would put the device there, which Wine cannot make and Windows lets few processes make; and a
// device name with an ending, such as NUL.txt, is not taken for the device on every version of the system.
const bool kNullDeviceCanStandInAFolder = false;

bool LinkToNullDevice(const fs::path&) { return false; }
