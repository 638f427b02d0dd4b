#include "view/QORBmWorkspace3DVisuAnchor.h"

#include "host/component/ZUVRegistration.h"
#include "host/view/ZUVModelEvents.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "shared/QORBmeInvariant.h"

namespace {

class QORBmWorkspace3DVisuModelEvents final : public ZUVExtIModelEvents {};

}  // namespace

ZUV_COMPONENT(QORBmWorkspace3DVisuAnchor, "ZUVBaseUnknown", ZUVI3DGeoVisu);
ZUV_EXTENSION(QORBmWorkspace3DVisuModelEvents, "QORBmWorkspace3DVisuAnchor", TIE(ZUVIModelEvents));

QORBmWorkspace3DVisuAnchor::QORBmWorkspace3DVisuAnchor(const QORIBmWorkspace_var& workspace) : _workspace(workspace) {
    QOR_ASSERT_AS("_hWorkspace != NULL_var", _workspace != NULL_var);
}

QORBmWorkspace3DVisuAnchor::~QORBmWorkspace3DVisuAnchor() = default;

ZUV3DRep_var QORBmWorkspace3DVisuAnchor::BuildRep() {
    const auto bag = ZUV3DBagRep::CreateRep();
    ZUVListValZUVBaseUnknown_var elements;
    if (_workspace) _workspace->QueryCustoInterface(IID_ZUVI3DGeoVisu, elements);

    const ZUVIModelEvents_var events = this;
    for (const ZUVI3DGeoVisu_var element : elements) {
        const ZUV3DRep_var representation = element ? element->GetRep() : nullptr;
        if (!representation) continue;
        bag->AddChild(representation);
        events->ConnectTo(element);
    }
    return bag;
}

HRESULT QORBmWorkspace3DVisuAnchor::PropagateComponentState(ComponentState from, ComponentState to) {
    ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) _workspace = nullptr;
    return S_OK;
}
