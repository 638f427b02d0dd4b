/*
 * Keeps the one process-wide record of a migration: two status flags, the final types, IDs and
 * Roids that drivers declare by key, and the components to migrate. Drivers declare first and
 * query later; a query fails with E_ACCESSDENIED until its key is declared. Declarations and
 * queries do not look at the running flag, so a caller that cares must ask `IsRunning` itself. A
 * late type is either given directly or looked up in the legacy catalog by the class of an older
 * object.
 */
#include "migration/QORBm2MigrationTransaction.h"

#include "diagnostics/QORBmFailure.h"
#include "diagnostics/QORBmInternalError.h"
#include "host/plm/ZUVPLMID.h"
#include "interfaces/entity/QORIBmCommon.h"
#include "migration/QORBm2LegacyCatalog.h"
#include "migration/QORBmDeclarations.h"

namespace {

struct MigrationState {
    bool running = false;
    bool browsing = false;
    QORBmDeclarations finalTypes;
    QORBmDeclarations finalIDs;
    // Outlives the transaction; a declaration with `reset` is what empties it.
    QORBmDeclarations finalRIDs;
    // Also outlives the transaction. Each registration replaces the whole set and adds nothing to
    // the former one.
    ZUVOmxOrderedOSet<ZUVPLMID> componentsToMigrate;
};

MigrationState migration;

}  // namespace

void QORBm2MigrationTransaction::StartTransaction() { migration.running = true; }

// The argument is ignored, so a failed transaction ends exactly like a successful one.
void QORBm2MigrationTransaction::EndTransaction(bool) {
    migration.running = false;
    migration.browsing = false;
    // The Roids stay, for drivers that read them after the transaction.
    migration.finalTypes.Clear();
    migration.finalIDs.Clear();
}

void QORBm2MigrationTransaction::OnExceptionRaised(ZUVBaseUnknown*) { EndTransaction(false); }

bool QORBm2MigrationTransaction::IsRunning() { return migration.running; }

void QORBm2MigrationTransaction::SetBm2DataModelBrowsingStatus(bool browsing) { migration.browsing = browsing; }

bool QORBm2MigrationTransaction::IsBrowingBm2DataModel() { return migration.browsing; }

HRESULT QORBm2MigrationTransaction::DeclareFinalType(const ZUVUnicodeString& key, const ZUVUnicodeString& lateType,
                                                     bool reset) {
    migration.finalTypes.Declare(key, lateType, reset);
    return S_OK;
}

HRESULT QORBm2MigrationTransaction::DeclareFinalTypeBasedOnLegacyCatalog(const ZUVUnicodeString& key,
                                                                         const ZUVBaseUnknown_var& legacyObject,
                                                                         bool reset) {
    // The reset is done here and not passed on, so the old types are gone even when the lookup
    // below fails. That is why the final declaration passes false.
    if (reset) migration.finalTypes.Clear();
    QORBm2LegacyCatalog& catalog = QORBm2LegacyCatalog::GetLegacyCatalog();
    QOR_TRY(catalog.Init());
    QOR_EXPECT(legacyObject);

    const ZUVUnicodeString* const lateType = catalog.GetCatalogEntry(legacyObject->IsA());
    // A null must not get past this block, because the pointer is dereferenced below.
    if (!lateType) {
        QORBmInternalError error("BMLegacy_UnknownEntry_ERR_002", QORBm2LegacyCatalog::kMessages,
                                 {legacyObject->IsA()});
        QORThrowError(error, nullptr, 0);
    }
    return DeclareFinalType(key, *lateType, false);
}

HRESULT QORBm2MigrationTransaction::DeclareFinalIDs(const ZUVUnicodeString& key, const ZUVUnicodeString& id,
                                                    const ZUVUnicodeString& roid, bool reset) {
    // Both tables take the same `reset`, which keeps the ID and the Roid of a key together:
    // declaring A, then B with `reset`, leaves B alone in both.
    migration.finalIDs.Declare(key, id, reset);
    migration.finalRIDs.Declare(key, roid, reset);
    return S_OK;
}

HRESULT QORBm2MigrationTransaction::DeclareFinalIDs(const ZUVUnicodeString& key, const ZUVUnicodeString& id,
                                                    const ZUVBaseUnknown_var& object, bool reset) {
    migration.finalIDs.Declare(key, id, reset);
    const QORIBmCommon_var common = object;
    QOR_EXPECT(common);
    ZUVString roid;
    QOR_TRY(common->GetRoidString(roid));
    migration.finalRIDs.Declare(key, roid, reset);
    return S_OK;
}

HRESULT QORBm2MigrationTransaction::QueryFinalType(const ZUVUnicodeString& key, ZUVUnicodeString& lateType) {
    return migration.finalTypes.Query(key, lateType);
}

HRESULT QORBm2MigrationTransaction::QueryFinalID(const ZUVUnicodeString& key, ZUVUnicodeString& id) {
    return migration.finalIDs.Query(key, id);
}

HRESULT QORBm2MigrationTransaction::QueryFinalRID(const ZUVUnicodeString& key, ZUVUnicodeString& roid) {
    return migration.finalRIDs.Query(key, roid);
}

HRESULT QORBm2MigrationTransaction::RegisterComponentsToBeMigratedForDrivingOpen(
    const ZUVOmxOrderedOSet<ZUVPLMID>& components) {
    migration.componentsToMigrate = components;
    return S_OK;
}

bool QORBm2MigrationTransaction::IsComponentToBeMigrated(const ZUVPLMID& component) {
    return migration.componentsToMigrate.Contains(component);
}
