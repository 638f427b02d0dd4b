// A client's .BMCatalog file, read after the shipped one.

#include "FuzzSupport.h"
#include "catalog/QORBmeCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsClientCatalog("Client.BMCatalog", data, size, [] { QORBmeCatalog::GetBmeCatalog().Init(/*force=*/true); });
    return 0;
}
