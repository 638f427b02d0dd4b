#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmLibrary);
ZUV_FORWARD(QORIBmLibraryWorkspace);

/// Makes behaviour libraries.
class QORBM2_EXPORT QORBmLibraryServices {
public:
    /// Gives the reference `context`, or a new library when there is none, a behaviour representation without
    /// workspace, and answers that reference. E_UNEXPECTED when it is no library.
    static HRESULT CreatePrdLibrary(QORIBmLibrary_var& library, const ZUVBaseUnknown_var& context);
};

/// Finds the workspaces of behaviour libraries.
class QORBM2_EXPORT QORBmLibraryWorkspaceServices {
public:
    /// The workspace of a representation, made for the init class when it is missing and `create` is set; else S_FALSE.
    /// E_UNEXPECTED for a workspace of another kind; E_INVALIDARG when the handle is not empty.
    static HRESULT GetLibraryWorkspace(const ZUVBaseUnknown_var& representation, QORIBmLibraryWorkspace_var& workspace,
                                       bool create, const ZUVString& initClass);
};
