/*
 * Places the folder on the volume named by QORBM2_SMALL_VOLUME and measures the space left there
 * instead of setting a limit.
 */
#include <filesystem>
#include <system_error>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystem.h"
#include "support/FullDisk.h"

std::unique_ptr<FullDisk> FullDisk::Make(std::string& absence) {
    const char* volume = ZUVGetEnv("QORBM2_SMALL_VOLUME");
    if (!volume || !*volume) {
        absence =
            "Windows sets no limit on the size of a process's files, and QORBM2_SMALL_VOLUME names no small volume";
        return nullptr;
    }
    return std::unique_ptr<FullDisk>(new FullDisk(volume));
}

bool FullDisk::Fill() const {
    // The volume is small already: what is left on it is the room.
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(ZUVFileSystemPath(Folder()), error);
    // The error is tested first, as the figure means nothing after a failure. With 65535 bytes
    // left this holds, with 65536 it does not.
    return !error && space.available < kRoom;
}
