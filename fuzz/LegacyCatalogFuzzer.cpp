// A client's .BMLegacy file, read after the shipped one.

#include "FuzzSupport.h"
#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVRuntimeView.h"
#include "migration/QORBm2LegacyCatalog.h"
#include "support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    static const bool ready = (StopAtSoftAssertions(), ZUVRuntimeView::AppendFolder(folder.Path()), true);
    (void)ready;
    folder.WriteCatalog("Client.BMLegacy", TextOf(data, size));
    try {
        QORBm2LegacyCatalog::GetLegacyCatalog().Init(/*force=*/true);
    } catch (const QORBmInternalError&) {
        // A refused file is shown in a banner and reported by this error.
    }
    return 0;
}
