#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeExternalIOMappingAccess);

/// The mappings attached to an external IO, kept on its front object by the mappings themselves.
class QORIBmeExternalIOMappingAccess : public virtual ZUVBaseUnknown {
public:
    /// Appends the mappings' front objects; with `otherEnds`, only of those whose other end is in that list.
    virtual HRESULT ListMappingsWith(ZUVListValZUVBaseUnknown_var& mappings,
                                     const ZUVListValZUVBaseUnknown_var* otherEnds) = 0;
    /// Appends the other end of each mapping; an unresolved end is an empty handle.
    virtual HRESULT ListMappedIOs(ZUVListValZUVBaseUnknown_var& ios) = 0;
    /// Attaches a core mapping; attaching it again changes nothing.
    virtual void AddMapping(const ZUVBaseUnknown_var& mapping) = 0;
    /// Detaches a core mapping.
    virtual void RemoveMapping(const ZUVBaseUnknown_var& mapping) = 0;
};
