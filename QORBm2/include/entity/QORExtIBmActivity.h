#pragma once

#include "QORBm2Export.h"
#include "interfaces/procedure/QORIBmActivity.h"

/// How an object answers the operations of `QORIBmActivity` that depend on its model. That interface documents them.
ZUV_DECLARE_INTERFACE(QORExtIBmActivityDelegate, "{7A41FF5E-C470-42D5-A340-47182F3F946A}");
class QORExtIBmActivityDelegate : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetFather(QORIBmProcedure_var& procedure) = 0;
    virtual HRESULT SetName(const ZUVUnicodeString& name, bool notify) = 0;
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    virtual HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) = 0;
    virtual HRESULT GetProxy(QORIBmActivityProxy_var& proxy) = 0;
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmIO_var& io) = 0;
    virtual HRESULT ListOfIO(ZUVListValZUVBaseUnknown_var& ios) = 0;
    virtual HRESULT GetRunInstructions(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) = 0;
};

/// The base of the extensions that answer `QORIBmActivity`: the default answers, and for all else the object's
/// `QORExtIBmActivityDelegate`, without which they fail. An extension overrides single operations.
class QORBM2_EXPORT QORExtIBmActivity : public virtual QORIBmActivity {
public:
    HRESULT GetFather(QORIBmProcedure_var& procedure) override;
    HRESULT SetName(const ZUVUnicodeString& name, bool notify) override;
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                              const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) override;
    HRESULT GetProxy(QORIBmActivityProxy_var& proxy) override;
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                     QORIBmIO_var& io) override;
    HRESULT ListOfIO(ZUVListValZUVBaseUnknown_var& ios) override;
    HRESULT GetRunInstructions(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) override;
    HRESULT GetDefaultRunLateType(ZUVString& lateType) override;
    HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmActivityProxy_var& proxy) override;
};
