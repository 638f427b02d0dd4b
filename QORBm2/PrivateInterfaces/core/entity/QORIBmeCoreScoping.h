#pragma once

#include "host/component/ZUVBaseUnknown.h"

class QORBmeVisibleMap;
struct QORBmDataEntityFilter;
ZUV_FORWARD(QORIBmDataEntity);

/// Resolves names in a behaviour, a procedure or a for-loop. An inner name hides an outer one.
ZUV_DECLARE_INTERFACE(QORIBmeCoreScoping, "{219AC2ED-F1FD-491A-ACE6-92036FB06DB6}");
class QORIBmeCoreScoping : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when no data entity is visible under the name.
    virtual HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) = 0;
    /// Inserts every visible data entity.
    virtual HRESULT ListDataEntities(QORBmeVisibleMap& visible) = 0;
    /// Appends the visible data entities that pass the filter, or all of them without one.
    virtual HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                             const QORBmDataEntityFilter* filter) = 0;
};
