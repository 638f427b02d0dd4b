#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalBlockIO);
ZUV_FORWARD(QORIBmIO);

ZUV_DECLARE_INTERFACE(QORIBmeCoreExternalBlockIO);

/// The member list of a block or a record: the core side of QORIBmExternalBlockIO, which documents the operations.
class QORIBmeCoreExternalBlockIO : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT AttachIO(const QORIBmIO_var& io) = 0;
    virtual HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var& node) = 0;
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                             const ZUVString* proposedLateType) = 0;
    virtual HRESULT RemoveIO(const QORIBmExternalBlockIO_var& node) = 0;
    virtual HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& members) = 0;
    /// Appends a public entity to the members. S_FALSE when it is one; E_INVALIDARG when it is of another behaviour.
    virtual HRESULT AttachEntity(const ZUVBaseUnknown_var& entity) = 0;
};
