#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "host/base/ZUVPath.h"
#include "support/NullDeviceCatalog.h"

std::unique_ptr<NullDeviceCatalog> NullDeviceCatalog::Make(std::string&) {
    std::unique_ptr<NullDeviceCatalog> made(new NullDeviceCatalog());
    std::error_code error;
    std::filesystem::create_symlink("/dev/null", ZUVFileSystemPath(made->_temporary->CatalogPath("Null.BMCatalog")),
                                    error);
    // Every POSIX system lets a process link to the device in a folder of its own: a link not made is a fault here.
    if (error) ADD_FAILURE() << "No symbolic link to the null device could be made: " << error.message();
    return made;
}
