#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmScopingMode.h"
#include "interfaces/entity/QORIBmEntityExternalActions.h"

/// One external action, as its declarer described it.
ZUV_DECLARE_INTERFACE(QORIBmeCoreAction);
class QORIBmeCoreAction : public virtual ZUVBaseUnknown {
public:
    /// The name by which the declarer knows the action.
    virtual const ZUVString& GetName() = 0;
    /// Whether the action assigns a value or starts a procedure.
    virtual QORIBmEntityExternalActions::Kind GetKind() = 0;
    /// A value of the declarer's own.
    virtual unsigned GetFirstProperty() = 0;
    /// The scope in which the names in the action's expressions are looked up.
    virtual QORBmScopingMode GetSecondProperty() = 0;
};
