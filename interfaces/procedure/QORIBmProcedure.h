#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/entity/QORBmTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"
#include "interfaces/procedure/QORIBmActivity.h"

ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmSequence);

/// A named body of instructions with its own sub-procedures, local activities and data. A scenario answers this
/// interface through its main procedure. A new object gets its name made unique, or a default name for an empty one.
ZUV_DECLARE_INTERFACE(QORIBmProcedure);
class QORIBmProcedure : public ZUVExtends<QORIBmActivity> {
public:
    /// Adds a sub-procedure with an empty main sequence, last or first.
    virtual HRESULT CreateSubProcedure(const ZUVUnicodeString& name, QORIBmProcedure_var& procedure,
                                       const ZUVString* lateType = nullptr, bool append = true) = 0;
    /// Replaces the list with the sub-procedures, in order.
    virtual HRESULT ListSubProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
    /// Appends a local activity.
    virtual HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                        const ZUVString* lateType = nullptr) = 0;
    /// Replaces the list with the local activities, in order.
    virtual HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) = 0;
    /// Appends a variable.
    virtual HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                              const ZUVString* lateType = nullptr) = 0;
    /// Replaces the list with the procedure's own variables, in order.
    virtual HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) = 0;
    /// Appends a constant.
    virtual HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                QORIBmConst_var& constant, const ZUVString* lateType = nullptr) = 0;
    /// Replaces the list with the procedure's own constants, in order.
    virtual HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) = 0;
    /// Appends the visible procedures, then the visible data entities, that answer the interface, each sorted by alias.
    virtual HRESULT ListVisibleDataEntities(ZUVListValZUVBaseUnknown_var& entities, const IID& iid) = 0;
    /// The procedure's body.
    virtual HRESULT GetMainInstruction(QORIBmSequence_var& sequence) = 0;
    /// Moves among the siblings; E_INVALIDARG past either end.
    virtual HRESULT MoveInOwningList(QORBmMoveDirection direction) = 0;
    /// Moves to just after the sibling; S_FALSE for the procedure itself, E_INVALIDARG for what is no sibling.
    virtual HRESULT MoveRelative3(const ZUVBaseUnknown_var& sibling) = 0;
    /// Moves to just before the sibling, with the same answers.
    virtual HRESULT MoveRelative2(const ZUVBaseUnknown_var& sibling) = 0;
    /// S_FALSE unless this is a sub-procedure.
    virtual HRESULT GetParentProcedure(QORIBmProcedure_var& parent) = 0;
    /// Replaces the list with the gates that the procedure holds, in order.
    virtual HRESULT ListGates(ZUVListValZUVBaseUnknown_var& gates) = 0;
    /// Lets parallel runs start the procedure; E_ACCESSDENIED when it cannot be spawnable.
    virtual HRESULT SetSpawnable(bool spawnable) = 0;
    /// Whether parallel runs may start the procedure.
    virtual bool IsSpawnable() = 0;
    /// True for main procedures, library procedures and the direct sub-procedures of a scenario.
    virtual bool CanBeSpawnable() = 0;
    /// Appends the procedures that a parallel run in this one may start, sorted by alias when asked.
    virtual HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    /// Appends the procedures that a run in this one may call, nearest first or sorted by alias.
    virtual HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) = 0;
    /// Adds the procedures that hold a call of this one.
    virtual HRESULT VisitEntities(QORBmObjectSet& callers, bool skipCommented, QORBmCallKinds kinds) = 0;
    /// Adds the procedures, or for service calls the services, that this one calls directly.
    virtual HRESULT VisitInstructions(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) = 0;
};
