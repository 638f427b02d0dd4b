#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmScenario);
ZUV_FORWARD(QORIBmSimulationWorkspace);
ZUV_FORWARD(QORILcmProxy);
ZUV_FORWARD(ZUVIContainer);
ZUV_FORWARD(ZUVISimRepManager);

/// The scenarios and excitations of a simulation, which its manager stands for. The listings create no workspace and
/// leave their list alone when there is none; every other operation makes the workspace when it is missing.
class QORBM2_EXPORT QORBmScenarioServices {
public:
    /// S_FALSE, with nothing written, when there is none and `create` is false.
    static HRESULT FindOrCreateSimulationWorkspace(const ZUVISimRepManager_var& manager,
                                                   QORIBmSimulationWorkspace_var& workspace, bool create);
    /// Appends a logical scenario with its main procedure.
    static HRESULT CreateScenario(const ZUVISimRepManager_var& manager, const ZUVUnicodeString& name,
                                  QORIBmScenario_var& scenario);
    /// The same, and makes the proxy stand for it.
    static HRESULT CreateAndAttachScenario(const ZUVISimRepManager_var& manager, const QORILcmProxy_var& proxy,
                                           const ZUVUnicodeString& name, QORIBmScenario_var& scenario);
    /// Creates a shared activity whose proxy is an excitation of the simulation.
    static HRESULT CreateExcitation(const ZUVISimRepManager_var& manager, const ZUVUnicodeString& proxyType,
                                    const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                    QORIBmActivityProxy_var& proxy, bool addToCurrentScenario);
    /// The container of the workspace's features.
    static HRESULT GetFeatureContainer(const ZUVISimRepManager_var& manager, ZUVIContainer_var& container);
    /// Replaces the list's content by the logical scenarios.
    static HRESULT ListScenario(const ZUVISimRepManager_var& manager, ZUVListValZUVBaseUnknown_var& scenarios);
    /// Replaces the list's content by the excitations.
    static HRESULT ListExcitation(const ZUVISimRepManager_var& manager, ZUVListValZUVBaseUnknown_var& excitations);
    /// The excitations of the simulation that holds the scenario's proxy; S_FALSE when it has no proxy.
    static HRESULT ListUsableExcitations(const QORIBmScenario_var& scenario, ZUVListValZUVBaseUnknown_var& excitations);
    /// Has the older behaviour model turn one of its objects into an excitation.
    static HRESULT MigrateExcitation(const ZUVISimRepManager_var& manager, const ZUVBaseUnknown_var& older,
                                     QORIBmActivityProxy_var& proxy);
    /// The same, with the startup of the new proxy.
    static HRESULT Migrate2Excitation(const ZUVISimRepManager_var& manager, const ZUVBaseUnknown_var& older,
                                      const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy);
};
