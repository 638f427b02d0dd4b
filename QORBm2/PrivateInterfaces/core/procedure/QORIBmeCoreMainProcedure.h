#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

ZUV_FORWARD(QORIBmService);

/// The core side of QORIBmMainProcedure, which documents the operations that the two share. Every procedure answers it;
/// it has meaning in a behaviour only.
ZUV_DECLARE_INTERFACE(QORIBmeCoreMainProcedure);
class QORIBmeCoreMainProcedure : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT CreateService(const ZUVUnicodeString& name, QORBmServiceType type, QORIBmService_var& service) = 0;
    /// CreateService with the procedure's own name.
    virtual HRESULT CreateDefaultService(QORBmServiceType type, QORIBmService_var& service) = 0;
    virtual HRESULT GetService(QORIBmService_var& service) = 0;
    virtual HRESULT SetType4() = 0;
    virtual HRESULT SetType8() = 0;
    virtual HRESULT SetType1() = 0;
    virtual HRESULT GetModelDisplayPath(ZUVUnicodeString& path) = 0;
    virtual HRESULT GetMainProcedureType(QORBmMainProcedureType& type) = 0;
};
