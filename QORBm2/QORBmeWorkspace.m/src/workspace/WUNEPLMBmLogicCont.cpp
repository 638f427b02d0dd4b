#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/view/ZUVIncidents.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeInvariant.h"
#include "workspace/QORIBmeWorkspaceAccess.h"

namespace {

/// The container in which links find front objects. It stores none: its members are those of the workspace beside it.
class WUNEPLMBmLogicCont final : public ZUVContainerAdhesion, public virtual ZUVINewStream, public virtual ZUVInit {
public:
    int ListMembersHere(std::string_view interfaceName, ZUVListValZUVBaseUnknown_var& members) override {
        if (interfaceName == ZUVInterfaceTraits<ZUVIContainer>::name) {
            return ZUVOmcQ9ContainerAdapter::ListMembersHere(interfaceName, members);
        }
        const QORIBmeWorkspace_var workspace = FindWorkspace();
        if (!workspace) return 0;

        ZUVListValZUVBaseUnknown_var entities;
        if (FAILED(workspace->ListEntitiesImplementing(interfaceName, entities))) {
            QORFailedIdFct(Diagnostic::FailedCall);
            return 0;
        }
        members = std::move(entities);
        return members.Size();
    }

    HRESULT WriteStream(std::string& stream, bool& isModified) override {
        isModified = false;
        stream += '0';
        return S_OK;
    }

    HRESULT OnStreamLoaded() override {
        QORBmeActivation::OnBmeWorkspaceLoaded();
        if (QORBmeActivation::IsBmeActivated()) return S_OK;
        if (ZUVOmyIncidentCollector* const collector = ZUVOmyIncidentCollectorFactory::FindIncidentCollector()) {
            collector->Report({
                .key = "BMEDataModelNotActivated",
                .catalog = "QORBmeWorkspace",
                .severity = ZUVIncidentSeverity::Error,
                .defaultText = "BME is not activated",
                .diagnosticParameters = {GetComponentAlias()},
            });
        }
        return S_OK;
    }

    void Init(bool) override { SpecBindNativeFormat(BmeKey::KEYS.WUNPLMBmLogicCont); }
    ZUVIContainer_var GetRootContainer() override { return NULL_var; }

private:
    QORIBmeWorkspace_var FindWorkspace() {
        const WUNIPLMAssociatedRep_var associated = this;
        QOR_ASSERT_AS("hAssociateRep != NULL_var", associated != NULL_var);
        QORIBmeWorkspace_var workspace;
        if (const QORIBmeWorkspaceAccess_var access = associated->GetRepresentation()) {
            access->FindWorkspace(workspace);
        }
        return workspace;
    }

    ZUVUnicodeString GetComponentAlias() {
        ZUVIPLMComponent_var component;
        ZUVPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
        const ZUVIAlias_var alias = component;
        return alias ? alias->GetAlias() : "***";
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMBmLogicCont, "WUNPLMBmLogicCont", TIE(ZUVIContainer), TIE(ZUVINewStream), TIE(ZUVInit),
              TIE(LifeCycleObject));
