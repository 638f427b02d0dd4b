#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmWorkspace);

ZUV_DECLARE_INTERFACE(QORIBm2LcmRuntimeServices);

/// The host's logic-control runtime, which executes the behaviour of a workspace. The engine only hands it out.
class QORBM2_EXPORT QORIBm2LcmRuntimeServices : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT Load(const QORIBmWorkspace_var& workspace) = 0;
    virtual HRESULT Unload(const QORIBmWorkspace_var& workspace) = 0;
    virtual HRESULT Start() = 0;
    virtual HRESULT Step() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Reset() = 0;
    virtual bool IsRunning() = 0;
};

/// Holds the host's component "QORBm2LcmRuntimeServicesImpl".
class QORBM2_EXPORT QORBm2LcmRuntimeServices {
public:
    QORBm2LcmRuntimeServices() = delete;

    /// Borrowed. Null for the whole process when the host had no such component at the first call.
    static QORIBm2LcmRuntimeServices* Get();
};
