#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// The path of a file or folder of the project's source tree, given from the tree's top, such as "tests/host".
std::string SourceTreePath(std::string_view relativePath);

/// The text of each file of a folder of the source tree, given from the tree's top, and of its sub-folders, whose
/// extension is one of `extensions`, such as ".cpp".
std::vector<std::string> ReadSources(std::string_view relativeFolder,
                                     std::initializer_list<std::string_view> extensions);

/// The text of each file of the engine's own code whose extension is one of `extensions`.
std::vector<std::string> ReadEngineSources(std::initializer_list<std::string_view> extensions);
