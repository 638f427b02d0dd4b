#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUVICbiRootSet);

/// Makes the engine's root sets.
class QORBmeRootSetFactory {
public:
    /// The new root set replaces the one that the container had.
    static HRESULT CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var& rootSet);
};
