#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// The text of each file of the engine's own code whose extension is one of `extensions`, such as ".cpp".
std::vector<std::string> ReadEngineSources(std::initializer_list<std::string_view> extensions);
