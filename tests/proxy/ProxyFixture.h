/*
 * Registers a listener for proxy notifications for the lifetime of each test and offers helpers
 * that create activities, proxies and loose features. Each notification adds its kind to a list
 * and replaces the remembered proxy. Tests usually call TakeKinds after their set-up, to drop what
 * that caused, and again after the step they check.
 */
#pragma once

#include <utility>
#include <vector>

#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "notification/QORBmProxyNotification.h"
#include "support/ModelFixture.h"

/// A model fixture that listens to the proxy notifications.
class ProxyFixture : public ModelFixture {
protected:
    using Kind = QORBmProxyNotification::Kind;
    using Kinds = std::vector<Kind>;

    static constexpr const char* kCatalog = "WUNPLMBehavior.feat";

    // The dispatcher is given the address of a member, so the destructor has to unregister it. Its
    // body runs while _listener still exists.
    ProxyFixture() { QORBmProxyNotification::AddCallback(&_listener, &Listener::OnProxy); }
    ~ProxyFixture() override { QORBmProxyNotification::RemoveCallback(&_listener); }

    /// The kinds notified since the last call.
    Kinds TakeKinds() { return std::exchange(_listener.kinds, {}); }
    // TakeKinds does not reset this: it stays the proxy of the latest notification, however long
    // ago that came.
    QORIBmProxy_var LastNotified() const { return _listener.proxy; }

    /// A local activity of "Main".
    QORIBmActivity_var AddActivity(const ZUVString& lateType = "QORBmeGrab") {
        QORIBmProcedure_var main;
        EXPECT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
        QORIBmActivity_var activity;
        EXPECT_OK(main->CreateLocalActivity("Pick", activity, &lateType));
        return activity;
    }

    static QORIBmActivityProxy_var ProxyOf(const QORIBmActivity_var& activity) {
        QORIBmActivityProxy_var proxy;
        EXPECT_OK(activity->GetProxy(proxy));
        return proxy;
    }

    static QORIBmProxy_var Attach(const QORIBmEntity_var& entity, const char* type, const char* catalog = kCatalog) {
        QORIBmProxy_var proxy;
        EXPECT_OK(entity->FindOrAttachProxy(type, "", catalog, proxy));
        return proxy;
    }

    /// A feature without father, in the container of another.
    static ZUVISpecObject_var MakeFeature(const char* type, const char* name, const ZUVISpecObject_var& neighbour) {
        // Fetches the start-up object of the type from the catalog and instantiates it. The
        // neighbour lends only its container; no link to it is made.
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler(type, "", kCatalog).RetrieveSU(startup));
        return startup->Instantiate(name, neighbour->GetFeatContainer());
    }

private:
    struct Listener : ZUVBaseUnknown {
        void OnProxy(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
            // The cast to a reference throws std::bad_cast if another class of notification
            // arrives, so a wrong one can't pass unseen.
            const auto& heard = dynamic_cast<QORBmProxyNotification&>(*notification);
            kinds.push_back(heard.GetKind());
            heard.GetProxy(proxy);
        }

        Kinds kinds;
        QORIBmProxy_var proxy;
    };

    Listener _listener;
};
