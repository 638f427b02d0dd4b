#include "catalog/QORBmeCatalog.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "catalog/QORBmeCatalogErrors.h"
#include "host/base/ZUVSystem.h"
#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"
#include "shared/QORBmCatalogText.h"
#include "shared/QORBmeInvariant.h"

namespace {

ZUVUnicodeString CatalogFileName(std::string_view path) {
    ZUVUnicodeString folder, fileName;
    ZUVSplitPath(path, folder, fileName);
    return fileName;
}

std::vector<ZUVUnicodeString> ScanInstallationPath() {
    std::vector<ZUVUnicodeString> paths = ListCatalogFiles(".BMCatalog");
    if (auto* const controller = WUNPLMBmUxrRuntimeController::Get()) {
        std::erase_if(paths, [&](const auto& path) { return !controller->IsCatalogAvailable(CatalogFileName(path)); });
    }
    return paths;
}

/// Brings the first file that has the master's name to the front; false when there is none.
bool SortMasterAndSlaveCatalogs(std::vector<ZUVUnicodeString>& paths) {
    const auto master = std::ranges::find(paths, ZUVUnicodeString("QORBm2.BMCatalog"), CatalogFileName);
    if (master == paths.end()) return false;
    std::rotate(paths.begin(), master, master + 1);
    return true;
}

/// The facets of a well-formed line: a late type, its super type and any number of facets, whose case is ignored.
std::optional<QORBmeCatalogEntry::Facets> CheckParsingResult(const QORBmCatalogLine& line) {
    if (!line.StartsWithTwoNames()) return std::nullopt;
    QORBmeCatalogEntry::Facets facets;
    for (const ZUVUnicodeString& word : std::span(line.words).subspan(2)) {
        const ZUVUnicodeString facet = word.ToLower();
        if (facet == "#base") {
            facets.base = true;
        } else if (facet == "#local") {
            facets.local = true;
        } else if (facet == "#abstract") {
            facets.abstract = true;
        } else {
            return std::nullopt;
        }
    }
    return facets;
}

}  // namespace

QORBmeCatalog& QORBmeCatalog::GetBmeCatalog() {
    static QORBmeCatalog catalog;
    return catalog;
}

HRESULT QORBmeCatalog::Init(bool force) {
    if (std::exchange(_loadWasTried, true) && !force) return S_FALSE;
    Flush();
    if (FAILED(LoadCatalogs())) {
        QORBmInternalError error("BMCatalog_InitializationIssue_ERR_000", kLateTypeMessages);
        QORThrowError(error, nullptr, 0);
    }
    // A type that the host refuses has raised its soft assertion, and does not fail the load.
    CompleteObjectModelerMetaTypes();
    return S_OK;
}

HRESULT QORBmeCatalog::CompleteObjectModelerMetaTypes() {
    QOR_ASSERT_AS("_FirstRootEntry", _firstRoot);
    return _firstRoot->ObjectModelerRegistrationRec();
}

const QORBmeCatalogEntry* QORBmeCatalog::GetCatalogEntry(const ZUVUnicodeString& lateType) const {
    const auto* const entry = _entries.Find(lateType);
    return entry && !(*entry)->_inError ? entry->get() : nullptr;
}

bool QORBmeCatalog::LateTypeInherit(const ZUVUnicodeString& lateType, const ZUVUnicodeString& superType) const {
    const QORBmeCatalogEntry* const entry = GetCatalogEntry(lateType);
    return entry && entry->IsAKindOf(GetCatalogEntry(superType));
}

HRESULT QORBmeCatalog::CheckInputConsistency(const ZUVUnicodeString& superType,
                                             const ZUVUnicodeString& proposedType) const {
    if (proposedType.empty()) {
        return ReportLateTypeError(Diagnostic::InvalidUsage, "BMCatalog_ProposedLateTypeIsEmpty_ERR_005", {superType});
    }
    const auto refuse = [&](const char* messageId) {
        return ReportLateTypeError(Diagnostic::InvalidUsage, messageId, {proposedType, superType});
    };
    const QORBmeCatalogEntry* const proposed = GetCatalogEntry(proposedType);
    if (!proposed) return refuse("BMCatalog_ProposedLateTypeIsNotDeclaredIntoAccessibleCatalog_ERR_006");
    const QORBmeCatalogEntry* const super = GetCatalogEntry(superType);
    if (!super) return QORFailedIdFct(Diagnostic::InvalidUsage);
    if (!proposed->IsAKindOf(super)) return refuse("BMCatalog_ProposedLateTypeHasAnIncompatibleSuperType_ERR_007");
    if (proposed->IsAbstract()) return refuse("BMCatalog_ProposedLateTypeIsAbstract_ERR_008");
    return S_OK;
}

HRESULT QORBmeCatalog::LoadCatalogs() {
    std::vector<ZUVUnicodeString> paths = ScanInstallationPath();
    if (!SortMasterAndSlaveCatalogs(paths)) return E_FAIL;
    for (const ZUVUnicodeString& path : paths) {
        const QORBmeCatalogFile file{.path = path, .isMaster = &path == &paths.front()};
        RETURN_IF_FAILED(LoadCatalog(std::make_shared<QORBmeCatalogFile>(file)));
    }
    return CheckCatalogConsistency();
}

HRESULT QORBmeCatalog::LoadCatalog(const File& file) {
    std::vector<QORBmCatalogLine> lines;
    RETURN_IF_FAILED(ReadCatalogLines(file->path, lines));
    RegisterCatalogRoots(file);
    for (const QORBmCatalogLine& line : lines) RETURN_IF_FAILED(RegisterCatalogEntry(file, line));
    return S_OK;
}

void QORBmeCatalog::RegisterCatalogRoots(const File& file) {
    if (!file->isMaster) return;
    QOR_ASSERT_AS("!_FirstRootEntry", !_firstRoot);
    _firstRoot = &LocateOrInsert("QORBmeEntity");
    _firstRoot->RegisterRootEntry(file);
}

HRESULT QORBmeCatalog::RegisterCatalogEntry(const File& file, const QORBmCatalogLine& line) {
    const auto facets = CheckParsingResult(line);
    if (!facets) {
        return ReportLateTypeError(Diagnostic::CatalogInconsistency, "BMCatalog_InvalidFormat_ERR_004",
                                   {file->path, line.text});
    }
    QORBmeCatalogEntry& entry = LocateOrInsert(line.words[0]);
    return entry.RegisterEntry(file, LocateOrInsert(line.words[1]), *facets);
}

HRESULT QORBmeCatalog::CheckCatalogConsistency() {
    HRESULT result = S_OK;
    for (const auto& [name, entry] : _entries) {
        if (FAILED(entry->CatalogCheck())) result = E_FAIL;
    }
    return result;
}

QORBmeCatalogEntry& QORBmeCatalog::LocateOrInsert(const ZUVUnicodeString& lateType) {
    std::unique_ptr<QORBmeCatalogEntry>& entry = _entries[lateType];
    if (!entry) entry = std::make_unique<QORBmeCatalogEntry>(lateType);
    return *entry;
}

void QORBmeCatalog::Flush() {
    _firstRoot = nullptr;
    _entries.RemoveAll();
}

HRESULT QORBmeCatalogInitOnce() { return QORBmeCatalog::GetBmeCatalog().Init(false); }
