#pragma once

#include "QORBm2Export.h"

class ZUVISpecAttrAccess;
class ZUVISpecAttrKey;

/// The attribute keys of proxies. An accessor resolves its key through any proxy and keeps it: it answers null only
/// until it has been given one.
class QORBM2_EXPORT ZUVKeySetProcessModel {
public:
    /// The links to the moving objects.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityResourceObject(const ZUVISpecAttrAccess* access);
    /// The link to the trajectory table.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityTrajectoryTable(const ZUVISpecAttrAccess* access);
    /// The twelve coefficients of the anchor transformation.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityShuttleAnchor(const ZUVISpecAttrAccess* access);
    /// The time parameter of the specified duration.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivitySpecifiedCT(const ZUVISpecAttrAccess* access);
    /// The time parameter of the computed duration.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityCalculatedCT(const ZUVISpecAttrAccess* access);
    /// The computed begin time, a plain real.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityCalculatedBeginTime(const ZUVISpecAttrAccess* access);
    /// The name of the icon.
    static const ZUVISpecAttrKey* GetKeyPhysicalActivityRepresentation(const ZUVISpecAttrAccess* access);
    /// The free text that describes the activity.
    static const ZUVISpecAttrKey* GetKeyActivityDescription(const ZUVISpecAttrAccess* access);
    /// The proxy's own display name.
    static const ZUVISpecAttrKey* GetKeyActivityLabel(const ZUVISpecAttrAccess* access);
};
