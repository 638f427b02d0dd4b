#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmScenario);

/// The feature behind QORIBmScenarioProcedure. Every procedure answers it.
ZUV_DECLARE_INTERFACE(QORIBmeCoreScenarioProcedure);
class QORIBmeCoreScenarioProcedure : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL unless a scenario owns the procedure directly.
    virtual HRESULT GetScenario(QORIBmScenario_var& scenario) = 0;
};
