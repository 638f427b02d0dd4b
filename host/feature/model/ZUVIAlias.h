#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIAlias);

/// The name under which an object is shown to the user.
class ZUVIAlias : public virtual ZUVBaseUnknown {
public:
    virtual void SetAlias(const ZUVUnicodeString& alias) = 0;
    virtual ZUVUnicodeString GetAlias() = 0;
};
