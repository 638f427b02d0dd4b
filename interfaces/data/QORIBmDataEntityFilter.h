#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataEntityFilter.h"

ZUV_DECLARE_INTERFACE(QORIBmDataEntityFilter);

/// Lets a data entity say whether a listing by kinds takes it.
class QORIBmDataEntityFilter : public virtual ZUVBaseUnknown {
public:
    /// Whether the filter's kind code selects this entity's kind and direction.
    virtual bool MatchesFilter(const QORBmDataEntityFilter& filter) = 0;
};
