#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/UnopenableFile.h"

/// The files directly in a folder, by name, each with its bytes.
std::map<std::string, std::string> ReadFiles(const std::string& folder);

/// A new, empty folder that goes with its content when this object does.
class TemporaryFolder {
public:
    /// In the system's folder for temporary files.
    TemporaryFolder();
    /// In the folder `within`.
    explicit TemporaryFolder(const std::string& within);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Writes a file, with the folders above it, and answers its path.
    std::string Write(std::string_view relativePath, std::string_view content) const;
    /// The path of a .BMCatalog or .BMLegacy file where the engine looks for it once the folder is in the runtime view,
    /// the folders above it made.
    std::string CatalogPath(std::string_view fileName) const;
    /// Writes a catalog file at its CatalogPath.
    std::string WriteCatalog(std::string_view fileName, std::string_view content) const;
    /// Makes a catalog file at its CatalogPath, which the engine finds and cannot open for as long as this folder lives
    /// (an UnopenableFile). False when it could not be made.
    bool WriteUnreadableCatalog(std::string_view fileName);

private:
    static constexpr std::string_view kCatalogFolder = "code/dictionary/BMCatalog/";

    std::string _path;
    std::vector<std::unique_ptr<UnopenableFile>> _unopenable;
};
