#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreTimer);

/// Marks a core data entity as a timer.
class QORIBmeCoreTimer : public virtual ZUVBaseUnknown {};
