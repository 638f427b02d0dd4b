/*
 * Declares a stateless contract whose listings and status text come back through reference
 * parameters, leaving the HRESULT for the outcome.
 */
#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreBehaviorInterface);

/// The core side of QORIBmBehaviorInterface, which documents the operations.
class QORIBmeCoreBehaviorInterface : public virtual ZUVBaseUnknown {
public:
    // `expandArrays` has no default, so callers must choose explicitly.
    virtual HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) = 0;
    virtual HRESULT ListServices(ZUVListValZUVBaseUnknown_var& services) = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT GetDisplayStatus(ZUVUnicodeString& status) = 0;
};
