#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Marks the instruction that leaves the procedure.
ZUV_DECLARE_INTERFACE(QORIBmReturn);
class QORIBmReturn : public virtual ZUVBaseUnknown {};
