#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVUuid.h"

namespace fs = std::filesystem;

namespace {

/// A name for the next folder of the running test. A death test may run in a new process that runs the test again up
/// to the statement that is to die, and there each folder must have the name it has in the process that started it,
/// as if the new process had been forked. So the name is made of what both share: the run's own number, kept in the
/// environment that the new process inherits, the name of the test, and the place of the folder among its own.
std::string NextFolderName() {
    constexpr const char* kRunVariable = "QORBM2_TEST_FOLDERS";
    if (!ZUVGetEnv(kRunVariable)) ZUVSetEnv(kRunVariable, ZUVUuid().UUID_to_chaine().Bytes().c_str());
    const std::string run = ZUVGetEnv(kRunVariable);

    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    std::string test = tests.current_test_suite() ? tests.current_test_suite()->name() : "";
    if (tests.current_test_info()) test += std::string(".") + tests.current_test_info()->name();
    static std::map<std::string, int> madeByTest;
    char testDigits[17];
    std::snprintf(testDigits, sizeof testDigits, "%016llx",
                  static_cast<unsigned long long>(std::hash<std::string_view>()(test)));
    return "QORBm2-" + run + "-" + testDigits + "-" + std::to_string(madeByTest[test]++);
}

}  // namespace

std::map<std::string, std::string> ReadFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZUVFileSystemPath(folder))) {
        if (!entry.is_regular_file()) continue;
        std::string& content = files[ZUVPathText(entry.path().filename()).Bytes()];
        EXPECT_EQ(ZUVReadFile(ZUVPathText(entry.path()), content), S_OK) << ZUVPathText(entry.path());
    }
    return files;
}

TemporaryFolder::TemporaryFolder() : TemporaryFolder(ZUVPathText(fs::temp_directory_path()).Bytes()) {}

TemporaryFolder::TemporaryFolder(const std::string& within)
    : _path(ZUVPathText(ZUVFileSystemPath(within) / NextFolderName()).Bytes()) {
    fs::create_directory(ZUVFileSystemPath(_path));
}

TemporaryFolder::~TemporaryFolder() {
    // A file that is held open cannot be removed everywhere.
    _unopenable.clear();
    std::error_code ignored;
    fs::remove_all(ZUVFileSystemPath(_path), ignored);
}

std::string TemporaryFolder::Write(std::string_view relativePath, std::string_view content) const {
    const fs::path path = ZUVFileSystemPath(_path) / ZUVFileSystemPath(relativePath);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return ZUVPathText(path).Bytes();
}

std::string TemporaryFolder::CatalogPath(std::string_view fileName) const {
    const fs::path folder = ZUVFileSystemPath(_path) / ZUVFileSystemPath(kCatalogFolder);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return ZUVPathText(folder / ZUVFileSystemPath(fileName)).Bytes();
}

std::string TemporaryFolder::WriteCatalog(std::string_view fileName, std::string_view content) const {
    return Write(std::string(kCatalogFolder).append(fileName), content);
}

bool TemporaryFolder::WriteUnreadableCatalog(std::string_view fileName) {
    const fs::path path = ZUVFileSystemPath(CatalogPath(fileName));
    return _unopenable.emplace_back(std::make_unique<UnopenableFile>(path))->Made();
}
