#pragma once

#include "host/component/ZUVBaseUnknown.h"

class QORBmeVisibleMap;
ZUV_FORWARD(QORIBmExternalIOMapping);

/// The feature that holds the data entities, behaviour instances and IO mappings of its owner.
ZUV_DECLARE_INTERFACE(QORIBmeCoreDataSet, "{7184A81C-8FCB-423D-912D-5F3609A4570E}");
class QORIBmeCoreDataSet : public virtual ZUVBaseUnknown {
public:
    /// Appends a mapping without ends.
    virtual HRESULT CreateMapping(QORIBmExternalIOMapping_var& mapping) = 0;
    /// Appends to the list.
    virtual HRESULT ListMappings(ZUVListValZUVBaseUnknown_var& mappings) = 0;
    /// Lets every mapping resolve its ends; S_FALSE when nothing was invalidated since the last time.
    virtual HRESULT ComputeMappings() = 0;
    virtual void InvalidateMappings() = 0;
    /// Inserts the IOs, variables, constants, timers and group IOs, in that order.
    virtual HRESULT ListDataEntities(QORBmeVisibleMap& visible) = 0;
};
