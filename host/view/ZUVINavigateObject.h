#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVINavigateObject);
/// A node of the trees that the host shows. By default an entity is a leaf; an application's extension says more.
class ZUVINavigateObject : public virtual ZUVBaseUnknown {
public:
    virtual ZUVListValZUVBaseUnknown_var GetChildren() = 0;
};
