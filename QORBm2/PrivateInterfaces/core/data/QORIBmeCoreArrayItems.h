#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreArrayItems);

/// The items of an IO that may be an array, for those who must not make an object for each of them.
class QORIBmeCoreArrayItems : public virtual ZUVBaseUnknown {
public:
    /// Appends, in position order, the front objects of the items that have been asked for so far. No other item has
    /// stored data or a mapping.
    virtual HRESULT ListItemsInUse(ZUVListValZUVBaseUnknown_var& items) = 0;
};
