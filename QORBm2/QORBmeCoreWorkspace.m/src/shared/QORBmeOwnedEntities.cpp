/*
 * Creates, lists, pastes and fetches the features that an owner holds under an attribute key. The
 * attributes store core objects while the entity lists hold fronts, so members are converted on
 * the way out and a paste reference on the way in.
 */
#include "shared/QORBmeOwnedEntities.h"

#include "core/data/QORIBmeCoreDataSet.h"
#include "feature/QORBmOsmSecured.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeStartups.h"

HRESULT InstantiateFeature(const ZUVUnicodeString& featureType, const ZUVUnicodeString& name,
                           const ZUVISpecObject_var& neighbour, ZUVISpecObject_var& feature) {
    // The neighbour only supplies the container for the new feature; storing the feature under a
    // key is left to the caller.
    QOR_EXPECT(neighbour);
    return InstantiateStartup(featureType, BmeCoreKey::KEYS.Catalog, name, neighbour->GetFeatContainer(), feature);
}

HRESULT CreateOwnedEntity(const QORBmePlace& place, const QORBmeEntityKind& kind, const QORBmeCreationOptions& options,
                          QORIBmeEntity_var& entity, QORBmeCreatedObjects& created) {
    // The owner may be a data set, which is no entity itself.
    const auto father = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreEntity>(place.owner);
    const QORIBmeCoreWorkspace_var workspace = father ? father->ResolveWorkspace() : nullptr;
    // Stops before anything is made when no core entity is found from the owner upwards, or when
    // that entity resolves no workspace.
    QOR_EXPECT(workspace);
    return workspace->CreateEntity(place, father.Get(), kind, options, entity, created);
}

HRESULT ListOwnedEntities(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                          ZUVListValZUVBaseUnknown_var& entities) {
    // A missing owner counts as one with no members.
    if (!owner) return S_OK;
    for (const ZUVISpecObject_var& member : QORBmeAttributes(owner).Features(key))
        RETURN_IF_FAILED(AppendFrontOf(member, entities));
    return S_OK;
}

HRESULT PasteOwnedEntity(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                         const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) {
    QOR_TRY(QORBmOsmSecured::InsertAtPastePosition(owner, QORBmeAttributes(owner).KeyOf(key), pasted, mode,
                                                   CoreOf(reference)));
    return S_OK;
}

HRESULT GetPlainFeature(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                        const ZUVUnicodeString& featureType, const ZUVUnicodeString& name, bool create,
                        ZUVBaseUnknown_var& feature) {
    const QORBmeAttributes attributes(owner);
    feature = attributes.Feature(key);
    // With create false this is a plain lookup: a missing feature leaves the handle empty and
    // nothing is made.
    if (feature || !create) return OkIf(feature != nullptr);

    return InCreationScope(feature, [&](QORBmeCreatedObjects& created) {
        ZUVISpecObject_var made;
        RETURN_IF_FAILED(InstantiateFeature(featureType, name, owner, made));
        // Recorded before it is stored, so that a rollback also covers it when SetFeature fails.
        created.Add(made);
        feature = made;
        const HRESULT stored = attributes.SetFeature(key, made);
        if (FAILED(stored)) QORFailedIdFct(Diagnostic::FailedCall);
        return stored;
    });
}

HRESULT GetOwnedDataSet(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key, bool create,
                        QORIBmeCoreDataSet_var& dataSet) {
    ZUVBaseUnknown_var feature;
    const HRESULT result = GetPlainFeature(owner, key, BmeCoreKey::KEYS.QORBmeCoreDataSet, "DataSet", create, feature);
    dataSet = feature;
    // Catches a feature that does not offer QORIBmeCoreDataSet: dataSet would be empty while
    // feature is not. When no feature was found both are empty, the check holds and the lookup's
    // result is returned.
    QOR_EXPECT(dataSet == feature);
    return result;
}
