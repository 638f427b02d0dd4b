#pragma once

#include <memory>

#include "QORBm2Export.h"
#include "catalog/QORBmeCatalogEntry.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

struct QORBmCatalogLine;

/// The entries of the catalog by name, in the order in which the files first mention them.
using QORBmeCatalogHT = ZUVOmxBaseMap<ZUVUnicodeString, std::unique_ptr<QORBmeCatalogEntry>>;

/// The tree of the front objects' late types, below the root "QORBmeEntity", as the `.BMCatalog` files of the runtime
/// view declare it. The master file "QORBm2.BMCatalog" has the engine's own types; other files add to them.
class QORBM2_EXPORT QORBmeCatalog {
public:
    /// The process's catalog, empty until `Init`.
    static QORBmeCatalog& GetBmeCatalog();

    /// Reads the files and defines their types to the host. S_FALSE when a load was tried before and is not forced.
    /// A failed load throws a `QORBmInternalError` and keeps the entries read so far.
    HRESULT Init(bool force);
    /// Defines the types of a loaded catalog to the host again.
    HRESULT CompleteObjectModelerMetaTypes();

    /// Null for an unknown type, and for one that was left out because it does not descend from the root.
    const QORBmeCatalogEntry* GetCatalogEntry(const ZUVUnicodeString& lateType) const;
    /// Whether both types are known and the first is a kind of the second.
    bool LateTypeInherit(const ZUVUnicodeString& lateType, const ZUVUnicodeString& superType) const;
    /// S_OK when an object of the super type may be given the proposed type; else a banner that tells why, and E_FAIL.
    HRESULT CheckInputConsistency(const ZUVUnicodeString& superType, const ZUVUnicodeString& proposedType) const;
    /// All entries, those left out too.
    const QORBmeCatalogHT& HT() const { return _entries; }

private:
    using File = QORBmeCatalogEntry::File;

    QORBmeCatalog() = default;

    HRESULT LoadCatalogs();
    HRESULT LoadCatalog(const File& file);
    void RegisterCatalogRoots(const File& file);
    HRESULT RegisterCatalogEntry(const File& file, const QORBmCatalogLine& line);
    HRESULT CheckCatalogConsistency();
    QORBmeCatalogEntry& LocateOrInsert(const ZUVUnicodeString& lateType);
    void Flush();

    bool _loadWasTried = false;
    QORBmeCatalogHT _entries;
    QORBmeCatalogEntry* _firstRoot = nullptr;
};

/// Loads the catalog at the first call of the process. Every later call answers S_FALSE, even after a failed load.
QORBM2_EXPORT HRESULT QORBmeCatalogInitOnce();
