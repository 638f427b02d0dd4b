#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// The arguments of an activity run, a local activity run, a parallel run or a service call.
ZUV_DECLARE_INTERFACE(QORIBmRun);
class QORIBmRun : public virtual ZUVBaseUnknown {
public:
    /// Replaces the list with the argument texts, in parameter order.
    virtual HRESULT GetArguments(ZUVListValZUVUnicodeString& arguments) = 0;
    /// Replaces all the arguments; the error check judges their number and types.
    virtual HRESULT SetArguments(const ZUVListValZUVUnicodeString& arguments) = 0;
};
