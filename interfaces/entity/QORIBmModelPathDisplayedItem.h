#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// An object that shows as one step of a model display path.
ZUV_DECLARE_INTERFACE(QORIBmModelPathDisplayedItem, "{8DB871C9-EF1E-40B3-8C20-666A39938EA8}");
class QORIBmModelPathDisplayedItem : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE, with the text left alone, when the object has no name of its own in a path.
    virtual HRESULT GetDisplayedName(ZUVUnicodeString& name) = 0;
    /// A braced word such as "{VAR}"; empty for an instruction.
    virtual HRESULT GetTypeTag(ZUVUnicodeString& tag) = 0;
    /// Whether the path ends with this item.
    virtual bool IsPathRoot() = 0;
};
