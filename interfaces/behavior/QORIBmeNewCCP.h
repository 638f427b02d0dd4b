#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

/// The host's copy-and-paste service, which it offers on the front objects that can take a copy in.
ZUV_DECLARE_INTERFACE(QORIBmeNewCCP);
class QORIBmeNewCCP : public virtual ZUVBaseUnknown {
public:
    /// Pastes a deep copy of an entity, with new identifiers, and answers the copy's front object.
    virtual HRESULT CopyFrom(const ZUVBaseUnknown_var& source, ZUVBaseUnknown_var& copy, PasteMode mode, bool cut) = 0;
};
