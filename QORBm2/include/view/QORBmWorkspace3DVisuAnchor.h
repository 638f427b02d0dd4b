#pragma once

#include "QORBm2Export.h"
#include "host/view/ZUVVisualization.h"

ZUV_FORWARD(QORBmWorkspace3DVisuAnchor);
ZUV_FORWARD(QORIBmWorkspace);

/// Stands for a workspace in the host's 3D view.
class QORBM2_EXPORT QORBmWorkspace3DVisuAnchor final : public ZUVExtIVisu {
public:
    /// The handle must not be empty.
    explicit QORBmWorkspace3DVisuAnchor(const QORIBmWorkspace_var& workspace);
    ~QORBmWorkspace3DVisuAnchor() override;

    /// A new bag with the representations of the workspace's visualisable elements, whose model events the anchor
    /// passes on from then on. The bag is empty once the workspace is deleted.
    ZUV3DRep_var BuildRep() override;

    /// Follows the workspace into its new state, and lets go of it when it is deleted.
    HRESULT PropagateComponentState(ComponentState from, ComponentState to);

private:
    QORIBmWorkspace_var _workspace;
};
