#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Names a way of pasting, for objects that know several.
struct ZUVFormat {
    ZUVString name;
};

ZUV_DECLARE_INTERFACE(ZUVICutAndPastable);
/// A feature on which the user can paste.
class ZUVICutAndPastable : public virtual ZUVBaseUnknown {
public:
    /// Replaces each object of the list that can be pasted here with its copy, drops the others, and answers the
    /// copies. They go beside the first target, or beside this object when there is none.
    virtual ZUVListValZUVBaseUnknown_var Paste(ZUVListValZUVBaseUnknown_var& objects,
                                               const ZUVListValZUVBaseUnknown_var* targets = nullptr,
                                               const ZUVFormat* format = nullptr) = 0;
};
