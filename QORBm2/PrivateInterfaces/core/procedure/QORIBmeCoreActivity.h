#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmEntityVisitor;
ZUV_FORWARD(QORIBmIO);
ZUV_FORWARD(QORIBmProcedure);

/// The feature behind QORIBmActivity: a name, a data set, and the instructions that start it. Operations shared with
/// QORIBmActivity are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreActivity);
class QORIBmeCoreActivity : public virtual ZUVBaseUnknown {
public:
    /// The nearest procedure above the activity; S_FALSE when there is none.
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    /// Renames the activity and makes the name unique; a procedure renames its service too, and notifies when asked.
    virtual HRESULT SetName(const ZUVUnicodeString& name, bool notify) = 0;
    virtual HRESULT GetName(ZUVUnicodeString& name) = 0;
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmIO_var& io) = 0;
    /// Replaces the list with the parameters, in order.
    virtual HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios) = 0;
    /// Appends the activity runs, then the parallel runs, then the service calls that have the activity as target.
    virtual HRESULT Visit(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) = 0;
    /// Inserts a pasted feature among the variables; the reference is the front object that it goes before or after.
    virtual HRESULT PasteVar(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) = 0;
    /// The same among the constants.
    virtual HRESULT PasteConst(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) = 0;
    /// The same among the parameters.
    virtual HRESULT PasteIO(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) = 0;
    /// Makes an IO feature a parameter and strips the data that editors keep on it.
    virtual HRESULT AdoptIO(const ZUVBaseUnknown_var& io) = 0;
    /// The number of parameters.
    virtual int GetIOCount() = 0;
    /// The parameter at a 1-based index; E_UNEXPECTED outside the range.
    virtual HRESULT GetIO(int index, QORIBmIO_var& io) = 0;
    /// Shows the visitor the instructions that start the activity, kind by kind, until it stops.
    virtual HRESULT VisitReferencingEntities(QORBmEntityVisitor& visitor, QORBmCallKinds kinds) = 0;
    /// Shows the visitor the activity runs of this activity; goOn tells whether it wants more.
    virtual HRESULT VisitActivityRuns(QORBmEntityVisitor& visitor, bool& goOn) = 0;
};
