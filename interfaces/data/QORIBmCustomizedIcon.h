#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmCustomizedIcon);

/// Implemented by other modules on a data entity's late type, to replace its default icon.
class QORIBmCustomizedIcon : public virtual ZUVBaseUnknown {
public:
    /// An empty name keeps the default icon.
    virtual HRESULT GetIconName(int iconKind, ZUVUnicodeString& iconName) = 0;
};
