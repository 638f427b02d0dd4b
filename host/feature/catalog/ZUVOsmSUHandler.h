#pragma once

#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

class ZUVFeatureType;
ZUV_FORWARD(ZUVIContainer);
ZUV_FORWARD(ZUVISpecObject);
ZUV_FORWARD(ZUVStartup);

/// What the features of one type are made from.
class ZUV_HOST_EXPORT ZUVStartup final : public virtual ZUVBaseUnknown {
public:
    explicit ZUVStartup(const ZUVFeatureType& type) : _type(type) {}

    /// A new feature without father; empty when the container is no live feature container.
    ZUVISpecObject_var Instantiate(const ZUVUnicodeString& name, const ZUVIContainer_var& container) const {
        return Instantiate(_type, name, container);
    }
    static ZUVISpecObject_var Instantiate(const ZUVFeatureType& type, const ZUVUnicodeString& name,
                                          const ZUVIContainer_var& container);

private:
    const ZUVFeatureType& _type;
};

/// Finds a startup in a feature catalog.
class ZUV_HOST_EXPORT ZUVOsmSUHandler {
public:
    /// Catalogs are open to every client, so the client identifier decides nothing.
    ZUVOsmSUHandler(std::string_view startupName, std::string_view clientId, std::string_view catalogName);

    /// E_FAIL and an empty handle when the catalog or the startup is unknown.
    HRESULT RetrieveSU(ZUVStartup_var& startup) const;
    /// What the startup's `Instantiate` gives, without making the startup, for callers that make many features.
    /// E_FAIL, leaving the handle as it is, when the catalog or the startup is unknown.
    HRESULT InstantiateFromSU(const ZUVUnicodeString& name, const ZUVIContainer_var& container,
                              ZUVISpecObject_var& feature) const;

private:
    const ZUVFeatureType* _type = nullptr;
};
