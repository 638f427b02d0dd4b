#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmIO);
ZUV_FORWARD(QORIBmProcedure);

/// Something that a run can start: a procedure, a local activity or a shared activity.
ZUV_DECLARE_INTERFACE(QORIBmActivity);
class QORIBmActivity : public virtual ZUVBaseUnknown {
public:
    /// The nearest procedure above the activity; S_FALSE when there is none.
    virtual HRESULT GetFather(QORIBmProcedure_var& procedure) = 0;
    /// Renames the activity; a number is appended when a sibling has the name. Procedures always notify.
    virtual HRESULT SetName(const ZUVUnicodeString& name, bool notify = true) = 0;
    /// The name, unique among the activity's siblings.
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    /// Attaches a proxy made from that startup; S_FALSE, with the proxy, when one of the type was attached already.
    virtual HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) = 0;
    /// The one activity proxy; S_FALSE when there is none, E_FAIL when there are several.
    virtual HRESULT GetProxy(QORIBmActivityProxy_var& proxy) = 0;
    /// Appends a parameter.
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmIO_var& io) = 0;
    /// Replaces the list with the parameters, in order.
    virtual HRESULT ListOfIO(ZUVListValZUVBaseUnknown_var& ios) = 0;
    /// Appends the activity runs, then the parallel runs, then the service calls that have the activity as target.
    virtual HRESULT GetRunInstructions(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) = 0;
    /// The late type of a new run of this activity; S_FALSE, with nothing written, for the ordinary one.
    virtual HRESULT GetDefaultRunLateType(ZUVString& lateType) = 0;
    /// FindOrAttachProxy without client and catalog; E_FAIL when one of the type was attached already.
    virtual HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmActivityProxy_var& proxy) = 0;
};
