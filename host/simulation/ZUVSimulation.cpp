/*
 * Builds simulations out of features and finds their managers again. Creation makes a reference, a
 * representation, a container and, inside it, the manager with its excitation set. The extension
 * classes give those feature types their behaviour and keep their data in the feature's
 * attributes, so it is stored with the feature. Lookup leads from any stored object to its
 * representation, on to the container and to the manager, which the container's extension
 * remembers. The same path runs after a load to start the applicative feature.
 */
#include "host/simulation/ZUVSimulation.h"

#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/plm/ZUVProductStructure.h"

namespace {

constexpr std::string_view kSimulationContainerName = "Simulation";
constexpr std::string_view kExcitationSetType = "ZUVSimulationExcitationSet";

// The startup is the catalog's template for a type, from which features are instantiated.
ZUVStartup_var SimulationStartup(std::string_view type) {
    ZUVStartup_var startup;
    ZUVOsmSUHandler(type, "", "ZUVSimRepModeler.feat").RetrieveSU(startup);
    return startup;
}

/// The base of the extensions of simulation features.
class ZUVSimFeatureExtension : public virtual ZUVBaseUnknown {
protected:
    // The cast is dereferenced untested, so classes with this base may be registered only for
    // types that answer ZUVISpecObject.
    ZUVISpecObject& Feature() const { return *ZUVCast<ZUVISpecObject>(this); }
    const ZUVISpecAttrKey* Key(std::string_view attribute) const { return Feature().GetAttrKey(attribute); }
};

class ZUVESimObjectAlias final : public ZUVSimFeatureExtension, public ZUVIAlias {
public:
    void SetAlias(const ZUVUnicodeString& alias) override { Feature().SetString(Key("Alias"), alias); }
    ZUVUnicodeString GetAlias() override {
        // Until an alias is set, the feature's name serves as one.
        return Feature().IsSet(Key("Alias")) ? Feature().GetString(Key("Alias")) : Feature().GetName();
    }
};

class ZUVESimScenario final : public ZUVSimFeatureExtension, public ZUVISimScenario, public ZUVIKyvScenarioAuthoring {
public:
    ZUVBaseUnknown_var GetScenario() const override { return this; }

    HRESULT AddExcitations(const ZUVListValZUVBaseUnknown_var& excitations) override {
        const ZUVISpecAttrKey* const key = Key("Excitations");
        for (const ZUVISpecObject_var excitation : excitations) {
            // An element that is not a feature converts to an empty handle and ends the call;
            // those before it have already been added.
            if (!excitation) return E_INVALIDARG;
            // Locate gives 0 for a feature that is not in the list, so adding A, B, A leaves A, B.
            if (Feature().Locate(key, excitation) == 0) RETURN_IF_FAILED(Feature().SetSpecObject(key, excitation));
        }
        return S_OK;
    }

