#pragma once

#include <set>
#include <string>
#include <string_view>

/// The names that a library of this build exports, read from the library's own file beside the host library: the
/// symbols of its dynamic symbol table that it defines itself (ELF), or the names of its export table (PE). `library`
/// is the name without prefix or ending, such as "QORBm2". Empty when the file cannot be read.
std::set<std::string> ExportedNames(std::string_view library);
