#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

ZUV_FORWARD(QORIBmService);

/// A top-level procedure of a behaviour.
ZUV_DECLARE_INTERFACE(QORIBmMainProcedure);
class QORIBmMainProcedure : public virtual ZUVBaseUnknown {
public:
    /// CreateService with the procedure's own name.
    virtual HRESULT CreateServiceWithProcedureName(QORBmServiceType type, QORIBmService_var& service) = 0;
    /// E_INVALIDARG when the procedure offers none.
    virtual HRESULT GetService(QORIBmService_var& service) = 0;
    /// Makes this the behaviour's principal procedure; the previous one becomes ordinary. A service is removed.
    virtual HRESULT SetType4() = 0;
    /// Gives the procedure the role Type8. A service is removed.
    virtual HRESULT SetType8() = 0;
    /// Makes the procedure ordinary. A service is removed.
    virtual HRESULT SetType1() = 0;
    /// E_NOTIMPL: QORIBmEntity gives the path.
    virtual HRESULT GetModelDisplayPath(ZUVUnicodeString& path) = 0;
    /// E_FAIL for a procedure that is no main procedure.
    virtual HRESULT GetMainProcedureType(QORBmMainProcedureType& type) = 0;
    /// Offers the procedure as a service; E_FAIL when it is one already. The type is not read: set it on the service.
    virtual HRESULT CreateService(const ZUVUnicodeString& name, QORBmServiceType type, QORIBmService_var& service) = 0;
};
