#include "shared/QOREBmeCoreEntityLifeCycle.h"

#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/QORBmeFrontAndCore.h"

ZUV_EXTENSION(QOREBmeCoreEntityLifeCycle, "QORBmeCoreEntity", BOA(LifeCycleObject));

void QOREBmeCoreEntityLifeCycle::remove(int closeContext) {
    if (closeContext != 0) return ZUVSpecLifeCycleObjectExt::remove(closeContext);
    // A proxy or a dependant may lead back here.
    if (_isRemoving || IsNull()) return;
    const ZUVISpecObject_var feature = this;
    const ZUVRemovalScope removal;
    const auto removing = ZUVScopedValue(_isRemoving, true);

    NotifyRemoval();
    RemoveDependants();
    if (const QORIBmeEntity_var front = FrontOf(this)) {
        ZUVListValZUVBaseUnknown_var proxies;
        front->GetLcmProxy(proxies);
        for (const ZUVBaseUnknown_var& proxy : proxies) RemoveObject(proxy);
    }
    if (const ZUVISpecObject_var father = feature->GetFather()) father->RemoveChild(feature);
    ZUVSpecLifeCycleObjectExt::remove(0);
    AfterRemoval();
}

void QOREBmeCoreEntityLifeCycle::NotifyRemoval() {
    if (const QORIBmEntity_var front = FrontOf(this)) front->OnRemove();
}

void QOREBmeCoreEntityLifeCycle::RemovePointingMappings() {
    if (!QORBmeActivation10::IsDeletionPropagatedOnMappingConnections()) return;
    ZUVListValZUVBaseUnknown_var mappings;
    ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(
        this, mappings, ZUVOmbFilterOnInverseLink(BmeCoreKey::KEYS.QORBmeCoreIOMapping));
    for (const ZUVBaseUnknown_var& mapping : mappings) RemoveObject(mapping);
}
