/*
 * Creates and lists activity proxies in the workspace that belongs to a resource, and starts the
 * migration of an older behaviour. A resource may be given as a behaviour, an occurrence or a
 * representation, and each overload works its way to the workspace. Creation makes a missing
 * behaviour first, while listing creates nothing and treats an absent behaviour or workspace as an
 * empty result.
 */
#include "service/QORBmResourceServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "migration/QORIBm1Migration.h"
#include "shared/QORBmeInvariant.h"

namespace {

// The parameter is an entity because that interface knows the owning workspace. A behaviour handle
// passed in is asked for it, and one that does not offer it arrives empty and fails the
// expectation.
HRESULT GetWorkspaceOfBehavior(const QORIBmEntity_var& behavior, QORIBmWorkspace_var& workspace) {
    QOR_EXPECT(behavior);
    QOR_TRY(behavior->GetOwningWorkspace(workspace));
    return S_OK;
}

// Shared by the occurrence and representation overloads, whose handles convert to the behavioural
// interface in the call. An object without that interface arrives empty and is answered with
// E_INVALIDARG. The type of the behaviour handle then selects the first public overload, so this
// does not call itself.
HRESULT CreateProxyOfResource(const QORIBmBehavioral_var& resource, const ZUVUnicodeString& proxyType,
                              const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                              QORIBmActivityProxy_var& proxy) {
    if (!resource) return E_INVALIDARG;
    QORIBmBehavior_var behavior;
    QOR_TRY(resource->GetBehavior(behavior, /*create=*/true));
    return QORBmResourceServices::CreateProxy(behavior, proxyType, clientId, catalog, proxy);
}

// Takes the private interface of a workspace, so a caller's plain workspace handle is converted on
// the way in and must offer it.
HRESULT ListProxiesOfWorkspace(const QORIBmWorkspacePrivateAccess_var& workspace, const ZUVUnicodeString& proxyType,
                               ZUVListValZUVBaseUnknown_var& proxies) {
    QOR_EXPECT(workspace);
    QOR_TRY(workspace->ListProxies(proxyType, proxies));
    return S_OK;
}

}  // namespace

HRESULT QORBmResourceServices::BM1ToBM2MigrationForKWZR(const WUNIPLMRefReps_var& resource) {
    if (!resource) return E_INVALIDARG;
    const QORIBmBehavioral_var behavioral = resource;
    QOR_ASSERT_AS("hBehavioral != NULL_var", behavioral != NULL_var);
    QORIBmBehavior_var behavior;
    const HRESULT found = behavioral->GetBehavior(behavior, /*create=*/false);
    // Tested before the status, so a missing behaviour is E_FAIL even when the query itself
    // succeeded.
    if (!behavior) return E_FAIL;
    const QORIBm1BehaviorMigration_var migration = behavior;
    // A behaviour without the migration interface has nothing to migrate, and the status of the
    // query is the answer. With S_OK and no such interface the result is therefore S_OK.
    return SUCCEEDED(found) && migration ? migration->MigrateBehavior() : found;
}

HRESULT QORBmResourceServices::CreateProxy(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& proxyType,
                                           const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                           QORIBmActivityProxy_var& proxy) {
    if (!behavior) return E_INVALIDARG;
    QORIBmWorkspace_var workspace;
    RETURN_IF_FAILED(GetWorkspaceOfBehavior(behavior, workspace));
    // Proxies are added through the private interface, not the one the behaviour hands out, so the
    // workspace is asked for it first.
    const QORIBmWorkspacePrivateAccess_var access = workspace;
    QOR_EXPECT(access);
    // The empty braces pass a default value, which means that no name is preferred.
    QOR_TRY(access->AddSharedActivityProxy(proxyType, clientId, catalog, proxy, /*preferredName=*/{}));
    return S_OK;
}

HRESULT QORBmResourceServices::CreateProxy(const ZUVIPLMNavOccurrence_var& occurrence,
                                           const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                           const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) {
    return CreateProxyOfResource(occurrence, proxyType, clientId, catalog, proxy);
}

HRESULT QORBmResourceServices::CreateProxy(const WUNIPLMRefReps_var& representation, const ZUVUnicodeString& proxyType,
                                           const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                           QORIBmActivityProxy_var& proxy) {
    return CreateProxyOfResource(representation, proxyType, clientId, catalog, proxy);
}

HRESULT QORBmResourceServices::ListProxy(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& proxyType,
                                         ZUVListValZUVBaseUnknown_var& proxies) {
    QOR_TRY(behavior ? S_OK : E_INVALIDARG);
    QORIBmWorkspace_var workspace;
    // The owning workspace is looked up again on each call, so nothing is cached that a change of
    // the behaviour could make stale.
    RETURN_IF_FAILED(GetWorkspaceOfBehavior(behavior, workspace));
    return ListProxiesOfWorkspace(workspace, proxyType, proxies);
}

HRESULT QORBmResourceServices::ListProxy(const ZUVIPLMNavOccurrence_var& occurrence, const ZUVUnicodeString& proxyType,
                                         ZUVListValZUVBaseUnknown_var& proxies) {
    const QORIBmBehavioral_var resource = occurrence;
    if (!resource) return E_INVALIDARG;
    QORIBmBehavior_var behavior;
    QOR_TRY(resource->GetBehavior(behavior, /*create=*/false));
    // A resource without a behaviour has no proxies to list. The caller's list is left as it is,
    // not cleared, and the answer is S_OK.
    if (behavior) QOR_TRY(ListProxy(behavior, proxyType, proxies));
    return S_OK;
}

// A representation leads to its workspace directly, without a detour through a behaviour, so
// proxies can be listed even if no behaviour is there.
HRESULT QORBmResourceServices::ListProxy(const WUNIPLMRefReps_var& representation, const ZUVUnicodeString& proxyType,
                                         ZUVListValZUVBaseUnknown_var& proxies) {
    QOR_TRY(representation ? S_OK : E_INVALIDARG);
    const QORIBmWorkspaceAccess_var access = representation;
    QOR_EXPECT(access);
    QORIBmWorkspace_var workspace;
    QOR_TRY(access->FindWorkspace(workspace));
    // No workspace is a normal case, again with S_OK and the list untouched.
    return workspace ? ListProxiesOfWorkspace(workspace, proxyType, proxies) : S_OK;
}
