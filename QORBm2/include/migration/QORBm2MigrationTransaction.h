#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"

struct ZUVPLMID;

/// How a driver that migrates an older model tells the engine what the objects that it asks for must become.
///
/// While the transaction runs, a creation takes its late type from the declaration keyed by its base late type
/// ("QORBmeWait"), and its identifier and Roid from the one keyed by its default name ("Wait"). A key that is declared
/// again takes the new value; `reset` first drops all declarations of that sort.
class QORBM2_EXPORT QORBm2MigrationTransaction {
public:
    /// Keeps what was declared before.
    static void StartTransaction();
    /// Ends the browsing too and drops the types and identifiers. The Roids and the components to migrate stay.
    static void EndTransaction(bool succeeded = true);
    /// The same as `EndTransaction`.
    static void OnExceptionRaised(ZUVBaseUnknown* cause = nullptr);
    static bool IsRunning();

    /// Tells whether the driver is browsing the new model.
    static void SetBm2DataModelBrowsingStatus(bool browsing);
    static bool IsBrowingBm2DataModel();

    static HRESULT DeclareFinalType(const ZUVUnicodeString& key, const ZUVUnicodeString& lateType, bool reset);
    /// Declares the late type that the legacy catalog gives for the class of the older object. Throws a
    /// `QORBmInternalError` when the catalog cannot be loaded or does not know the class.
    static HRESULT DeclareFinalTypeBasedOnLegacyCatalog(const ZUVUnicodeString& key,
                                                        const ZUVBaseUnknown_var& legacyObject, bool reset);
    static HRESULT DeclareFinalIDs(const ZUVUnicodeString& key, const ZUVUnicodeString& id,
                                   const ZUVUnicodeString& roid, bool reset);
    /// The same with the Roid of an object. When that cannot be read, the identifier stays declared.
    static HRESULT DeclareFinalIDs(const ZUVUnicodeString& key, const ZUVUnicodeString& id,
                                   const ZUVBaseUnknown_var& object, bool reset);

    /// Each answers E_ACCESSDENIED, and writes nothing, for a key that is not declared.
    static HRESULT QueryFinalType(const ZUVUnicodeString& key, ZUVUnicodeString& lateType);
    static HRESULT QueryFinalID(const ZUVUnicodeString& key, ZUVUnicodeString& id);
    static HRESULT QueryFinalRID(const ZUVUnicodeString& key, ZUVUnicodeString& roid);

    /// Replaces the set of components that await their migration.
    static HRESULT RegisterComponentsToBeMigratedForDrivingOpen(const ZUVOmxOrderedOSet<ZUVPLMID>& components);
    static bool IsComponentToBeMigrated(const ZUVPLMID& component);
};
