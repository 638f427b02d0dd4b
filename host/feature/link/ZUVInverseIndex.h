#pragma once

#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/link/ZUVLink.h"
#include "host/feature/model/ZUVISpecObject.h"

/// Leads from an address to the features in memory that hold a reference or link to it. A removed feature keeps its
/// entries for an undo, and is passed over meanwhile. Searches list each live feature once, the oldest first.
class ZUV_HOST_EXPORT ZUVInverseIndex {
public:
    static void Add(ZUVFeature& source, const ZUVISpecAttrKey& key, const ZUVLink& link);
    static void Remove(ZUVFeature& source, const ZUVISpecAttrKey& key, const ZUVLink& link);

    static std::vector<ZUVISpecObject_var> FindPointingAt(const ZUVLinkTarget& target);
    /// The features with a universal link to the same target along the same path.
    static std::vector<ZUVISpecObject_var> FindHolding(const ZUVLink& link);
    /// The features with a link that makes the named relation to anything in a document.
    static std::vector<ZUVISpecObject_var> FindRelatedTo(const ZUVString& document, const ZUVString& relation);
    /// The features of a document with a link that makes the named relation.
    static std::vector<ZUVISpecObject_var> FindRelatedFrom(const ZUVString& document, const ZUVString& relation);
};
