// What the engine adds to a representation in the 3D view.

#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/view/ZUVProviders.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "service/QORBmResourceServices.h"

namespace {

ZUVIPLMNavRepReference_var ShownRepresentation(const ZUVBaseUnknown_var& object) {
    if (const ZUVIPLMNavRepReference_var reference = object) return reference;
    if (const ZUVIPLMNavRepInstance_var instance = object) return instance->GetReference();
    if (const ZUVIPLMNavRepOccurrence_var occurrence = object) return occurrence->GetReference();
    return nullptr;
}

/// Offers the anchor of a representation's workspace.
class QORBmWorkspace3DVisuProvider final : public ZUVI3DVisuProvider {
public:
    HRESULT GetChildren(const ZUVBaseUnknown_var& object, ZUVListValZUVBaseUnknown_var& children) override {
        if (!object) return E_INVALIDARG;
        QORIBmWorkspace_var workspace;
        if (const QORIBmWorkspaceAccess_var access = ShownRepresentation(object)) access->FindWorkspace(workspace);
        if (const ZUVBaseUnknown_var anchor = workspace ? workspace->Get3DVisuAnchor() : nullptr) {
            children.Append(anchor);
        }
        return S_OK;
    }
};

/// Offers the trajectory operations of a station or a production system.
class QORPspVisuProvider final : public ZUVI3DVisuProvider {
public:
    HRESULT GetChildren(const ZUVBaseUnknown_var& object, ZUVListValZUVBaseUnknown_var& children) override {
        const ZUVIPLMNavRepInstance_var instance = object;
        if (!instance) return E_INVALIDARG;
        return QORBmResourceServices::ListProxy(WUNIPLMRefReps_var(instance->GetReference()), "JRFTrajectoryOp",
                                                children);
    }
};

}  // namespace

ZUV_COMPONENT(QORBmWorkspace3DVisuProvider, "ZUVBaseUnknown", ZUVI3DVisuProvider);
ZUV_CREATABLE(QORBmWorkspace3DVisuProvider);
ZUV_COMPONENT(QORPspVisuProvider, "ZUVBaseUnknown", ZUVI3DVisuProvider);
ZUV_CREATABLE(QORPspVisuProvider);
