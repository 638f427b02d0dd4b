#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVUuid.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : _path(ZUVPathText(fs::temp_directory_path() / ("QORBm2-" + ZUVUuid().UUID_to_chaine().Bytes())).Bytes()) {
    fs::create_directory(ZUVFileSystemPath(_path));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(ZUVFileSystemPath(_path), ignored);
}

std::string TemporaryFolder::Write(std::string_view relativePath, std::string_view content) const {
    const fs::path path = ZUVFileSystemPath(_path) / ZUVFileSystemPath(relativePath);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return ZUVPathText(path).Bytes();
}

std::string TemporaryFolder::WriteCatalog(std::string_view fileName, std::string_view content) const {
    return Write("code/dictionary/BMCatalog/" + std::string(fileName), content);
}
