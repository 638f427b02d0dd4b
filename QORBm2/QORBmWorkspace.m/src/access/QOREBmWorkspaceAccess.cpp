// The public way from a representation to its workspace, which chooses between the engine and the older model.

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/lcm/QORIPLMWorkspaceRep.h"
#include "interfaces/support/QORBmActivation.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "linkage/QORIBmContextualBehaviorDataTransfer.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "shared/QORBmeInvariant.h"
#include "workspace/QORBmeInsideRepManager.h"
#include "workspace/QORIBmeWorkspaceAccess.h"

namespace {

/// The behaviour that the product of a contextual behaviour's occurrence has wherever it is used; empty for none.
HRESULT GetAbsoluteBehavior(QORIBmBehavior& contextual, QORIBmBehavior_var& absolute) {
    ZUVBaseUnknown_var associated;
    QOR_TRY(contextual.GetAssociatedObject(associated));
    const ZUVIPLMNavOccurrence_var occurrence = associated;
    QOR_EXPECT(occurrence);
    const QORIBmBehavioral_var product = occurrence->GetReference();
    QOR_EXPECT(product);
    QOR_TRY(product->GetBehavior(absolute, false, 0));
    return S_OK;
}

/// Lets a new contextual behaviour that has no instance yet take over the data of the absolute one.
HRESULT TransferDataIntoNewBehavior(const QORIBmBehaviorWorkspace_var& workspace) {
    QORIBmBehavior_var behavior;
    if (workspace) workspace->GetBehavior(behavior);
    const QORIBmContextualBehaviorDataTransfer_var transfer = behavior;
    if (!transfer) return S_OK;

    bool isContextual = false;
    QOR_TRY(behavior->HasAssociatedRep(isContextual));
    if (!isContextual) return S_OK;
    ZUVListValZUVBaseUnknown_var instances;
    QOR_TRY(behavior->ListPointingBehaviorInstances(instances, true));
    if (!instances.empty()) return S_OK;

    QORIBmBehavior_var absolute;
    RETURN_IF_FAILED(GetAbsoluteBehavior(*behavior, absolute));
    if (absolute) QOR_TRY(transfer->FillFromUninstantiatedAbsoluteBehavior(absolute));
    return S_OK;
}

class QOREBmWorkspaceAccess final : public virtual QORIBmWorkspaceAccess {
public:
    HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmWorkspace_var& workspace) override {
        QORIBmWorkspace_var existing;
        RETURN_IF_FAILED(FindWorkspace(existing));
        if (existing) {
            workspace = existing;
            return S_FALSE;
        }
        const HRESULT result = QORBmeActivation::IsBmeActivated() ? FindOrCreateInEngine(initClass, workspace)
                                                                  : FindOrCreateInOlderModel(initClass, workspace);
        return result == S_OK ? TransferDataIntoNewBehavior(workspace) : result;
    }

    HRESULT FindWorkspace(QORIBmWorkspace_var& workspace) override {
        if (!QORBm2MigrationTransaction::IsRunning() || !QORBm2MigrationTransaction::IsBrowingBm2DataModel()) {
            QOR_CHECK(FindInEngine(workspace));
        }
        return FindInOlderModel(workspace);
    }

    HRESULT GetWorkspaceInitClass(ZUVString& initClass) override {
        if (QORBmeActivation::IsBmeActivated() && Engine()->GetWorkspaceInitClass(initClass) == S_OK) return S_OK;
        return OlderModel()->GetWorkspaceInitClass(initClass);
    }

    HRESULT QueryWorkspaceRep(ZUVBaseUnknown_var& workspaceRep) override {
        return OlderModel()->QueryWorkspaceRep(workspaceRep);
    }

private:
    QORIBmeWorkspaceAccess_var Engine() {
        const QORIBmeWorkspaceAccess_var access = this;
        QOR_ASSERT_AS("hBmeAccess != NULL_var", access != NULL_var);
        return access;
    }

    QORIPLMWorkspaceRep_var OlderModel() {
        const QORIPLMWorkspaceRep_var workspaceRep = this;
        QOR_ASSERT_AS("hWorkspaceRep != NULL_var", workspaceRep != NULL_var);
        return workspaceRep;
    }

    HRESULT FindInEngine(QORIBmWorkspace_var& workspace) {
        QORIBmeWorkspace_var found;
        const HRESULT result = Engine()->FindWorkspace(found);
        workspace = found;
        return result;
    }

    HRESULT FindOrCreateInEngine(const ZUVString& initClass, QORIBmWorkspace_var& workspace) {
        QORIBmeWorkspace_var found;
        const HRESULT result = Engine()->FindOrCreateWorkspace(initClass, found);
        workspace = found;
        return result;
    }

    HRESULT FindInOlderModel(QORIBmWorkspace_var& workspace) {
        ZUVBaseUnknown_var found;
        OlderModel()->FindWorkspace(found);
        if (!found) return S_FALSE;
        workspace = found;
        QOR_ASSERT_AS("ohWorkspace != NULL_var", workspace != NULL_var);
        return S_OK;
    }

    HRESULT FindOrCreateInOlderModel(const ZUVString& initClass, QORIBmWorkspace_var& workspace) {
        ZUVBaseUnknown_var found;
        const HRESULT result = OlderModel()->FindOrCreateWorkspace(initClass, found);
        RETURN_IF_FAILED(result);
        workspace = found;
        QOR_ASSERT_AS("WORKSPACE_NOT_SUPPORTING_ITF_QORIBmWorkspace", workspace);
        return result;
    }
};

/// The access of a simulation's representation, which asks the simulation's manager.
class QOREBmSimulationWorkspaceRepAccess final : public virtual QORIBmWorkspaceAccess {
public:
    HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmWorkspace_var& workspace) override {
        return ForwardToInsideRepManager(this, &QORIBmWorkspaceAccess::FindOrCreateWorkspace, initClass, workspace);
    }
    HRESULT FindWorkspace(QORIBmWorkspace_var& workspace) override {
        return ForwardToInsideRepManager(this, &QORIBmWorkspaceAccess::FindWorkspace, workspace);
    }
    HRESULT GetWorkspaceInitClass(ZUVString& initClass) override {
        return ForwardToInsideRepManager(this, &QORIBmWorkspaceAccess::GetWorkspaceInitClass, initClass);
    }
    HRESULT QueryWorkspaceRep(ZUVBaseUnknown_var& workspaceRep) override {
        return ForwardToInsideRepManager(this, &QORIBmWorkspaceAccess::QueryWorkspaceRep, workspaceRep);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmWorkspaceAccess,
              ZUVLateTypes("ZUVRepresentationReference", "PCCMemZUVSysBehaviorLibRepReference",
                           "PCCMemRFLPLMFunctionalRepReference", "ZUVSimulationRepManager",
                           "PCCMemDMUValidationReviewRepReference", "PCCMemWUNYufDocRepReference",
                           "PCCMemKZDRepReference", "PCCMemRFLKZDLogicalRepReference"),
              BOA(QORIBmWorkspaceAccess));
ZUV_EXTENSION(QOREBmSimulationWorkspaceRepAccess, "PCCMemSIMObjSimulationQ9RepReferenceGeneric",
              BOA(QORIBmWorkspaceAccess));
