#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

/// The host's copy-and-paste service, which it offers on the front objects that can take a copy in.
ZUV_DECLARE_INTERFACE(QORIBmeNewCCP);
class QORIBmeNewCCP : public virtual ZUVBaseUnknown {
public:
    /// Pastes a deep copy of an entity, with new identifiers, and answers the copy's front object.
    /// With `cut`, the source is then removed. A failure leaves no copy.
    virtual HRESULT CopyFrom(const ZUVBaseUnknown_var& source, ZUVBaseUnknown_var& copy, PasteMode mode, bool cut) = 0;
};
