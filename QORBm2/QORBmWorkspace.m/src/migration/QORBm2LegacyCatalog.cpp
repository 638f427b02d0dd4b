/*
 * Holds a process-wide map from legacy class names to late types, filled by Init from the
 * .BMLegacy catalog files and read through GetCatalogEntry, which finds nothing before Init has
 * run.
 */
#include "migration/QORBm2LegacyCatalog.h"

#include <string_view>
#include <utility>
#include <vector>

#include "diagnostics/QORBmFailure.h"
#include "diagnostics/QORBmInternalError.h"
#include "shared/QORBmCatalogText.h"

QORBm2LegacyCatalog& QORBm2LegacyCatalog::GetLegacyCatalog() {
    static QORBm2LegacyCatalog catalog;
    return catalog;
}

HRESULT QORBm2LegacyCatalog::Init(bool force) {
    // The attempt is recorded before any file is read, so after a failed load a plain call returns
    // S_FALSE and only a forced one reads again.
    if (std::exchange(_loadWasTried, true) && !force) return S_FALSE;
    if (force) _lateTypes.clear();
    for (const ZUVUnicodeString& path : ListCatalogFiles(".BMLegacy")) {
        if (FAILED(RegisterCatalogEntries(path))) {
            QORBmInternalError error("BMLegacy_InitializationIssue_ERR_000", kMessages);
            // Entries taken from files before the faulty one, and from its earlier lines, are
            // still in the map at this point.
            QORThrowError(error, nullptr, 0);
        }
    }
    return S_OK;
}

const ZUVUnicodeString* QORBm2LegacyCatalog::GetCatalogEntry(const ZUVUnicodeString& legacyClass) const {
    const auto entry = _lateTypes.find(legacyClass);
    // The pointer leads into the map, so it must not be kept across a forced Init, which clears
    // it.
    return entry == _lateTypes.end() ? nullptr : &entry->second;
}

HRESULT QORBm2LegacyCatalog::RegisterCatalogEntries(const ZUVUnicodeString& path) {
    std::vector<QORBmCatalogLine> lines;
    RETURN_IF_FAILED(ReadCatalogLines(path, lines));
    for (const QORBmCatalogLine& line : lines) {
        if (!line.StartsWithTwoNames() || line.words.size() > 2) {
            // Unlike the late-type catalog's, a legacy line never keeps the line end of the file's last line.
            std::string_view text = line.text;
            if (text.ends_with('\r') || text.ends_with('\n')) text.remove_suffix(1);
            const QORBmInternalError error("BMLegacy_InvalidFormat_ERR_001", kMessages, {path, ZUVUnicodeString(text)});
            return QORFailedIdFct(Diagnostic::CatalogInconsistency, &error);
        }
        // A repeated class replaces the earlier entry, so the line read last wins, across files
        // too.
        _lateTypes[line.words[0]] = line.words[1];
    }
    return S_OK;
}
