#pragma once

// The entities that a feature owns through one attribute: creating, listing and pasting them.
//
//     return InCreationScope(procedure, [&](QORBmeCreatedObjects& created) {
//         return CreateOwnedEntity({this, Key::BehaviorMainProcedures}, kind, {}, procedure, created);
//     });

#include "core/entity/QORIBmeEntity.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCreatedObjects.h"

ZUV_FORWARD(QORIBmeCoreDataSet);
ZUV_FORWARD(ZUVISpecObject);

/// The kind of entity whose three names follow the usual pattern: "QORBmeCoreWait", "QORBmeWait" and "Wait".
#define QOR_ENTITY_KIND(Name) \
    QORBmeEntityKind { BmeCoreKey::KEYS.QORBmeCore##Name, BmeKey::KEYS.QORBme##Name, BmeKey::KEYS.Name }

/// A new feature of the engine's catalog, without father, in the container of another.
HRESULT InstantiateFeature(const ZUVUnicodeString& featureType, const ZUVUnicodeString& name,
                           const ZUVISpecObject_var& neighbour, ZUVISpecObject_var& feature);

/// Has the workspace of the place's owner create an entity, and answers its front object.
HRESULT CreateOwnedEntity(const QORBmePlace& place, const QORBmeEntityKind& kind, const QORBmeCreationOptions& options,
                          QORIBmeEntity_var& entity, QORBmeCreatedObjects& created);

/// The same, as a public interface. A front object that does not answer it is reported as missing.
template <class Public>
HRESULT CreateOwnedEntity(const QORBmePlace& place, const QORBmeEntityKind& kind, const QORBmeCreationOptions& options,
                          ZUVHandle<Public>& entity, QORBmeCreatedObjects& created) {
    QORIBmeEntity_var front;
    RETURN_IF_FAILED(CreateOwnedEntity(place, kind, options, front, created));
    return HandOut(entity, front, Diagnostic::MissingObject);
}

/// Appends the front objects of the features in a list attribute; an owner that is empty has none.
/// A member without front object is unexpected and ends the listing.
HRESULT ListOwnedEntities(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                          ZUVListValZUVBaseUnknown_var& entities);

/// Inserts a pasted feature into a list attribute; the reference is the front object that it goes before or after.
HRESULT PasteOwnedEntity(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                         const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference);

/// The feature without front object, such as a data set or a value set, that an attribute of the owner holds. When
/// there is none it is made, under the given name, if `create` says so; else the answer is S_FALSE.
HRESULT GetPlainFeature(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                        const ZUVUnicodeString& featureType, const ZUVUnicodeString& name, bool create,
                        ZUVBaseUnknown_var& feature);

/// The data set of a behaviour, a scenario or an activity, in the same way.
HRESULT GetOwnedDataSet(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key, bool create,
                        QORIBmeCoreDataSet_var& dataSet);
