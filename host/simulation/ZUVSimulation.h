#pragma once

// A simulation is a representation whose container "Simulation" holds one manager feature. The manager owns the
// simulation scenarios, exactly one excitation set, and the feature of the application that extends it.

#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVISimScenario);
/// One way to run a simulation. It is also the proxy of the logical scenario that drives it.
class ZUVISimScenario : public virtual ZUVBaseUnknown {
public:
    /// Makes features of the simulation act in this scenario.
    virtual HRESULT AddExcitations(const ZUVListValZUVBaseUnknown_var& excitations) = 0;
    virtual ZUVListValZUVBaseUnknown_var ListExcitations() const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIKyvScenarioAuthoring);
/// Answered by the proxy through which a logical scenario drives a simulation.
class ZUVIKyvScenarioAuthoring : public virtual ZUVBaseUnknown {
public:
    /// The simulation scenario that is driven.
    virtual ZUVBaseUnknown_var GetScenario() const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimulationPLMModel);
/// A simulation as a reference of the product structure.
class ZUVISimulationPLMModel : public virtual ZUVBaseUnknown {
public:
    /// What is simulated; S_FALSE and nothing when there is no such product.
    virtual HRESULT GetContext(ZUVBaseUnknown_var& context) const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimRepManager);
/// The root of a simulation.
class ZUVISimRepManager : public virtual ZUVBaseUnknown {
public:
    /// A new scenario, which becomes the current one.
    virtual HRESULT CreateScenario(const ZUVUnicodeString& name, ZUVISimScenario_var& scenario) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimSpecsManager);
/// Answered by the manager.
class ZUVISimSpecsManager : public virtual ZUVBaseUnknown {
public:
    /// Removes one of the manager's scenarios; E_INVALIDARG for anything else.
    virtual HRESULT RemoveScenario(const ZUVBaseUnknown_var& scenario) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimCurrentObject);
/// Answered by the manager.
class ZUVISimCurrentObject : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL when no scenario is current.
    virtual HRESULT GetCurrentScenario(ZUVISimScenario_var& scenario) const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimRepRoot);
/// Answered by the manager.
class ZUVISimRepRoot : public virtual ZUVBaseUnknown {
public:
    /// Makes the manager the father of an application's feature: its behaviour workspace.
    virtual HRESULT SetApplicativeFeature(const ZUVBaseUnknown_var& feature) = 0;
    virtual ZUVBaseUnknown_var GetApplicativeFeature() const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISimApplicativeInit);
/// Answered by an applicative feature that wants to know when its simulation has been loaded.
class ZUVISimApplicativeInit : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT Init() = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISamAnalysisScan);
/// Answered by the manager.
class ZUVISamAnalysisScan : public virtual ZUVBaseUnknown {
public:
    /// The manager's own features of a type, such as "ZUVSimulationExcitationSet".
    virtual ZUVListValZUVBaseUnknown_var ListMembers(std::string_view type) const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVISamAnalysisSet);
/// A set of features of a simulation, which its attribute "FeatList" lists.
class ZUVISamAnalysisSet : public virtual ZUVBaseUnknown {
public:
    /// Completes the addition of a feature to that list; E_INVALIDARG when it is not in it.
    virtual HRESULT TakeIn(const ZUVBaseUnknown_var& feature) = 0;
};

/// Makes simulations and finds their managers.
class ZUV_HOST_EXPORT ZUVSimAccessServices {
public:
    static constexpr std::string_view kContainerType = "SimulationFeatureContainer";
    static constexpr std::string_view kManagerType = "ZUVSimulationRepManager";
    static constexpr std::string_view kScenarioType = "ZUVSimulationScenario";

    /// A new simulation, of a product if one is given. Empty when that product is removed or the feature catalog of
    /// simulations is missing.
    static ZUVISimRepManager_var CreateSimulation(std::string_view name, const ZUVBaseUnknown_var& product);
    /// The manager of a simulation's representation, or of anything stored there; empty when it is not loaded.
    static ZUVISimRepManager_var GetSpecManagerFrom(const ZUVBaseUnknown_var& object);
};

/// Leads from what a simulation stores to the product structure.
class ZUV_HOST_EXPORT ZUVSimPLMAppServices {
public:
    /// The reference whose representation stores the object; empty when there is none.
    static ZUVBaseUnknown_var GetSimulationOwner(const ZUVBaseUnknown_var& object);
};
