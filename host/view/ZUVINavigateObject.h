#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVINavigateObject);
/// A node of the trees that the host shows. A feature shows its children and a behaviour its main procedures.
class ZUVINavigateObject : public virtual ZUVBaseUnknown {
public:
    virtual ZUVListValZUVBaseUnknown_var GetChildren() = 0;
};
