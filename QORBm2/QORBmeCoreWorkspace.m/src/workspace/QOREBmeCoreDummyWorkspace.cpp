#include "host/component/ZUVRegistration.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"

namespace {

/// A workspace that is only there to hold shared activities and proxies.
class QOREBmeCoreDummyWorkspace final : public QORExtIBmeCoreWorkspace {
public:
    HRESULT GetWorkspaceType(QORBmWorkspaceType& type) override {
        type = QORBmWorkspaceType::Dummy;
        return S_OK;
    }
};

}  // namespace

QOR_WORKSPACE_EXTENSION(QOREBmeCoreDummyWorkspace, "QORBmeCoreDummyWorkspace");
