#include "support/EngineSources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<std::string> ReadEngineSources(std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(QORBM2_SOURCES)) {
        if (std::ranges::find(extensions, file.path().extension().string()) == extensions.end()) continue;
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}
