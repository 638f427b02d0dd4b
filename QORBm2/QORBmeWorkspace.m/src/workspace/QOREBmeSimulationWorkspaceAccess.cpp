// The accesses of a simulation: that of its manager, and that of its representation, which asks the manager.

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/simulation/ZUVSimulation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeStartups.h"
#include "workspace/QORBmeExtIBmeWorkspaceAccess.h"
#include "workspace/QORBmeInsideRepManager.h"

namespace {

class QOREBmeSimulationWorkspaceRepManagerAccess final : public QORBmeExtIBmeWorkspaceAccess {
private:
    ContainerNames GetContainerNames() const override {
        const BmeKey& keys = BmeKey::KEYS;
        return {keys.Simulation, keys.SimulationFeatureContainer, keys.ZUVFeatCont};
    }

    HRESULT ChooseWorkspaceType(const ZUVString&, QORBmWorkspaceType& type) const override {
        type = QORBmWorkspaceType::Simulation;
        return S_OK;
    }

    HRESULT CreateWorkspaceFeature(const ZUVIContainer_var& container, QORBmWorkspaceType,
                                   QORIBmeWorkspace_var& workspace) override {
        const ZUVUnicodeString& startup = BmeCoreKey::KEYS.QORBmeCoreSimulationWorkspace;
        ZUVISpecObject_var feature;
        RETURN_IF_FAILED(InstantiateStartup(startup, BmeCoreKey::KEYS.Catalog, startup, container, feature));

        const ZUVISimRepRoot_var root = this;
        QOR_ASSERT_AS("hSimRepRoot != NULL_var", root != NULL_var);
        if (const HRESULT result = root->SetApplicativeFeature(feature); FAILED(result)) {
            QORFailedIdFct(Diagnostic::FailedCall);
            return result;
        }
        return HandOut(workspace, feature, Diagnostic::MissingObject);
    }
};

class QOREBmeSimulationWorkspaceRepAccess final : public virtual QORIBmeWorkspaceAccess {
public:
    HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) override {
        return ForwardToInsideRepManager(this, &QORIBmeWorkspaceAccess::FindOrCreateWorkspace, initClass, workspace);
    }
    HRESULT FindWorkspace(QORIBmeWorkspace_var& workspace) override {
        return ForwardToInsideRepManager(this, &QORIBmeWorkspaceAccess::FindWorkspace, workspace);
    }
    HRESULT CreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) override {
        return ForwardToInsideRepManager(this, &QORIBmeWorkspaceAccess::CreateWorkspace, initClass, workspace);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeSimulationWorkspaceRepManagerAccess, "ZUVSimulationRepManager", BOA(QORIBmeWorkspaceAccess));
ZUV_EXTENSION(QOREBmeSimulationWorkspaceRepAccess, "PCCMemSIMObjSimulationQ9RepReferenceGeneric",
              BOA(QORIBmeWorkspaceAccess));
