#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Marks a top-level procedure of a library.
ZUV_DECLARE_INTERFACE(QORIBmLibraryProcedure);
class QORIBmLibraryProcedure : public virtual ZUVBaseUnknown {};
