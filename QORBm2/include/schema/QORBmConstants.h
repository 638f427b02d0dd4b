#pragma once

// Named texts for other modules: the types of the older behaviour model (sQORBm...), the late types of the handling
// activities (sQORBme...), the keys of links between the two models (sQORBmKey...) and default names.

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

#define QORBM_CONSTANT(name) extern QORBM2_EXPORT const ZUVUnicodeString s##name;
#define QORBM_CONSTANT_AS(name, text) QORBM_CONSTANT(name)
#include "schema/QORBmConstants.def"
#undef QORBM_CONSTANT
#undef QORBM_CONSTANT_AS
