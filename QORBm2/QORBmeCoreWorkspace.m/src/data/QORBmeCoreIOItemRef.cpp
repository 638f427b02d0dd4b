/*
 * Implements the parts of an array item that depend on the array being a stored one. The owner
 * supplies the identifier and holds the data feature, while the workspace creates that feature for
 * the item's position.
 */
#include "data/QORBmeCoreIOItemRef.h"

#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeSchema.h"

ZUV_COMPONENT(QORBmeCoreIOItemRef, "ZUVBaseUnknown", QORIBmeCoreEntity, QORIBmeCoreIO, QORIBmeCoreErrors,
              QORIBmeCoreTransientEntity);

// The item has no identifier of its own and gives that of its owner, so items of one array are not
// told apart by it.
HRESULT QORBmeCoreIOItemRef::GetRoidString(ZUVString& roid) {
    return AskOwner(&QORIBmeCoreEntity::GetRoidString, E_UNEXPECTED, roid);
}

HRESULT QORBmeCoreIOItemRef::GetExternalIO(QORIBmExternalIO_var& definition) {
    definition = GetLateTypedEntity();
    return definition ? S_OK : E_FAIL;
}

ZUVISpecObject_var QORBmeCoreIOItemRef::GetDataHolder() const { return Owner(); }

HRESULT QORBmeCoreIOItemRef::CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var& holder,
                                        QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) {
    // Position() is what ties the new feature to this item, since the items of an array share one
    // holder and one key.
    return workspace.CreateEntityReferenceData(Position(), {holder, Key::IOEntityReferenceData},
                                               BmeCoreKey::KEYS.QORBmeCoreEntityReferenceData, data, created);
}
