#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmBehaviorInterface);

/// What a behaviour shows to the outside; its instances show the same.
class QORIBmBehaviorInterface : public virtual ZUVBaseUnknown {
public:
    /// The IOs, with each array replaced by its items on request. A behaviour empties the list; an instance appends.
    virtual HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) = 0;
    /// Appends the services.
    virtual HRESULT ListServices(ZUVListValZUVBaseUnknown_var& services) = 0;
    /// Does nothing: the listings are always up to date.
    virtual HRESULT Refresh() = 0;
    /// The behaviour's name; on an instance that cannot reach it, S_FALSE and the reason.
    virtual HRESULT GetDisplayStatus(ZUVUnicodeString& status) = 0;
};
