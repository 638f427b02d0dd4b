/*
 * Gives proxy extensions checked access to the feature behind a proxy: its attributes, its redraw
 * event and the notice of a write. A missing interface trips an assertion, whereas a missing
 * attribute is an ordinary E_FAIL.
 */
#include "proxy/QORBmProxyFeature.h"

#include "host/feature/link/ZUVILinkableObject.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "shared/QORBmeInvariant.h"

QORBmProxyAttribute::QORBmProxyAttribute(const ZUVBaseUnknown& proxy, Accessor accessor)
    : _access(ZUVCast<ZUVISpecAttrAccess>(&proxy)) {
    QOR_ASSERT_AS("hMeAttrAccess != NULL_var", _access);
    _key = accessor(_access);
}

HRESULT QORBmProxyAttribute::Link(const ZUVBaseUnknown_var& object, int position) const {
    return _key ? _access->SetExternalLink(_key, ZUVILinkableObject_var(object), position) : E_FAIL;
}

ZUVISpecObject_var FeatureOfProxy(const ZUVBaseUnknown& proxy) {
    const ZUVISpecObject_var feature = &proxy;
    QOR_ASSERT_AS("hMeSpecObj != NULL_var", feature != NULL_var);
    return feature;
}

void RedrawProxy(const ZUVBaseUnknown& proxy) {
    const ZUVIRedrawEvent_var redraw = &proxy;
    QOR_ASSERT_AS("hRedrawEvent != NULL_var", redraw != NULL_var);
    redraw->Redraw();
}

HRESULT AnnounceProxyWrite(const ZUVBaseUnknown& proxy, QORBmProxyNotification::Kind kind, HRESULT result) {
    // The write was an argument of this call, so it has already run when listeners are told.
    QORBmProxyNotificationDispatcher::Dispatch(kind, &proxy);
    return result;
}
