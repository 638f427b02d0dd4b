#pragma once

// The attribute keys of the stored model, for other modules. An accessor resolves its key through any feature of the
// catalog and keeps it: it answers null only until it has been given such a feature.

#include "QORBm2Export.h"

class ZUVISpecAttrAccess;
class ZUVISpecAttrKey;

/// One accessor for each attribute of QORBmeCoreWorkspace.feat, such as `GetKeyQORBmeCoreWaitCondition`.
class QORBM2_EXPORT ZUVKeySetQORBmeCoreWorkspace {
public:
#define QORBM_ATTRIBUTE(type, attribute, ...) \
    static const ZUVISpecAttrKey* GetKeyQORBmeCore##type##attribute(const ZUVISpecAttrAccess* access);
#include "schema/QORBmeCoreAttributes.def"
#undef QORBM_ATTRIBUTE
};

/// The accessor of the one attribute of QORBmeWorkspace.feat.
class QORBM2_EXPORT ZUVKeySetQORBmeWorkspace {
public:
    static const ZUVISpecAttrKey* GetKeyQORBmeRootSetWorkspace(const ZUVISpecAttrAccess* access);
};
