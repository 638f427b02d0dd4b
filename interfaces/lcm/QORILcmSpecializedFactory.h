#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUVICbiRootSet);

ZUV_DECLARE_INTERFACE(QORILcmSpecializedFactory);
/// The factory of the older behaviour model, made by the name "QORLcmSpecializedFactory" where that is installed.
class QORILcmSpecializedFactory : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var& rootSet) = 0;
};
