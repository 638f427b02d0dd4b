/*
 * Keeps the tie between a proxy and its logic entity as one external link, stored on the proxy
 * alone. The way back is not stored: the entity's side searches the session for objects that point
 * to it and picks a proxy among them.
 */
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmProxy.h"

namespace {

class QORELcmProxy final : public QORILcmProxy {
public:
    HRESULT GetLogicEntity(ZUVBaseUnknown_var& entity) override {
        entity = nullptr;
        const ZUVISpecAttrAccess_var attributes = this;
        // Any result but S_OK, a failure included, reads as not bound.
        return OkIf(attributes->GetExternalLink(attributes->GetAttrKey(kLink), entity) == S_OK);
    }

    HRESULT BindLogicEntity(const ZUVBaseUnknown_var& entity) override {
        const ZUVILinkableObject_var target = entity;
        // Catches an empty handle and an entity that is not linkable, before the present link is
        // touched.
        if (!target) return E_INVALIDARG;
        const ZUVISpecAttrAccess_var attributes = this;
        return attributes->SetExternalLink(attributes->GetAttrKey(kLink), target);
    }

private:
    static constexpr std::string_view kLink = "LogicEntity";
};

class QORELcmProxyObject final : public QORILcmProxyObject {
public:
    HRESULT FindProxy(const IID& iid, ZUVBaseUnknown_var& proxy) override {
        proxy = nullptr;
        const ZUVILinkableObject_var entity = this;
        if (!entity) return S_FALSE;
        ZUVListValZUVBaseUnknown_var pointing;
        RETURN_IF_FAILED(ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(entity, pointing));
        for (const ZUVBaseUnknown_var& candidate : pointing) {
            // Other objects may point to the entity too, so answering `iid` alone is not enough.
            if (candidate->Answers(IID_QORILcmProxy) && candidate->Answers(iid)) {
                proxy = candidate;
                return S_OK;
            }
        }
        return S_FALSE;
    }

    // With this identifier both tests in FindProxy are the same, so the first proxy found wins.
    HRESULT GetProxy(ZUVBaseUnknown_var& proxy) override { return FindProxy(IID_QORILcmProxy, proxy); }
};

}  // namespace

ZUV_EXTENSION(QORELcmProxy, ZUVLateTypes("QORLcmProxy", ZUVSimAccessServices::kScenarioType), BOA(QORILcmProxy));
ZUV_EXTENSION(QORELcmProxyObject, "QORBmeScenario", BOA(QORILcmProxyObject));
