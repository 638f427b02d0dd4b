/*
 * Removes a proxy in a fixed order: pointing proxies and listeners are told first, the owner lets
 * go, the inherited removal runs, and then listeners are told again and the proxy is redrawn.
 */
#include "proxy/QORExtIBmProxyLifeCycle.h"

#include "host/feature/link/ZUVOmbLinkServices.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "proxy/QORBmProxyFeature.h"
#include "shared/QORBmeInvariant.h"

namespace {

void TellPointingProxiesOfRemoval(const ZUVBaseUnknown_var& proxy) {
    ZUVListValZUVBaseUnknown_var pointing;
    if (FAILED(ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(proxy, pointing))) return;
    for (const QORIBmProxy_var other : pointing) {
        // Pointing objects that are no proxies come out empty and are skipped.
        if (other) other->OnPointedRemove(proxy);
    }
}

}  // namespace

void QORExtIBmProxyLifeCycle::remove(int closeContext) {
    const ZUVISpecObject_var feature = this;
    QOR_ASSERT_AS("hMeSpec != NULL_var", feature != NULL_var);
    // Any other context gets the inherited removal alone, without notices or detaching.
    if (closeContext != 0) return ZUVSpecLifeCycleObjectExt::remove(closeContext);
    if (IsNull()) return;

    const ZUVRemovalScope removal;
    // Must precede the removal, as it searches for the links to this proxy.
    TellPointingProxiesOfRemoval(this);
    QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::BeforeRemove, this);
    // An owner that holds the proxy in an attribute merely lets go of it.
    if (const ZUVISpecObject_var owner = feature->GetFather()) owner->RemoveChild(feature);
    ZUVSpecLifeCycleObjectExt::remove(0);
    QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::AfterRemove, this);
    RedrawProxy(*this);
}
