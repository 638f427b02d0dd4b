#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORILcmPLMInsideRepManager);
/// Answered by the representation of a simulation.
class QORILcmPLMInsideRepManager : public virtual ZUVBaseUnknown {
public:
    /// The simulation manager, after loading the representation if need be.
    virtual HRESULT GetInsideRepManager(ZUVBaseUnknown_var& manager) = 0;
};
