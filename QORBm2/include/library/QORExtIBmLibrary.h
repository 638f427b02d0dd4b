#pragma once

#include "QORBm2Export.h"
#include "interfaces/workspace/QORIBmLibrary.h"

/// The base of the extensions that answer `QORIBmLibrary`. They only have to find the workspace.
class QORBM2_EXPORT QORExtIBmLibrary : public virtual QORIBmLibrary {
public:
    HRESULT CreateLibraryProcedure(const ZUVUnicodeString& preferredName, QORIBmLibraryProcedure_var& procedure,
                                   const ZUVUnicodeString* proposedLateType) override;
    HRESULT ListLibraryProcedures(ZUVListValZUVBaseUnknown_var& procedures) override;
};
