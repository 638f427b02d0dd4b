#pragma once

#include "core/procedure/QORBmeProcedureType.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeCreatedObjects;
ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmProcedure);
ZUV_FORWARD(QORIBmSequence);
ZUV_FORWARD(QORIBmeCoreSequence);

/// The feature behind QORIBmProcedure, in each of its roles. Entities come and go as front objects. Operations shared
/// with QORIBmProcedure are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreProcedure);
class QORIBmeCoreProcedure : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT CreateSubProcedure(const ZUVUnicodeString& name, QORIBmProcedure_var& procedure,
                                       const ZUVString* lateType, bool append) = 0;
    virtual HRESULT ListSubProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
    virtual HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                        const ZUVString* lateType) = 0;
    virtual HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) = 0;
    virtual HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                              const ZUVString* lateType) = 0;
    virtual HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) = 0;
    virtual HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                QORIBmConst_var& constant, const ZUVString* lateType) = 0;
    virtual HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) = 0;
    virtual HRESULT ListVisibleDataEntities(ZUVListValZUVBaseUnknown_var& entities, const IID& iid) = 0;
    virtual HRESULT GetMainInstruction(QORIBmSequence_var& sequence) = 0;
    /// The feature of the procedure's body; E_FAIL when there is none.
    virtual HRESULT GetMainSequence(QORIBmeCoreSequence_var& sequence) = 0;
    virtual HRESULT MoveInOwningList(QORBmMoveDirection direction) = 0;
    virtual HRESULT MoveRelative3(const ZUVBaseUnknown_var& sibling) = 0;
    virtual HRESULT MoveRelative2(const ZUVBaseUnknown_var& sibling) = 0;
    virtual HRESULT GetParentProcedure(QORIBmProcedure_var& parent) = 0;
    virtual HRESULT SetSpawnable(bool spawnable) = 0;
    virtual bool IsSpawnable() = 0;
    virtual bool CanBeSpawnable() = 0;
    virtual HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    virtual HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    virtual HRESULT VisitEntities(QORBmObjectSet& callers, bool skipCommented, QORBmCallKinds kinds) = 0;
    virtual HRESULT VisitInstructions(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) = 0;
    /// Gives a new procedure its body, as one step of the caller's creation.
    virtual HRESULT CreateMainInstruction(QORIBmSequence_var& sequence, QORBmeCreatedObjects& created) = 0;
    /// Writes the type and nothing else.
    virtual HRESULT SetTypeValue(QORBmeProcedureType type) = 0;
    /// Changes the type; a procedure that stops being a service loses its service.
    virtual HRESULT SetProcedureType(QORBmeProcedureType type) = 0;
    /// None until it is set.
    virtual HRESULT GetProcedureType(QORBmeProcedureType& type) = 0;
    /// Inserts a pasted feature; the reference is the front object that it goes before or after.
    virtual HRESULT PasteSubProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                      const ZUVBaseUnknown_var& reference) = 0;
    /// Gives a pasted procedure feature the type of a sub-procedure; it is not moved.
    virtual HRESULT PasteProcedureAsSubProcedure(const ZUVBaseUnknown_var& procedure) = 0;
    /// As PasteSubProcedure, among the local activities.
    virtual HRESULT PasteLocalActivity(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                       const ZUVBaseUnknown_var& reference) = 0;
    /// Appends those that answer the interface of: the own sub-procedures when asked, the visible siblings and, when
    /// climbing, those of each enclosing procedure.
    virtual HRESULT ListVisibleSubProcedures(ZUVListValZUVBaseUnknown_var& procedures, const IID& iid, bool climb,
                                             bool own) = 0;
};
