#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmLibrary);
ZUV_FORWARD(QORIBmLibraryProcedure);

ZUV_DECLARE_INTERFACE(QORIBmLibraryWorkspace);
/// A workspace of procedures that the behaviours of other representations call.
class QORIBmLibraryWorkspace : public virtual ZUVBaseUnknown {
public:
    /// E_FAIL when the workspace's representation does not belong to a library.
    virtual HRESULT GetLibrary(QORIBmLibrary_var& library) = 0;
    /// Appends a procedure with its main sequence. Without a proposed late type the init class chooses one.
    virtual HRESULT CreateLibProcedure(const ZUVUnicodeString& preferredName, QORIBmLibraryProcedure_var& procedure,
                                       const ZUVUnicodeString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content; E_ACCESSDENIED when the workspace is inactive.
    virtual HRESULT ListLibProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
};
