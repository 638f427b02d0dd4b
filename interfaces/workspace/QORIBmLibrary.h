#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmLibraryProcedure);
ZUV_FORWARD(QORIBmLibraryWorkspace);

ZUV_DECLARE_INTERFACE(QORIBmLibrary);
/// A library of procedures, which it keeps in a library workspace.
class QORIBmLibrary : public virtual ZUVBaseUnknown {
public:
    /// Creates the workspace first when there is none. Without a proposed late type its init class chooses one.
    virtual HRESULT CreateLibraryProcedure(const ZUVUnicodeString& preferredName, QORIBmLibraryProcedure_var& procedure,
                                           const ZUVUnicodeString* proposedLateType = nullptr) = 0;
    /// S_FALSE, the list untouched, when the library has no workspace yet.
    virtual HRESULT ListLibraryProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
    /// S_FALSE when there is none and `create` is false.
    virtual HRESULT GetLibraryWorkspace(QORIBmLibraryWorkspace_var& workspace, bool create) = 0;
};
