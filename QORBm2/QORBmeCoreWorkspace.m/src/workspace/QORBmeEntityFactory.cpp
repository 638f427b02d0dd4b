#include "shared/QORBmeEntityFactory.h"

#include "catalog/QORBmeCatalog.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "feature/QORBmOsmSecured.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "migration/QORBmReuseTransaction.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORExtIBmeCoreNamingServer.h"

namespace {

/// The attributes of the place's owner, which names a missing key as the place does.
QORBmeAttributes OwnerOf(const QORBmePlace& place) {
    const QORBmeAttributes owner(place.owner, QORBmeAttributes::kAggrAttrAccess);
    return place.missingKey ? owner.NamingMissingKey(place.missingKey) : owner;
}

HRESULT CheckPlace(const QORBmeAttributes& owner, const QORBmePlace& place) {
    const ZUVISpecAttrKey* const key = owner.KeyOf(place.key);
    if (key->IsSingleFeature()) {
        QOR_ASSERT_AS("iBmeCoreAttrIndex == -1", place.index == kAppend);
        return S_OK;
    }
    QOR_ASSERT_AS("0", key->IsFeatureList());
    const bool isInList = place.index >= kAppend && place.index <= owner.Count(place.key);
    return isInList ? S_OK : QORFailedIdFct(Diagnostic::OutOfRange);
}

HRESULT PutInPlace(const QORBmeAttributes& owner, const QORIBmeCoreEntity_var& entity, const QORBmePlace& place) {
    QOR_REPORT(owner.InsertFeature(place.key, entity, place.index));
    return S_OK;
}

HRESULT AttachDefaultProxy(const QORIBmEntity_var& entity, QORBmeCreatedObjects& created) {
    QOR_ASSERT_AS("hBmEntity != NULL_var", entity);
    ZUVUnicodeString type, clientId, catalog;
    if (entity->GetDefaultProxyDefinition(type, clientId, catalog) != S_OK) return S_OK;

    QORIBmProxy_var proxy;
    const HRESULT attached = entity->FindOrAttachProxy(type, clientId, catalog, proxy);
    created.Add(proxy);
    QOR_REPORT(attached);
    return S_OK;
}

}  // namespace

HRESULT QORBmeEntityFactory::CreateEntity(const QORBmePlace& place, QORIBmeCoreEntity* father,
                                          const QORBmeEntityKind& kind, const QORBmeCreationOptions& options,
                                          QORIBmeEntity_var& entity, QORBmeCreatedObjects& created) {
    QOR_EXPECT(place.owner);
    entity = nullptr;
    Identity identity;
    RETURN_IF_FAILED(ChooseIdentity(father, kind, options, identity));
    const QORBmeAttributes owner = OwnerOf(place);
    RETURN_IF_FAILED(CheckPlace(owner, place));

    QORIBmeCoreEntity_var core;
    RETURN_IF_FAILED(InstantiateEntity(kind.featureType, kind.baseLateType, identity.lateType, identity.name,
                                       identity.roid, core, created));
    RETURN_IF_FAILED(PutInPlace(owner, core, place));

    // A migrated or reused entity is a copy: it gets its original's proxies, and a migrated one its very name.
    const bool isMigrated = QORBm2MigrationTransaction::IsRunning();
    if (!isMigrated) RETURN_IF_FAILED(MakeNameUnique(core));
    entity = core->GetLateTypedEntity();
    if (!entity) return QORFailedIdFct(Diagnostic::FailedCall);
    if (!options.attachDefaultProxy || isMigrated || QORBmReuseTransaction::IsRunning()) return S_OK;
    return AttachDefaultProxy(entity, created);
}

