/*
 * Makes features from a startup name: the handler resolves the name to a type once, on
 * construction, and its methods then use that type directly or wrap it in a startup object.
 */
#include "host/feature/catalog/ZUVOsmSUHandler.h"

#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/model/ZUVFeature.h"

ZUVISpecObject_var ZUVStartup::Instantiate(const ZUVFeatureType& type, const ZUVUnicodeString& name,
                                           const ZUVIContainer_var& container) {
    const ZUVFeatCont_var features = container;
    if (!features || features->IsNull()) return nullptr;
    return ZUVFeature::Create(type, name, *features);
}

ZUVOsmSUHandler::ZUVOsmSUHandler(std::string_view startupName, std::string_view, std::string_view catalogName) {
    // A failure here leaves `_type` null, which the methods report as E_FAIL.
    if (const ZUVFeatureCatalog* const catalog = ZUVFeatureCatalog::Open(catalogName)) {
        _type = catalog->FindType(startupName);
    }
}

HRESULT ZUVOsmSUHandler::RetrieveSU(ZUVStartup_var& startup) const {
    startup = _type ? ZUVMake<ZUVStartup>(*_type) : nullptr;
    return startup ? S_OK : E_FAIL;
}

HRESULT ZUVOsmSUHandler::InstantiateFromSU(const ZUVUnicodeString& name, const ZUVIContainer_var& container,
                                           ZUVISpecObject_var& feature) const {
    if (!_type) return E_FAIL;
    // The handle is empty, despite S_OK, when the container is no live feature container.
    feature = ZUVStartup::Instantiate(*_type, name, container);
    return S_OK;
}
