// A client's .BMCatalog file, read after the shipped one.

#include "FuzzSupport.h"
#include "catalog/QORBmeCatalog.h"
#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVRuntimeView.h"
#include "support/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    static const bool ready = (StopAtSoftAssertions(), ZUVRuntimeView::AppendFolder(folder.Path()), true);
    (void)ready;
    folder.WriteCatalog("Client.BMCatalog", TextOf(data, size));
    try {
        QORBmeCatalog::GetBmeCatalog().Init(true);
    } catch (const QORBmInternalError&) {
        // A refused file is shown in a banner and reported by this error.
    }
    return 0;
}
