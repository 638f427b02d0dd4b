#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "migration/QORBmWorkspaceBindingParams.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeStartups.h"
#include "workspace/QORBmeExtIBmeWorkspaceAccess.h"
#include "workspace/QORBmeRootSetFactory.h"
#include "workspace/QORBmeWorkspaceCusto.h"
#include "workspace/QORIBmeRootSet.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

const ZUVUnicodeString& StartupOf(QORBmWorkspaceType type) {
    switch (type) {
        case QORBmWorkspaceType::Library: return BmeCoreKey::KEYS.QORBmeCoreLibraryWorkspace;
        case QORBmWorkspaceType::Dummy: return BmeCoreKey::KEYS.QORBmeCoreDummyWorkspace;
        default: return BmeCoreKey::KEYS.QORBmeCoreBehaviorWorkspace;
    }
}

HRESULT AttachToRootSet(const ZUVICbiNavContainer_var& container, const QORIBmeWorkspace_var& workspace) {
    QOR_EXPECT(container);
    ZUVICbiRootSet_var anyRootSet;
    if (FAILED(container->GetRootSet(anyRootSet)) || !anyRootSet) {
        QOR_TRY(QORBmeRootSetFactory::CreateRootSet(container, anyRootSet));
    }
    if (QORBm2MigrationTransaction::IsRunning()) {
        // A migration starts from the root set of the older model, which it replaces.
        QOR_EXPECT(!anyRootSet->Answers(IID_QORIBmeRootSet));
        QOR_TRY(QORBmeRootSetFactory::CreateRootSet(container, anyRootSet));
    }
    const QORIBmeRootSet_var rootSet = anyRootSet;
    QOR_EXPECT(rootSet);
    QOR_TRY(rootSet->SetWorkspace(workspace));
    return S_OK;
}

/// The access of a representation, whose init class decides the kind of its workspace.
class QOREBmeBehaviorWorkspaceAccess final : public QORBmeExtIBmeWorkspaceAccess {
private:
    ContainerNames GetContainerNames() const override {
        const BmeKey& keys = BmeKey::KEYS;
        return {keys.WUNPLMBmActivityCont, keys.WUNPLMBmActivityCont, keys.ZUVFeatCont};
    }

    HRESULT ChooseWorkspaceType(const ZUVString& initClass, QORBmWorkspaceType& type) const override {
        using enum QORBmWorkspaceType;
        QORIBmeWorkspaceCusto_var custo;
        RETURN_IF_FAILED(QORBmeWorkspaceCusto::BindCusto(initClass, custo));
        type = custo->GetWorkspaceType();

        if (QORBmWorkspaceBindingParams::gGlobalParams & QORBmWorkspaceBindingParams::kRestrictedLookup) {
            QOR_EXPECT(type == Behavior || type == Library);
            if (type == Library) type = Hidden;
        } else {
            QOR_EXPECT(type == Behavior || type == Library || type == Dummy);
        }
        return S_OK;
    }

    HRESULT CreateWorkspaceFeature(const ZUVIContainer_var& container, QORBmWorkspaceType type,
                                   QORIBmeWorkspace_var& workspace) override {
        const ZUVUnicodeString& startup = StartupOf(type);
        ZUVISpecObject_var feature;
        RETURN_IF_FAILED(InstantiateStartup(startup, BmeCoreKey::KEYS.Catalog, startup, container, feature));
        if (type == QORBmWorkspaceType::Hidden)
            QOR_TRY(QORBmeAttributes(feature).SetInteger(Key::BehaviorWorkspaceHidden, 1));
        workspace = feature;
        QOR_TRY(AttachToRootSet(container, workspace));
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeBehaviorWorkspaceAccess,
              ZUVLateTypes("ZUVRepresentationReference", "PCCMemDMUValidationReviewRepReference",
                           "PCCMemWUNYufDocRepReference", "PCCMemKZDRepReference",
                           "PCCMemZUVSysBehaviorLibRepReference", "PCCMemRFLPLMFunctionalRepReference",
                           "PCCMemRFLKZDLogicalRepReference"),
              BOA(QORIBmeWorkspaceAccess));
