#pragma once

#include "diagnostics/QORBmFailure.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"

/// Makes a feature without father from a startup of one of the engine's catalogs. Any failure is unexpected.
inline HRESULT InstantiateStartup(std::string_view startupName, std::string_view catalog, const ZUVUnicodeString& name,
                                  const ZUVIContainer_var& container, ZUVISpecObject_var& feature) {
    QOR_TRY(ZUVOsmSUHandler(startupName, "", catalog).InstantiateFromSU(name, container, feature));
    QOR_EXPECT(feature);
    return S_OK;
}
