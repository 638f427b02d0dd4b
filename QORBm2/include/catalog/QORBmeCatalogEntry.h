#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "QORBm2Export.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

class ZUVMetaClass;

/// A `.BMCatalog` file that has been read.
struct QORBmeCatalogFile {
    ZUVUnicodeString path;
    bool isMaster = false;
};

/// A late type of the catalog. It stays valid until the catalog is loaded again by force.
class QORBM2_EXPORT QORBmeCatalogEntry {
public:
    /// What a declaration says of a type, besides its super type.
    struct Facets {
        bool base = false;      ///< "#base": the engine creates objects with this base type.
        bool local = false;     ///< "#local": only the declaring file may declare sub-types.
        bool abstract = false;  ///< "#abstract": no object may be given this type.
    };

    explicit QORBmeCatalogEntry(ZUVUnicodeString name) : _name(std::move(name)) {}
    QORBmeCatalogEntry(const QORBmeCatalogEntry&) = delete;
    QORBmeCatalogEntry& operator=(const QORBmeCatalogEntry&) = delete;

    const ZUVUnicodeString& GetName() const { return _name; }
    /// The dictionary's type of that name, looked up once.
    const ZUVMetaClass& GetLateType() const;
    /// Null for the root.
    const QORBmeCatalogEntry* GetSuperEntry() const { return _super; }
    bool IsBase() const { return _facets.base; }
    bool IsLocal() const { return _facets.local; }
    bool IsAbstract() const { return _facets.abstract; }
    /// The path of the file that declares the type.
    const ZUVUnicodeString& GetCatalogPath() const;

    /// Whether the other entry is this one or one of its super entries.
    bool IsAKindOf(const QORBmeCatalogEntry* other) const;
    /// The nearest entry at or above this one that the master file declares "#base"; else a soft assertion and null.
    const QORBmeCatalogEntry* GetBaseType() const;

private:
    friend class QORBmeCatalog;

    using File = std::shared_ptr<const QORBmeCatalogFile>;

    bool IsRegistrationDone() const { return _CatalogFile != nullptr; }
    void RegisterRootEntry(File file);
    HRESULT RegisterEntry(File file, QORBmeCatalogEntry& super, Facets facets);

    /// This entry and all below it, each before its sub-types, of which the newest comes first.
    std::vector<QORBmeCatalogEntry*> ListBranch();
    HRESULT CatalogCheck();
    void IsolateBranches();
    HRESULT ObjectModelerRegistration() const;
    HRESULT ObjectModelerRegistrationRec();

    ZUVUnicodeString _name;
    Facets _facets{.local = true, .abstract = true};
    bool _isRoot = false;
    bool _inError = false;
    QORBmeCatalogEntry* _super = nullptr;
    std::vector<QORBmeCatalogEntry*> _children;  ///< In order of declaration.
    File _CatalogFile;                           ///< Empty while the type has only been named as a super type.
    mutable const ZUVMetaClass* _lateType = nullptr;
};
