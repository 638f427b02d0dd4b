#pragma once

#include "QORBm2Export.h"

class ZUVBaseUnknown;

/// Whether a behaviour workspace is visible. Anything that is not marked hidden counts as visible.
QORBM2_EXPORT bool IsBmeBehaviorWorkspace(ZUVBaseUnknown* object);
/// Whether it is hidden.
QORBM2_EXPORT bool IsBmeMutableWorkspace(ZUVBaseUnknown* object);
