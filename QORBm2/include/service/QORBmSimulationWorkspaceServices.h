#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(ZUVISimScenario);

/// Leads from a logical scenario, given as its front object, to the host's simulation that it belongs to.
class QORBM2_EXPORT QORBmSimulationWorkspaceServices {
public:
    /// The simulation's scenario; S_FALSE when there is none.
    static HRESULT GetQuandroScenarioFromLogicalScenario(const ZUVBaseUnknown_var& scenario,
                                                         ZUVISimScenario_var& simulationScenario);
    /// What the simulation runs on; S_FALSE when there is nothing.
    static HRESULT GetQuandroContextFromLogicalScenario(const ZUVBaseUnknown_var& scenario,
                                                        ZUVBaseUnknown_var& context);
    /// The alias of the simulation's scenario. Without one: that of the logical scenario when asked, else S_FALSE.
    static HRESULT GetQuandroScenarioAliasFromLogicalScenario(const ZUVBaseUnknown_var& scenario,
                                                              ZUVUnicodeString& alias, bool fallBackToOwnAlias);
    /// Removes the simulation's scenario.
    static HRESULT RemoveQuandroScenarioFromLogicalScenario(const ZUVBaseUnknown_var& scenario);
};
