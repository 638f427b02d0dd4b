#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(QORIBmScenarioProcedure);
ZUV_FORWARD(ZUVISimScenario);

/// The logic of a simulation: one main procedure and the behaviour instances that it drives.
ZUV_DECLARE_INTERFACE(QORIBmScenario);
class QORIBmScenario : public virtual ZUVBaseUnknown {
public:
    /// Finds or creates the instance; E_INVALIDARG for what cannot have a behaviour, E_ACCESSDENIED when it has none.
    virtual HRESULT InstantiateBehaviorOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                                    QORIBmBehaviorInstance_var& instance) = 0;
    /// Appends the scenario's behaviour instances.
    virtual HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) = 0;
    /// Creates nothing; S_FALSE when there is no instance.
    virtual HRESULT FindBehaviorInstanceOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                                     QORIBmBehaviorInstance_var& instance) = 0;
    /// Removes the instance through its life cycle.
    virtual HRESULT RemoveBehaviorInstance(const ZUVBaseUnknown_var& instance) = 0;
    /// E_FAIL when there is none.
    virtual HRESULT GetMainProcedure(QORIBmScenarioProcedure_var& procedure) = 0;
    /// The host's scenario that this one is the logic of; S_FALSE when there is none.
    virtual HRESULT GetSimulationScenario(ZUVISimScenario_var& scenario) = 0;
    /// What the host's simulation runs on.
    virtual HRESULT GetSimulationContext(ZUVBaseUnknown_var& context) = 0;
    /// The alias of the host's scenario or, when asked and there is none, this one's.
    virtual HRESULT GetSimulationScenarioAlias(ZUVUnicodeString& alias, bool fallBackToOwnAlias) = 0;
};
