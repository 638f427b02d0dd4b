#include "workspace/QORExtIBmWorkspaceInitClass.h"

#include "diagnostics/QORBmFailure.h"
#include "host/view/ZUVINavigateObject.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"

namespace {

/// The behaviour of a workspace as a `T`; S_FALSE when it is no behaviour workspace.
template <class T>
HRESULT GetBehaviorAs(const QORIBmBehaviorWorkspace_var& workspace, ZUVHandle<T>& answer) {
    if (!workspace) return S_FALSE;
    QORIBmBehavior_var behavior;
    QOR_TRY(workspace->GetBehavior(behavior));
    answer = behavior;
    QOR_EXPECT(answer);
    return S_OK;
}

}  // namespace

QORBmWorkspaceType QORExtIBmWorkspaceInitClass::GetWorkspaceType() { return QORBmWorkspaceType::Behavior; }

HRESULT QORExtIBmWorkspaceInitClass::SubstituteBmeType(const QORIBmWorkspace_var&, const ZUVBaseUnknown_var&,
                                                       ZUVUnicodeString&) {
    return S_OK;
}

HRESULT QORExtIBmWorkspaceInitClass::GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString&) { return S_OK; }

HRESULT QORExtIBmWorkspaceInitClass::AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) {
    QORIBmEntity_var behavior;
    RETURN_IF_FAILED(GetBehaviorAs(workspace, behavior));
    if (behavior) behavior->OnModify();
    return S_OK;
}

HRESULT QORExtIBmWorkspaceInitClass::GetRepChildren(const QORIBmWorkspace_var& workspace,
                                                    ZUVListValZUVBaseUnknown_var& children) {
    ZUVINavigateObject_var behavior;
    const HRESULT result = GetBehaviorAs(workspace, behavior);
    if (result == S_OK) children = behavior->GetChildren();
    return result;
}

HRESULT QORExtIBmWorkspaceInitClass::Init(const QORIBmWorkspace_var&) { return S_OK; }

QORBmProviderNames QORExtIBmWorkspaceInitClass::GetPrdVisuProviders() { return std::nullopt; }

QORBmProviderNames QORExtIBmWorkspaceInitClass::GetPrdCtxMenuProviders() { return std::nullopt; }

QORBmProviderNames QORExtIBmWorkspaceInitClass::GetRepVisuProviders() { return std::nullopt; }

HRESULT QORExtIBmWorkspaceInitClass::GetVisuProvider(ZUVUnicodeString&) { return S_OK; }

HRESULT QORExtIBmWorkspaceInitClass::GetVisualizableElements(const ZUVBaseUnknown_var&, const IID&,
                                                             ZUVListValZUVBaseUnknown_var&) {
    return S_FALSE;
}

HRESULT QORExtIBmWorkspaceInitClass::GetNavigProvider(ZUVUnicodeString&) { return S_OK; }
