#pragma once

#include "QORBm2Export.h"

class ZUVISpecAttrAccess;
class ZUVISpecAttrKey;

/// The attribute keys of the host's triggers. An accessor answers null until it is given a feature of their catalog.
class QORBM2_EXPORT ZUVKeySetJRFTvlTriggers {
public:
    /// The actions of a trigger.
    static const ZUVISpecAttrKey* GetKeyJRFTvlTriggerActions(const ZUVISpecAttrAccess* access);
    /// The proxy of the procedure that a spawn task starts.
    static const ZUVISpecAttrKey* GetKeyJRFTvlSpawnTaskSpawnTask(const ZUVISpecAttrAccess* access);
};
