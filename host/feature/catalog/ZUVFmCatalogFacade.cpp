/*
 * Lets an application listen to a catalog in a fixed order: application name, client name,
 * binding, subscription, each refused until the one before is done. The facade keeps its own
 * credentials, so they must be complete when it is made.
 */
#include "host/feature/catalog/ZUVFmCatalogFacade.h"

#include "host/feature/catalog/ZUVFeatureCatalog.h"

HRESULT ZUVFmCredentials::RegisterAsApplicationBasedOn(std::string_view modeler, std::string_view application) {
    if (modeler != ZUVFmFeatureModelerID || application.empty()) return E_INVALIDARG;
    _application = application;
    return S_OK;
}

HRESULT ZUVFmCredentialsServices::RegisterQVCatalog(ZUVFmCredentials& credentials, std::string_view client) {
    if (credentials._application.empty()) return E_ACCESSDENIED;
    credentials._client = client;
    return S_OK;
}

HRESULT ZUVFmCatalogFacade::BindTo(std::string_view catalogName) {
    if (_credentials._client.empty()) return E_ACCESSDENIED;
    // A failed call also drops an earlier binding.
    _catalog = ZUVFeatureCatalog::Open(catalogName);
    return _catalog ? S_OK : E_FAIL;
}

HRESULT ZUVFmCatalogFacade::Subscribe(std::function<void(ZUVFmEvent& event)> subscriber) {
    if (!_catalog) return E_UNEXPECTED;
    _catalog->Subscribe(std::move(subscriber));
    return S_OK;
}
