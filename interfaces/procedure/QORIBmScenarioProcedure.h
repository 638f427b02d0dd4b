#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmScenario);

/// The main procedure of a scenario.
ZUV_DECLARE_INTERFACE(QORIBmScenarioProcedure);
class QORIBmScenarioProcedure : public virtual ZUVBaseUnknown {
public:
    /// The scenario that owns the procedure.
    virtual HRESULT GetScenario(QORIBmScenario_var& scenario) = 0;
    /// The scenario's QORIBmScenario::GetSimulationScenarioAlias.
    virtual HRESULT GetScenarioSimulationAlias(ZUVUnicodeString& alias, bool fallBackToOwnAlias) = 0;
};
