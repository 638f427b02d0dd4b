#pragma once

#include <map>
#include <string>
#include <string_view>

/// Why a test that needs TemporaryFolder::WriteUnreadableCatalog is skipped where it answers false.
inline constexpr std::string_view kNoSymbolicLinks = "This process may make no symbolic links here";

/// The files directly in a folder, by name, each with its bytes.
std::map<std::string, std::string> ReadFiles(const std::string& folder);

/// A new, empty folder that goes with its content when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Writes a file, with the folders above it, and answers its path.
    std::string Write(std::string_view relativePath, std::string_view content) const;
    /// Writes a .BMCatalog or .BMLegacy file where the engine looks for it once the folder is in the runtime view.
    std::string WriteCatalog(std::string_view fileName, std::string_view content) const;
    /// Makes a .BMCatalog or .BMLegacy file where WriteCatalog would, which the engine finds and cannot read: a
    /// symbolic link that leads nowhere. False where this process may make no symbolic links.
    bool WriteUnreadableCatalog(std::string_view fileName) const;

private:
    static constexpr std::string_view kCatalogFolder = "code/dictionary/BMCatalog/";

    std::string _path;
};
