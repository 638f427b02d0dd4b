// A client's .BMLegacy file, read after the shipped one.

#include "FuzzSupport.h"
#include "migration/QORBm2LegacyCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsClientCatalog("Client.BMLegacy", data, size,
                        [] { QORBm2LegacyCatalog::GetLegacyCatalog().Init(/*force=*/true); });
    return 0;
}
