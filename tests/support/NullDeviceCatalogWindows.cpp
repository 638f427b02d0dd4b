#include "host/base/ZUVSystem.h"
#include "support/NullDeviceCatalog.h"

std::unique_ptr<NullDeviceCatalog> NullDeviceCatalog::Make(std::string& absence) {
    const char* const prepared = ZUVGetEnv("QORBM2_NULL_DEVICE_VIEW");
    if (prepared && *prepared) return std::unique_ptr<NullDeviceCatalog>(new NullDeviceCatalog(prepared));
    absence =
        "Only a symbolic link puts the null device in a folder, and QORBM2_NULL_DEVICE_VIEW names no folder "
        "that holds one";
    return nullptr;
}
