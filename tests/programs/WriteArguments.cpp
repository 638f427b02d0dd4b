// Writes the arguments that it is started with after the first, each followed by a line end, into the file that the
// first names, and ends with their count as its exit code: the tests start it to see what a started program is given.

#include <fstream>
#include <string>
#include <vector>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystem.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = ZUVProgramArguments(argc, argv);
    constexpr int kFailed = 255;
    if (arguments.size() < 2) return kFailed;
    std::ofstream file(ZUVFileSystemPath(arguments[1]), std::ios::binary);
    for (std::size_t i = 2; i < arguments.size(); ++i) file << arguments[i] << '\n';
    return file.flush() ? static_cast<int>(arguments.size() - 2) : kFailed;
}
