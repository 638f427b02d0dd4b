// How front entities answer the exported entity and activity adapters.

#include "core/procedure/QORIBmeCoreActivity.h"
#include "entity/QORExtIBmActivity.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORBmModelDisplayPathOptions.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "shared/QORBmeEntity.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

class QOREBmeExtIBmEntityDelegate final : public Forwarder<QORExtIBmEntityDelegate, QORIBmeCoreEntity> {
    HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override {
        return Forward(&Core::SetApplicativeValue, key, value);
    }
    HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override {
        return Forward(&Core::GetApplicativeValue, key, value);
    }
    HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) override {
        return Forward(&Core::ListOfApplicativeData, keys);
    }
    HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) override {
        return Forward(&Core::GetOwningWorkspace, workspace);
    }
    HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) override {
        return Forward(&Core::GetOwningBehavior, behavior);
    }
    HRESULT GetOwningLibrary(QORIBmLibrary_var& library) override { return Forward(&Core::GetOwningLibrary, library); }
    HRESULT GetOwningScenario(QORIBmScenario_var& scenario) override {
        return Forward(&Core::GetOwningScenario, scenario);
    }
    HRESULT ForceDirtyState() override { return Forward(&Core::ForceDirtyState); }

    HRESULT IsInError(bool& inError, ZUVUnicodeString* message) override {
        inError = false;
        return AskFront(&QORBmeEntity::HasProblem, Severity::AnyError, inError, message);
    }

    HRESULT IsInErrorOrWarning(bool& inErrorOrWarning, ZUVUnicodeString* message) override {
        inErrorOrWarning = false;
        return AskFront(&QORBmeEntity::HasProblem, Severity::ErrorOrWarning, inErrorOrWarning, message);
    }

    HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                              const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) override {
        return AskFront(&QORBmeEntity::FindOrAttachProxy, type, clientId, catalog, proxy);
    }

    HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) override {
        const HRESULT result = FindOrAttachProxy(type, {}, {}, proxy);
        return result == S_FALSE ? E_FAIL : result;
    }

    HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) override {
        return AskFront(&QORBmeEntity::GetAttachedProxy, proxy);
    }
    HRESULT GetAttachedProxyByDefinition(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) override {
        return AskFront(&QORBmeEntity::GetAttachedProxyByDefinition, type, proxy);
    }
    HRESULT ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var& proxies) override {
        return AskFront(&QORBmeEntity::GetLcmProxy, proxies);
    }
    HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) override {
        return AskFront(&QORBmeEntity::FindAttachedProxyFromIID, iid, proxy);
    }

    HRESULT GetIcon(ZUVUnicodeString& icon) override {
        QORIBmProxy_var proxy;
        if (const HRESULT found = GetAttachedProxy(proxy); found != S_OK) return found;
        const QORIBmActivityProxy_var activity = proxy;
        return activity ? activity->GetIcon(icon) : E_INVALIDARG;
    }

    HRESULT GetModelDisplayPathWithOptions(ZUVUnicodeString& path,
                                           const QORBmModelDisplayPathOptions& options) override {
        return AskFront(&QORBmeEntity::GetModelDisplayPath, path, &options);
    }

    HRESULT GetModelDisplayPath(ZUVUnicodeString& path, bool entityFirst) override {
        return GetModelDisplayPathWithOptions(path, {.entityFirst = entityFirst});
    }

    HRESULT AskFront(auto operation, auto&&... arguments) {
        auto* const front = ZUVCast<QORBmeEntity>(this);
        return front && !front->IsNull() ? (front->*operation)(arguments...) : E_FAIL;
    }
};

class QOREBmeExtIBmActivityDelegate final : public Forwarder<QORExtIBmActivityDelegate, QORIBmeCoreActivity> {
    HRESULT GetFather(QORIBmProcedure_var& procedure) override { return Forward(&Core::GetProcedure, procedure); }
    HRESULT SetName(const ZUVUnicodeString& name, bool) override {
        return Forward(&Core::SetName, name, /*notify=*/true);
    }
    HRESULT GetName(ZUVUnicodeString& name) override { return Forward(&Core::GetName, name); }
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                     QORIBmIO_var& io) override {
        return Forward(&Core::CreateIO, name, type, direction, io);
    }
    HRESULT ListOfIO(ZUVListValZUVBaseUnknown_var& ios) override { return Forward(&Core::ListIOs, ios); }
    HRESULT GetRunInstructions(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) override {
        return Forward(&Core::Visit, runs, withoutServiceCalls);
    }

    HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                              const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) override {
        if (IsNull()) return AnswerWithoutCore();
        QORIBmProxy_var attached;
        const HRESULT result = QORIBmeEntity_var(this)->FindOrAttachProxy(type, clientId, catalog, attached);
        proxy = attached;
        return result;
    }

    HRESULT GetProxy(QORIBmActivityProxy_var& proxy) override {
        proxy = nullptr;
        if (IsNull()) return AnswerWithoutCore();
        QORIBmProxy_var attached;
        const HRESULT result = QORIBmeEntity_var(this)->FindAttachedProxyFromIID(IID_QORIBmActivityProxy, attached);
        proxy = attached;
        if (attached) QOR_EXPECT(proxy);
        return result;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeExtIBmEntityDelegate, "QORBmeEntity", BOA(QORExtIBmEntityDelegate));
ZUV_EXTENSION(QOREBmeExtIBmActivityDelegate, "QORBmeEntity", BOA(QORExtIBmActivityDelegate));
