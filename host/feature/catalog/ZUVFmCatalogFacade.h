#pragma once

// How an application listens to the features of a catalog.

#include <functional>
#include <string_view>
#include <utility>

#include "host/base/ZUVExport.h"
#include "host/feature/model/ZUVISpecObject.h"

class ZUVFeatureCatalog;

inline constexpr std::string_view ZUVFmFeatureModelerID = "FeatureModeler";

/// Says which application works on a catalog.
class ZUV_HOST_EXPORT ZUVFmCredentials {
public:
    /// E_INVALIDARG for another modeler than `ZUVFmFeatureModelerID`, or an empty name.
    HRESULT RegisterAsApplicationBasedOn(std::string_view modeler, std::string_view application);

private:
    friend class ZUVFmCredentialsServices;
    friend class ZUVFmCatalogFacade;

    ZUVString _application;
    ZUVString _client;
};

/// Completes credentials.
class ZUV_HOST_EXPORT ZUVFmCredentialsServices {
public:
    /// Names the catalog's client. E_ACCESSDENIED before the application is registered.
    static HRESULT RegisterQVCatalog(ZUVFmCredentials& credentials, std::string_view client);
};

/// Tells that a feature was created, changed or removed, or that one of these was undone or redone.
class ZUVFmEvent {
public:
    explicit ZUVFmEvent(ZUVISpecObject_var feature) : _feature(std::move(feature)) {}

    /// The next feature concerned; empty after the last.
    ZUVISpecObject_var Next() { return std::exchange(_feature, nullptr); }

private:
    ZUVISpecObject_var _feature;
};

/// An application's view of one catalog.
class ZUV_HOST_EXPORT ZUVFmCatalogFacade {
public:
    explicit ZUVFmCatalogFacade(ZUVFmCredentials credentials) : _credentials(std::move(credentials)) {}

    /// E_ACCESSDENIED when the credentials name no client; E_FAIL when the catalog cannot be opened.
    HRESULT BindTo(std::string_view catalogName);
    /// The subscriber is called at once after each change, and outlives the facade. E_UNEXPECTED before `BindTo`.
    HRESULT Subscribe(std::function<void(ZUVFmEvent& event)> subscriber);

private:
    ZUVFmCredentials _credentials;
    ZUVFeatureCatalog* _catalog = nullptr;
};
