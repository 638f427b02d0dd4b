#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// The engine's side of QORIBmEntityExternalActions, for the components that declare actions.
ZUV_DECLARE_INTERFACE(QORIBmEntityExternalActionsRestricted);
class QORIBmEntityExternalActionsRestricted : public virtual ZUVBaseUnknown {
public:
    /// Tells the engine that the declarations changed, undoably; S_FALSE when the entity declares none.
    virtual HRESULT CheckExternalAction() = 0;
};
