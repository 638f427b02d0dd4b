#include "service/QORBmReviewServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "shared/QORBmeCreatedObjects.h"

HRESULT QORBmReviewServices::FindOrCreateReviewWorkspace(const WUNIPLMRefReps_var& product,
                                                         QORIBmWorkspace_var& workspace, bool create) {
    const WUNIPLMBmPrivateBehavioral_var behavioral = product;
    QOR_EXPECT(behavioral);
    ZUVBaseUnknown_var found;
    const HRESULT result =
        behavioral->GetWorkspace(found, /*discipline=*/"Review", /*usage=*/"Review", {.create = create});
    workspace = found;
    return result;
}

HRESULT QORBmReviewServices::CreateProxy(const WUNIPLMRefReps_var& product, const ZUVUnicodeString& proxyType,
                                         const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                         QORIBmActivityProxy_var& proxy) {
    return InCreationScope(proxy, [&](QORBmeCreatedObjects& created) {
        QORIBmWorkspace_var workspace;
        QOR_TRY(FindOrCreateReviewWorkspace(product, workspace, /*create=*/true));
        const QORIBmWorkspacePrivateAccess_var access = workspace;
        QOR_EXPECT(access);
        QORIBmProxy_var made;
        QOR_TRY(access->RetrieveProxyStartup(proxyType, clientId, catalog, made));
        created.Add(made);
        proxy = made;
        QOR_EXPECT(proxy);
        return S_OK;
    });
}

HRESULT QORBmReviewServices::ListProxy(const WUNIPLMRefReps_var& product, const ZUVUnicodeString& proxyType,
                                       ZUVListValZUVBaseUnknown_var& proxies) {
    QOR_TRY(product ? S_OK : E_INVALIDARG);
    QORIBmWorkspace_var workspace;
    QOR_TRY(FindOrCreateReviewWorkspace(product, workspace, /*create=*/false));
    if (!workspace) return S_OK;
    const QORIBmWorkspacePrivateAccess_var access = workspace;
    QOR_EXPECT(access);
    QOR_TRY(access->ListProxies(proxyType, proxies));
    return S_OK;
}
