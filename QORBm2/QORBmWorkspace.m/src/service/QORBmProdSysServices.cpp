/*
 * Forwards each call to the single access object of the host. The methods hold no state and differ
 * only in the operation and arguments they pass, so the check for a missing access object sits in
 * one helper.
 */
#include "service/QORBmProdSysServices.h"

#include "diagnostics/QORBmFailure.h"
#include "service/QORBmProdSysServicesAccess.h"

namespace {

// The operation is a member pointer and the arguments are taken by reference, so handles and lists
// given as outputs are filled in the caller's own variables. Inputs that are const stay const
// through the deduced type. A literal cannot bind to these parameters, so a flag has to be passed
// as a named variable.
HRESULT AskProdSysServices(auto operation, auto&... arguments) {
    QORIBmProdSysServicesAccess* const services = QORBmProdSysServicesAccess::Get();
    // Checked on every call, because the getter answers null for good once the creation of the
    // object has failed.
    QOR_EXPECT(services);
    return (services->*operation)(arguments...);
}

}  // namespace

HRESULT QORBmProdSysServices::GetRootProxy(const WUNIPLMRefReps_var& system, QORIBmActivityProxy_var& proxy) {
    return AskProdSysServices(&QORIBmProdSysServicesAccess::GetRootProxy, system, proxy);
}

HRESULT QORBmProdSysServices::CreateProxy(const WUNIPLMRefReps_var& system, const ZUVUnicodeString& proxyType,
                                          const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                          QORIBmActivityProxy_var& proxy, bool create) {
    // The order must be that of the interface method, with the flag after the output proxy, since
    // the helper passes the arguments on by position.
    return AskProdSysServices(&QORIBmProdSysServicesAccess::CreateProxy, system, proxyType, clientId, catalog, proxy,
                              create);
}

HRESULT QORBmProdSysServices::ListProxy(const WUNIPLMRefReps_var& system, ZUVListValZUVBaseUnknown_var& proxies,
                                        bool create) {
    return AskProdSysServices(&QORIBmProdSysServicesAccess::ListProxy, system, proxies, create);
}

HRESULT QORBmProdSysServices::GetFeatureContainer(const WUNIPLMRefReps_var& system, ZUVIContainer_var& container,
                                                  bool create) {
    return AskProdSysServices(&QORIBmProdSysServicesAccess::GetFeatureContainer, system, container, create);
}

HRESULT QORBmProdSysServices::CreateProdSysRep(const ZUVBaseUnknown_var& owner, WUNIPLMRefReps_var& system) {
    return AskProdSysServices(&QORIBmProdSysServicesAccess::CreateProdSysRep, owner, system);
}

HRESULT QORBmProdSysServices::FindOrCreateDummyWorkspace(const WUNIPLMRefReps_var& system,
                                                         QORIBmWorkspace_var& workspace, bool create) {
    return AskProdSysServices(&QORIBmProdSysServicesAccess::FindOrCreateDummyWorkspace, system, workspace, create);
}
