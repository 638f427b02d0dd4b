#pragma once

#include <unordered_map>

#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// Maps the class names of the older behaviour model to late types, as the `.BMLegacy` files of the runtime view say.
class QORBm2LegacyCatalog {
public:
    /// The process's catalog, empty until `Init`.
    static QORBm2LegacyCatalog& GetLegacyCatalog();

    /// Reads the files; S_FALSE when that was tried before, unless forced to drop the entries and read them again. A
    /// failed load throws a `QORBmInternalError` and keeps the entries read so far.
    HRESULT Init(bool force = false);
    /// The late type of an older class; null when no line names it.
    const ZUVUnicodeString* GetCatalogEntry(const ZUVUnicodeString& legacyClass) const;

    /// The message catalog of its errors.
    static constexpr std::string_view kMessages = "QORBm2LegacyCatalog";

private:
    QORBm2LegacyCatalog() = default;

    HRESULT RegisterCatalogEntries(const ZUVUnicodeString& path);

    bool _loadWasTried = false;
    std::unordered_map<ZUVUnicodeString, ZUVUnicodeString> _lateTypes;
};
