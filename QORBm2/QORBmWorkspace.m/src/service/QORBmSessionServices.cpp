/*
 * Collects the workspaces of the components loaded in the session, then turns them into their
 * representations, and those into identifiers. Each step builds on the one before and takes the
 * same filter. Results are added to the caller's set, which is never cleared here.
 */
#include "service/QORBmSessionServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"

namespace {

// One flag of the workspace splits the loaded ones in two: OlderModel takes those where it is set,
// Engine those where it is not. Any other filter value lets both kinds through.
bool PassesFilter(QORIBmWorkspace& workspace, QORBmSessionServices::WorkspaceFilter filter) {
    using enum QORBmSessionServices::WorkspaceFilter;
    switch (filter) {
        case OlderModel: return workspace.Reserved2();
        case Engine: return !workspace.Reserved2();
        default: return true;
    }
}

}  // namespace

HRESULT QORBmSessionServices::FindLoadedWorkspaces(ZUVOmxOrderedOSet<ZUVBaseUnknown_var>& workspaces,
                                                   WorkspaceFilter filter) {
    for (const ZUVIPLMComponent_var& component : ZUVPLMComponentInterfacesServices::GetPLMComponentsInSession()) {
        // What was added before an empty entry stays.
        QOR_EXPECT(component);
        const QORIBmWorkspaceAccess_var access = component;
        QORIBmWorkspace_var workspace;
        // The status is ignored on purpose of the scan: a component whose workspace cannot be
        // found is passed over like one that has none, and the others are still visited.
        if (access) access->FindWorkspace(workspace);
        if (workspace && PassesFilter(*workspace, filter)) workspaces.Insert(workspace);
    }
    return S_OK;
}

HRESULT QORBmSessionServices::FindLoadedRepresentationsWithWorkspace(
    ZUVOmxOrderedOSet<ZUVBaseUnknown_var>& representations, WorkspaceFilter filter) {
    // A set of its own keeps the intermediate workspaces out of the caller's set, which is to hold
    // representations only.
    ZUVOmxOrderedOSet<ZUVBaseUnknown_var> workspaces;
    QOR_TRY(FindLoadedWorkspaces(workspaces, filter));
    for (const QORIBmWorkspace_var workspace : workspaces) {
        ZUVBaseUnknown_var representation;
        QOR_TRY(workspace->GetPLMComponent(representation));
        // A workspace without a component ends the search, and representations added before it
        // remain in the caller's set.
        QOR_EXPECT(representation);
        representations.Insert(representation);
    }
    return S_OK;
}

HRESULT QORBmSessionServices::FindLoadedRepresentationsWithWorkspace(ZUVOmxOrderedOSet<ZUVPLMID>& identifiers,
                                                                     WorkspaceFilter filter) {
    ZUVOmxOrderedOSet<ZUVBaseUnknown_var> representations;
    QOR_TRY(FindLoadedRepresentationsWithWorkspace(representations, filter));
    // The set holds base handles, so each entry is asked again for the component interface that
    // knows the identifier.
    for (const ZUVIPLMComponent_var component : representations) {
        QOR_EXPECT(component);
        identifiers.Insert(component->GetPLMID());
    }
    return S_OK;
}