HRESULT QORBmeEntityFactory::ChooseIdentity(QORIBmeCoreEntity* father, const QORBmeEntityKind& kind,
                                            const QORBmeCreationOptions& options, Identity& identity) {
    const QORBmeCatalog& catalog = QORBmeCatalog::GetBmeCatalog();
    if (QORBm2MigrationTransaction::IsRunning()) {
        QOR_TRY(QORBm2MigrationTransaction::QueryFinalType(kind.baseLateType, identity.lateType));
        QOR_TRY(QORBm2MigrationTransaction::QueryFinalID(kind.defaultName, identity.name));
        QOR_TRY(QORBm2MigrationTransaction::QueryFinalRID(kind.defaultName, identity.roid));
        QOR_TRY(catalog.CheckInputConsistency(kind.baseLateType, identity.lateType));
        return S_OK;
    }

    identity.name = options.preferredName.empty() ? kind.defaultName : options.preferredName;
    if (QORBmReuseTransaction::IsRunning()) {
        QOR_TRY(QORBmReuseTransaction::QueryFinalType(kind.baseLateType, identity.lateType));
        QOR_TRY(catalog.CheckInputConsistency(kind.baseLateType, identity.lateType));
        return S_OK;
    }
    if (options.proposedLateType) {
        identity.lateType = *options.proposedLateType;
        return catalog.CheckInputConsistency(kind.baseLateType, identity.lateType);
    }
    QOR_EXPECT(father);
    return _workspace.CheckInputConsistency(father->GetLateTypedEntity(), kind.baseLateType, identity.lateType);
}

HRESULT QORBmeEntityFactory::InstantiateEntity(const ZUVUnicodeString& featureType,
                                               const ZUVUnicodeString& baseLateType,
                                               const ZUVUnicodeString& finalLateType, const ZUVUnicodeString& name,
                                               const ZUVUnicodeString& roid, QORIBmeCoreEntity_var& entity,
                                               QORBmeCreatedObjects& created) {
    FlushPendingRemovals();
    ZUVISpecObject_var feature;
    RETURN_IF_FAILED(InstantiateFeature(featureType, {}, &_workspace, feature));
    feature->SetProvisionalFather(&_workspace);
    created.Add(feature);

    entity = feature;
    QOR_EXPECT(entity);
    QOR_TRY(entity->SetID(name));
    QOR_TRY(entity->SetCustoAndBaseTypes(baseLateType, finalLateType));
    QOR_TRY(roid.empty() ? entity->GenerateRoid() : entity->SetRoid(roid));
    QOR_TRY(entity->SetWorkspace(&_workspace));
    return S_OK;
}

HRESULT QORBmeEntityFactory::CreateEntityInstanceData(const ZUVBaseUnknown_var& definition, int position,
                                                      const QORBmePlace& place, const ZUVUnicodeString& featureType,
                                                      QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) {
    data = nullptr;
    QORIBmeCoreEntity_var made;
    RETURN_IF_FAILED(CreateData(position, Key::EntityInstanceDataPosition, place, featureType, made, created));

    const ZUVILinkableObject_var link = definition;
    QOR_EXPECT(link);
    const ZUVISpecAttrKey& key = *QORBmeAttributes(made).KeyOf(Key::EntityInstanceDataEntityReference);
    QOR_TRY(QORBmOsmSecured::SetAndSynchronizeExternalLink(made, key, link));
    data = made;
    return S_OK;
}

HRESULT QORBmeEntityFactory::CreateEntityReferenceData(int position, const QORBmePlace& place,
                                                       const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data,
                                                       QORBmeCreatedObjects& created) {
    return CreateData(position, Key::EntityReferenceDataPosition, place, featureType, data, created);
}

HRESULT QORBmeEntityFactory::CreateData(int position, ZUVSpecAttrKeyDescriptor& positionKey, const QORBmePlace& place,
                                        const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data,
                                        QORBmeCreatedObjects& created) {
    // A pending removal may shorten the very list that the place is checked against.
    FlushPendingRemovals();
    QOR_EXPECT(place.owner);
    data = nullptr;
    const QORBmeAttributes owner = OwnerOf(place);
    RETURN_IF_FAILED(CheckPlace(owner, place));

    QORIBmeCoreEntity_var made;
    RETURN_IF_FAILED(InstantiateEntity(featureType, {}, {}, {}, {}, made, created));
    RETURN_IF_FAILED(PutInPlace(owner, made, place));
    QOR_TRY(QORBmeAttributes(made).SetInteger(positionKey, position));
    data = made;
    return S_OK;
}

void QORBmeEntityFactory::FlushPendingRemovals() {
    for (const ZUVBaseUnknown_var& object : std::exchange(_pendingRemovals, {})) RemoveObject(object);
}