    ZUVListValZUVBaseUnknown_var ListExcitations() const override {
        ZUVListValZUVBaseUnknown_var excitations;
        for (const ZUVISpecObject_var& excitation : Feature().ListSpecObjects(Key("Excitations"))) {
            // Entries that no longer lead to a feature are left out, so the result can be shorter
            // than the attribute's list.
            if (excitation) excitations.Append(excitation);
        }
        return excitations;
    }
};

class ZUVESimExcitationSet final : public ZUVSimFeatureExtension, public ZUVISamAnalysisSet {
public:
    /// The list only refers to the feature, so this also clears the places of those that are gone.
    HRESULT TakeIn(const ZUVBaseUnknown_var& feature) override {
        const ZUVISpecAttrKey* const key = Key("FeatList");
        // The caller must have put the feature into FeatList before; this method does not add it.
        if (Feature().Locate(key, feature) == 0) return E_INVALIDARG;
        // Positions count from 1, and going backwards keeps a removal from shifting the places
        // still to be visited. In A, gone, B, gone, position 4 goes, 3 stays, 2 goes and 1 stays,
        // which leaves A, B.
        for (int position = Feature().GetListSize(key); position > 0; --position) {
            if (!Feature().GetSpecObject(key, position)) RETURN_IF_FAILED(Feature().RemoveAt(key, position));
        }
        return S_OK;
    }
};

/// To the user and to PLM services, the manager is its representation.
class ZUVESimRepManager final : public ZUVSimFeatureExtension,
                                public ZUVISimRepManager,
                                public ZUVISimSpecsManager,
                                public ZUVISimCurrentObject,
                                public ZUVISimRepRoot,
                                public ZUVISamAnalysisScan,
                                public ZUVIPLMComponent,
                                public ZUVIAlias {
public:
    HRESULT CreateScenario(const ZUVUnicodeString& name, ZUVISimScenario_var& scenario) override {
        // Cleared first, so that the caller holds no old scenario after a failure.
        scenario = nullptr;
        if (IsNull()) return E_ACCESSDENIED;
        // The scenario is made in the manager's own container, so it is stored in the same
        // representation.
        const auto feature =
            SimulationStartup(ZUVSimAccessServices::kScenarioType)->Instantiate(name, Feature().GetFeatContainer());
        // Scenarios is a list, which grows by one; CurrentScenario is a single value, which is
        // replaced.
        RETURN_IF_FAILED(Feature().SetSpecObject(Key("Scenarios"), feature));
        RETURN_IF_FAILED(Feature().SetSpecObject(Key("CurrentScenario"), feature));
        scenario = feature;
        return S_OK;
    }

    HRESULT RemoveScenario(const ZUVBaseUnknown_var& scenario) override {
        // Keeps a scenario of another manager, or any other object, from being removed through
        // this one.
        if (Feature().Locate(Key("Scenarios"), scenario) == 0) return E_INVALIDARG;
        LifeCycleObject_var(scenario)->remove();
        return S_OK;
    }

    HRESULT GetCurrentScenario(ZUVISimScenario_var& scenario) const override {
        scenario = Feature().GetSpecObject(Key("CurrentScenario"));
        return scenario ? S_OK : E_FAIL;
    }

    HRESULT SetApplicativeFeature(const ZUVBaseUnknown_var& feature) override {
        // An empty handle is refused too, so this call cannot clear the attribute.
        if (!ZUVISpecObject_var(feature)) return E_INVALIDARG;
        return Feature().SetSpecObject(Key("ApplicativeFeature"), feature);
    }
    ZUVBaseUnknown_var GetApplicativeFeature() const override {
        return Feature().GetSpecObject(Key("ApplicativeFeature"));
    }

    ZUVListValZUVBaseUnknown_var ListMembers(std::string_view type) const override {
        ZUVListValZUVBaseUnknown_var members;
        // Looks at direct children only; IsAKindOf also accepts types derived from the one asked
        // for.
        for (const ZUVISpecObject_var& child : Feature().ListChildren()) {
            if (child->IsAKindOf(type)) members.Append(child);
        }
        return members;
    }

    ZUVPLMID GetPLMID() const override {
        // The ID and the alias belong to the representation, not to the manager feature. When no
        // representation is found, the getters return empty values and SetAlias does nothing.
        const auto representation = ZUVPLMRepReference::Of(this);
        return representation ? representation->GetPLMID() : ZUVPLMID();
    }
    void SetAlias(const ZUVUnicodeString& alias) override {
        if (const auto representation = ZUVPLMRepReference::Of(this)) representation->SetAlias(alias);
    }
    ZUVUnicodeString GetAlias() override {
        const auto representation = ZUVPLMRepReference::Of(this);
        return representation ? representation->GetAlias() : ZUVUnicodeString();
    }
};

}  // namespace

ZUV_DECLARE_INTERFACE(ZUVISimManagerSearch);
/// Finds the manager in the container of a simulation.
class ZUVISimManagerSearch : public virtual ZUVBaseUnknown {
public:
    virtual ZUVISimRepManager_var FindManager() = 0;
};

