// The shared activities and the proxies of a workspace.

#include "diagnostics/QORBmInternalError.h"
#include "feature/QORBmOsmSecured.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "notification/QORBmProxyNotification.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"

namespace {

// Looks in one of two places, chosen by the catalogue name, and judges success by whether a
// startup came back.
HRESULT FindProxyStartup(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                         const ZUVUnicodeString& catalogName, const ZUVIContainer_var& container,
                         ZUVStartup_var& startup) {
    // Without a catalogue name the type is searched in the container and the client identifier
    // plays no part in the search. With one, all three names are used and the container is not.
    if (catalogName.empty()) {
        startup = QORBmOsmSecured::RetrieveStartupUsingFormerAPI(startupType, container);
    } else {
        ZUVOsmSUHandler(startupType, clientId, catalogName).RetrieveSU(startup);
    }
    if (startup) return S_OK;
    // The three names go into the error, so that the message can tell which startup was asked for.
    QORBmInternalError error("BMProxy_StartupCanNotBeFound_ERR_001", "QORBmeWorkspace",
                             {startupType, clientId, catalogName});
    return QORFailedIdFct(Diagnostic::InvalidUsage, &error);
}

}  // namespace

HRESULT QORExtIBmeCoreWorkspace::CreateSharedActivity(const ZUVUnicodeString& preferredName,
                                                      QORIBmActivity_var& activity, QORBmeCreatedObjects& created) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreSharedActivity, BmeKey::KEYS.QORBmeSharedActivity,
                                BmeKey::KEYS.SharedActivity};
    QORIBmeEntity_var entity;
    // The father is looked for from the workspace upwards. The smart pointer is kept in a local
    // variable because the factory receives the raw pointer, which has to stay valid during the
    // call.
    const auto father = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreEntity>(this);
    RETURN_IF_FAILED(CreateEntity({this, Key::WorkspaceSharedActivities}, father.Get(), kind,
                                  {.preferredName = preferredName}, entity, created));
    // The assignment converts the entity to the activity interface and leaves the pointer empty if
    // the entity lacks it, which the next check catches.
    activity = entity;
    QOR_EXPECT(activity);
    return S_OK;
}

HRESULT QORExtIBmeCoreWorkspace::AddSharedActivity(QORIBmActivity_var& activity,
                                                   const ZUVUnicodeString& preferredName) {
    // The lambda captures by reference, so the activity is filled directly in the caller's
    // variable while the scope is open.
    return InCreationScope(activity, [&](QORBmeCreatedObjects& created) {
        return CreateSharedActivity(preferredName, activity, created);
    });
}

HRESULT QORExtIBmeCoreWorkspace::AddSharedActivityProxy(const ZUVUnicodeString& startupType,
                                                        const ZUVUnicodeString& clientId,
                                                        const ZUVUnicodeString& catalogName,
                                                        QORIBmActivityProxy_var& proxy,
                                                        const ZUVUnicodeString& preferredName) {
    // Activity and proxy are made in one scope, with a single result for both: if the proxy cannot
    // be attached, the scope sees a failure although the activity was created.
    return InCreationScope(proxy, [&](QORBmeCreatedObjects& created) {
        QORIBmActivity_var activity;
        RETURN_IF_FAILED(CreateSharedActivity(preferredName, activity, created));
        const HRESULT result = activity->FindOrAttachProxy(startupType, clientId, catalogName, proxy);
        // Any failure is reported as a missing object in place of the code received. Success codes
        // pass through unchanged, so S_FALSE stays S_FALSE.
        return FAILED(result) ? QORFailedIdFct(Diagnostic::MissingObject) : result;
    });
}

HRESULT QORExtIBmeCoreWorkspace::ListSharedActivities(ZUVListValZUVBaseUnknown_var& activities) {
    return ListContent(Key::WorkspaceSharedActivities, activities);
}

HRESULT QORExtIBmeCoreWorkspace::PasteSharedActivity(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                                     const ZUVBaseUnknown_var& reference) {
    return PasteOwnedEntity(this, Key::WorkspaceSharedActivities, pasted, mode, reference);
}

HRESULT QORExtIBmeCoreWorkspace::ListProxies(const ZUVUnicodeString& lateType, ZUVListValZUVBaseUnknown_var& proxies) {
    const ZUVIContainer_var container = GetFeatureContainer();
    QOR_EXPECT(container);
    // Members are selected by one proxy interface and then converted to the other, which provides
    // the late type test. Objects without the second are skipped.
    for (const QORILcmProxy_var proxy : container->ListMembers("QORIBmProxy")) {
        if (proxy && proxy->IsAKindOf(lateType)) proxies.Append(proxy);
    }
    return S_OK;
}

// Finds the startup, instantiates it in the feature container under this workspace, and then
// announces the new proxy.
HRESULT QORExtIBmeCoreWorkspace::RetrieveProxyStartup(const ZUVUnicodeString& startupType,
                                                      const ZUVUnicodeString& clientId,
                                                      const ZUVUnicodeString& catalogName, QORIBmProxy_var& proxy) {
    // The proxy must arrive empty. One that is already set is refused before anything is searched
    // or created, so the caller's object is not overwritten.
    if (proxy) return E_INVALIDARG;
    const ZUVIContainer_var featureContainer = GetFeatureContainer();
    QOR_ASSERT_AS("hFeatureContainer != NULL_var", featureContainer != NULL_var);
    ZUVStartup_var startup;
    RETURN_IF_FAILED(FindProxyStartup(startupType, clientId, catalogName, featureContainer, startup));

    RETURN_IF_FAILED(InCreationScope(proxy, [&](QORBmeCreatedObjects& created) {
        const ZUVISpecObject_var feature = startup->Instantiate("", featureContainer);
        // Recorded straight after instantiation, before the steps that may fail, so the scope
        // knows of the feature whichever way the lambda ends.
        created.Add(feature);
        // An empty feature is not handled here: HandOut receives it along with the diagnostic for
        // a missing object.
        if (feature) QOR_TRY(feature->SetProvisionalFather(this));
        return HandOut(proxy, feature, Diagnostic::MissingObject);
    }));

    // Sent after the creation scope has ended in success. Listeners are therefore not told of a
    // proxy whose creation failed halfway, and the redraw that follows comes after they have been
    // notified.
    QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::Created, proxy);
    const ZUVIRedrawEvent_var redraw = this;
    QOR_ASSERT_AS("hRedrawEvent != NULL_var", redraw != NULL_var);
    redraw->Redraw();
    return S_OK;
}
