#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVList.h"
#include "host/base/ZUVResult.h"

/// The feature catalogs in which each kind of workspace finds its physical activities. Every function appends.
class QORBM2_EXPORT QORBmPhysicalActivityCatalogs {
public:
    static HRESULT GetPhysicalActivityCatalogsForKYV(ZUVListValZUVUnicodeString& catalogs);
    static HRESULT GetPhysicalActivityCatalogsForTvlTemplate(ZUVListValZUVUnicodeString& catalogs);
    static HRESULT GetPhysicalActivityCatalogsForPrdTemplate(ZUVListValZUVUnicodeString& catalogs);
    static HRESULT GetPhysicalActivityCatalogsForProdSystem(ZUVListValZUVUnicodeString& catalogs);
};
