#include <filesystem>
#include <system_error>

#include "host/base/ZUVPath.h"
#include "support/NullDeviceCatalog.h"

std::unique_ptr<NullDeviceCatalog> NullDeviceCatalog::Make(std::string& absence) {
    std::unique_ptr<NullDeviceCatalog> made(new NullDeviceCatalog());
    std::error_code error;
    std::filesystem::create_symlink("/dev/null", ZUVFileSystemPath(made->_temporary->CatalogPath("Null.BMCatalog")),
                                    error);
    if (!error) return made;
    absence = "No symbolic link to the null device could be made: " + error.message();
    return nullptr;
}
