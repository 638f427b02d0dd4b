#pragma once

// What the host may do with a front object. Each is false for null and for any other object.

#include "QORBm2Export.h"

class ZUVBaseUnknown;

/// Whether links may point at it, which they may not at a transient entity.
QORBM2_EXPORT bool QORIsBmeEntityLinkable(ZUVBaseUnknown* object);
/// Whether it may be removed on its own.
QORBM2_EXPORT bool QORIsBmeEntityRemovable(ZUVBaseUnknown* object);
/// Whether it may be copied, cut and pasted.
QORBM2_EXPORT bool QORIsBmeEntityCCPable(ZUVBaseUnknown* object);
/// Whether the object offers the copy-and-paste service.
QORBM2_EXPORT bool QORIsQORIBmeNewCCP(ZUVBaseUnknown* object);
