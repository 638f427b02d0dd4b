/*
 * Offers the host's production-system operations as static calls, so a caller need not fetch the
 * component or test it for null. The interface's InitWorkspace and RemoveProxy have no counterpart
 * here.
 */
#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmWorkspace);
ZUV_FORWARD(WUNIPLMRefReps);
ZUV_FORWARD(ZUVIContainer);

/// The operations of `QORIBmProdSysServicesAccess`, which documents them. Each answers E_UNEXPECTED when the host
/// has no such services.
class QORBM2_EXPORT QORBmProdSysServices {
public:
    static HRESULT GetRootProxy(const WUNIPLMRefReps_var& system, QORIBmActivityProxy_var& proxy);
    static HRESULT CreateProxy(const WUNIPLMRefReps_var& system, const ZUVUnicodeString& proxyType,
                               const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                               QORIBmActivityProxy_var& proxy, bool create);
    // Passing true for `create` can turn this listing into a change, since a missing workspace is
    // then made.
    static HRESULT ListProxy(const WUNIPLMRefReps_var& system, ZUVListValZUVBaseUnknown_var& proxies, bool create);
    static HRESULT GetFeatureContainer(const WUNIPLMRefReps_var& system, ZUVIContainer_var& container, bool create);
    // Takes the owner, not a system: its result is the handle that the other operations expect
    // first.
    static HRESULT CreateProdSysRep(const ZUVBaseUnknown_var& owner, WUNIPLMRefReps_var& system);
    static HRESULT FindOrCreateDummyWorkspace(const WUNIPLMRefReps_var& system, QORIBmWorkspace_var& workspace,
                                              bool create);
};
