#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalBlockIO);

ZUV_DECLARE_INTERFACE(QORIBmExternalBlock);

/// A tree of a behaviour's IOs and variables that is handed to an outside component as one unit.
class QORIBmExternalBlock : public virtual ZUVBaseUnknown {
public:
    /// The block's name.
    virtual HRESULT GetID(ZUVUnicodeString& name) = 0;
    /// Renames the block.
    virtual HRESULT SetID(const ZUVUnicodeString& name) = 0;
    /// The root of the block's tree.
    virtual HRESULT GetBlockIO(QORIBmExternalBlockIO_var& root) = 0;
};
