/*
 * Finds files under the project's source tree, whose top is the parent of the folder
 * QORBM2_SOURCES, and reads them whole.
 */
#include "support/EngineSources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/base/ZUVPath.h"

std::string SourceTreePath(std::string_view relativePath) {
    return ZUVPathText(ZUVFileSystemPath(QORBM2_SOURCES).parent_path() / ZUVFileSystemPath(relativePath)).Bytes();
}

std::vector<std::string> ReadSources(std::string_view relativeFolder,
                                     std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> texts;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(ZUVFileSystemPath(SourceTreePath(relativeFolder)))) {
        // The extension includes its dot and must match exactly, so ".cpp" does not take ".CPP".
        if (std::ranges::find(extensions, ZUVPathText(file.path().extension()).Bytes()) == extensions.end()) continue;
        std::stringstream text;
        // Binary mode keeps the line endings as stored. An empty file still adds an empty text.
        text << std::ifstream(file.path(), std::ios::binary).rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

std::vector<std::string> ReadEngineSources(std::initializer_list<std::string_view> extensions) {
    return ReadSources("QORBm2", extensions);
}
