#include "library/QORBmLibraryServices.h"

#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "schema/QORBmConstants.h"
#include "shared/QORBmeInvariant.h"

HRESULT QORBmLibraryServices::CreatePrdLibrary(QORIBmLibrary_var& library, const ZUVBaseUnknown_var& context) {
    ZUVBaseUnknown_var representation;
    RETURN_IF_FAILED(
        WUNPLMPrdRepServices::CreateReferenceRepresentation(sDiscipline, sUsage, {}, context, representation));
    const WUNIPLMRepServices_var repServices = representation;
    QOR_ASSERT_AS("hRepService != NULL_var", repServices != NULL_var);
    ZUVBaseUnknown_var described;
    const HRESULT result = repServices->GetAssociatedObject(described);
    library = described;
    return library ? result : E_UNEXPECTED;
}

HRESULT QORBmLibraryWorkspaceServices::GetLibraryWorkspace(const ZUVBaseUnknown_var& representation,
                                                           QORIBmLibraryWorkspace_var& workspace, bool create,
                                                           const ZUVString& initClass) {
    const QORIBmWorkspaceAccess_var access = representation;
    if (!access || workspace) return E_INVALIDARG;
    QORIBmWorkspace_var found;
    RETURN_IF_FAILED(create ? access->FindOrCreateWorkspace(initClass, found) : access->FindWorkspace(found));
    if (!found) return S_FALSE;
    workspace = found;
    return workspace ? S_OK : E_UNEXPECTED;
}
