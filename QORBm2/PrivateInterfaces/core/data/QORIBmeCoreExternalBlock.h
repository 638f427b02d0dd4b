#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalBlockIO);

ZUV_DECLARE_INTERFACE(QORIBmeCoreExternalBlock);

/// The core side of QORIBmExternalBlock.
class QORIBmeCoreExternalBlock : public virtual ZUVBaseUnknown {
public:
    /// The public root of the block's tree; the same object at every call.
    virtual HRESULT GetBlockIO(QORIBmExternalBlockIO_var& root) = 0;
};
