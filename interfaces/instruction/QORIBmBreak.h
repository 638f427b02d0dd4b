#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Marks the instruction that leaves the nearest loop, for-loop or test.
ZUV_DECLARE_INTERFACE(QORIBmBreak);
class QORIBmBreak : public virtual ZUVBaseUnknown {};
