#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmScenario);
ZUV_FORWARD(QORILcmProxy);
ZUV_FORWARD(ZUVISimRepManager);

ZUV_DECLARE_INTERFACE(QORIBmSimulationWorkspace);
/// The workspace of a simulation: its scenarios and the activities that excite it.
class QORIBmSimulationWorkspace : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL when no manager holds the workspace.
    virtual HRESULT GetSimRepManager(ZUVISimRepManager_var& manager) = 0;
    /// Appends a scenario with its main procedure.
    virtual HRESULT CreateScenario(const ZUVUnicodeString& preferredName, QORIBmScenario_var& scenario) = 0;
    /// Also binds the initializer to the new scenario. When that fails the scenario stays, but is not handed out.
    virtual HRESULT CreateAndInitScenario(const QORILcmProxy_var& initializer, const ZUVUnicodeString& preferredName,
                                          QORIBmScenario_var& scenario) = 0;
    /// Replaces the list's content; E_ACCESSDENIED when the workspace is inactive.
    virtual HRESULT ListScenarios(ZUVListValZUVBaseUnknown_var& scenarios) = 0;
    /// Creates a shared activity, named after the startup type, and its proxy.
    virtual HRESULT CreateActivityProxyExcitation(const ZUVUnicodeString& startupType, const ZUVUnicodeString& clientId,
                                                  const ZUVUnicodeString& catalogName, QORIBmActivityProxy_var& proxy,
                                                  bool addToCurrentScenario) = 0;
    /// Replaces the list's content by the proxies of the shared activities; E_ACCESSDENIED when inactive.
    virtual HRESULT ListSharedActivities(ZUVListValZUVBaseUnknown_var& proxies) = 0;
};
