#pragma once

#include "host/base/ZUVExport.h"
#include "host/plm/ZUVPLMNavigation.h"

/// The root occurrences. A reference has at most one, made on demand.
class ZUV_HOST_EXPORT ZUVRootOccurrenceMgr {
public:
    /// The root occurrence of a reference, of an instance's father or of an occurrence's tree, if it exists already.
    static ZUVIPLMNavOccurrence_var RetrieveRootOccurrence(const ZUVBaseUnknown_var& object);
    /// The same, made when it is missing. Empty for any other kind of object.
    static ZUVIPLMNavOccurrence_var CreateAndUnfold(const ZUVBaseUnknown_var& object);
};

/// Relates occurrences and paths of instances.
class ZUV_HOST_EXPORT ZUVOccurrenceServices {
public:
    /// The instances that lead from its root to an occurrence.
    static ZUVInstancePath GetPath(const ZUVIPLMNavOccurrence_var& occurrence);
    /// The occurrence that a path leads to from `start`; empty when the path does not fit.
    static ZUVIPLMNavOccurrence_var FindOccurrence(const ZUVIPLMNavOccurrence_var& start, const ZUVInstancePath& path);
    /// The same place as `occurrence`, seen from the root that `context` starts in; empty when the context does not
    /// pass through the root reference of the occurrence.
    static ZUVIPLMNavOccurrence_var GetOccurrenceInContext(const ZUVIPLMNavOccurrence_var& occurrence,
                                                           const ZUVInstancePath& context);
    /// The occurrences of a reference, or of an instance, under every root occurrence that exists.
    static ZUVList<ZUVIPLMNavOccurrence_var> ListOccurrences(const ZUVBaseUnknown_var& object);
};
