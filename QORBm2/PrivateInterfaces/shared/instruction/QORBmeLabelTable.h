#pragma once

#include <span>

#include "host/component/ZUVBaseUnknown.h"

/// The labels of a procedure's instructions, kept until its workspace changes, so that checking them all stays linear.
ZUV_DECLARE_INTERFACE(QORIBmeCoreLabelTable);
class QORIBmeCoreLabelTable : public virtual ZUVBaseUnknown {
public:
    /// The features that bear a label, in the order in which the main sequence lists them. Valid until the next change.
    virtual HRESULT FindLabel(const ZUVUnicodeString& label, std::span<ZUVBaseUnknown* const>& bearers) = 0;
};