namespace {

/// Remembers the manager, which is asked for at every change of a feature.
class ZUVESimManagerSearch final : public ZUVISimManagerSearch {
public:
    ZUVISimRepManager_var FindManager() override {
        // The container is searched only until a manager has been found; later calls use the
        // remembered handle.
        if (!_manager && !IsNull()) {
            const auto managers = ZUVIContainer_var(this)->ListMembers(ZUVSimAccessServices::kManagerType);
            // These lists count from 1, so this is the first element.
            if (!managers.empty()) _manager = managers[1];
        }
        // A removed manager is reported as nothing, but its handle is kept, so it is found again
        // if it comes back to life.
        return _manager && !_manager->IsNull() ? _manager : nullptr;
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        // Lets go of the manager when the container is deleted, so that this handle does not hold
        // on to it.
        if (to == ComponentState::Deleted) _manager = nullptr;
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    ZUVISimRepManager_var _manager;
};

class ZUVESimulationPLMModel final : public ZUVISimulationPLMModel {
public:
    HRESULT GetContext(ZUVBaseUnknown_var& context) const override {
        context = ZUVPLMReference_var(this)->GetSimulatedProduct();
        return OkIf(bool(context));
    }
};

class ZUVESimRepContent final : public ZUVIPLMRepContent {
public:
    void AfterLoad() override {
        // The manager's handle converts to ZUVISimRepRoot because the same component answers both
        // interfaces.
        const ZUVISimRepRoot_var root = ZUVSimAccessServices::GetSpecManagerFrom(this);
        if (!root) return;
        // An application that has no feature here, or one that does not answer
        // ZUVISimApplicativeInit, is not called.
        if (const ZUVISimApplicativeInit_var application = root->GetApplicativeFeature()) application->Init();
    }
};

}  // namespace

ZUV_EXTENSION(ZUVESimObjectAlias, "ZUVSimulationObject", BOA(ZUVIAlias));
ZUV_EXTENSION(ZUVESimScenario, ZUVSimAccessServices::kScenarioType, BOA(ZUVISimScenario),
              TIE(ZUVIKyvScenarioAuthoring));
ZUV_EXTENSION(ZUVESimExcitationSet, kExcitationSetType, BOA(ZUVISamAnalysisSet));
// Names the seven interfaces that the class derives from, one as BOA and six as TIE. An interface
// added to the class needs its entry here too.
ZUV_EXTENSION(ZUVESimRepManager, ZUVSimAccessServices::kManagerType, BOA(ZUVISimRepManager), TIE(ZUVISimSpecsManager),
              TIE(ZUVISimCurrentObject), TIE(ZUVISimRepRoot), TIE(ZUVISamAnalysisScan), TIE(ZUVIPLMComponent),
              TIE(ZUVIAlias));
// Registered on the container type, not on a feature, since the search starts before the manager
// is known.
ZUV_EXTENSION(ZUVESimManagerSearch, ZUVSimAccessServices::kContainerType, BOA(ZUVISimManagerSearch));
ZUV_EXTENSION(ZUVESimulationPLMModel, ZUVPLMLateType::kSimulation, BOA(ZUVISimulationPLMModel));
ZUV_EXTENSION(ZUVESimRepContent, ZUVPLMLateType::kSimulationRep, BOA(ZUVIPLMRepContent));

ZUVISimRepManager_var ZUVSimAccessServices::CreateSimulation(std::string_view name, const ZUVBaseUnknown_var& product) {
    const ZUVStartup_var startup = SimulationStartup(kManagerType);
    // Tested before anything is created, so a missing catalog leaves no half-made simulation in
    // the structure.
    if (!startup) return nullptr;
    ZUVProductStructure& structure = ZUVProductStructure::Get();
    const auto simulation = structure.CreateReference(name, ZUVPLMReference::Kind::Simulation, 0, product);
    const auto representation = structure.CreateRepresentation(simulation, {"Simulation", "Specification"}, name);
    // Also covers a removed product: no reference is made then, and so no representation either.
    if (!representation) return nullptr;

    ZUVIContainer_var container;
    // The name and the type both matter later: GetSpecManagerFrom looks for this name, and the
    // type carries the search extension.
    representation->GetStorage()->CreateContainer(kSimulationContainerName, kContainerType, "ZUVFeatCont", container);
    const ZUVISpecObject_var manager = startup->Instantiate(name, container);
    const ZUVISpecObject_var excitations = SimulationStartup(kExcitationSetType)->Instantiate("Excitations", container);
    // Being in the same container is not enough; the manager reaches its excitation set through
    // this attribute.
    manager->SetSpecObject(manager->GetAttrKey("ExcitationSet"), excitations);
    return manager;
}

ZUVISimRepManager_var ZUVSimAccessServices::GetSpecManagerFrom(const ZUVBaseUnknown_var& object) {
    const auto representation = ZUVPLMRepReference::Of(object);
    // A representation that is not loaded has no storage to search.
    if (!representation || !representation->GetStorage()) return nullptr;
    // The result is empty when there is no such container or when it does not answer the search
    // interface.
    const ZUVISimManagerSearch_var search = representation->GetStorage()->FindContainer(kSimulationContainerName);
    return search ? search->FindManager() : nullptr;
}

ZUVBaseUnknown_var ZUVSimPLMAppServices::GetSimulationOwner(const ZUVBaseUnknown_var& object) {
    // The kind of the owner is not checked, so content of any representation leads to its
    // reference.
    const auto representation = ZUVPLMRepReference::Of(object);
    return representation ? representation->GetOwner() : nullptr;
}

// Defined here as well, so that the library exports them to programs that take their address.
constexpr std::string_view ZUVSimAccessServices::kContainerType;
constexpr std::string_view ZUVSimAccessServices::kManagerType;
constexpr std::string_view ZUVSimAccessServices::kScenarioType;
