#include "library/QORExtIBmLibrary.h"

#include "diagnostics/QORBmFailure.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"

HRESULT QORExtIBmLibrary::CreateLibraryProcedure(const ZUVUnicodeString& preferredName,
                                                 QORIBmLibraryProcedure_var& procedure,
                                                 const ZUVUnicodeString* proposedLateType) {
    QORIBmLibraryWorkspace_var workspace;
    RETURN_IF_FAILED(GetLibraryWorkspace(workspace, true));
    QOR_EXPECT(workspace);
    const HRESULT result = workspace->CreateLibProcedure(preferredName, procedure, proposedLateType);
    QOR_TRY(result);
    return result;
}

HRESULT QORExtIBmLibrary::ListLibraryProcedures(ZUVListValZUVBaseUnknown_var& procedures) {
    QORIBmLibraryWorkspace_var workspace;
    if (const HRESULT found = GetLibraryWorkspace(workspace, false); found != S_OK) return found;
    const HRESULT result = workspace->ListLibProcedures(procedures);
    QOR_TRY(result);
    return result;
}
