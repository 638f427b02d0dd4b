#pragma once

#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "interfaces/data/QORBmDataTypes.h"

enum class QORBmMainProcedureType;
ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmExternalBlock);
ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmGroupIO);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmMainProcedure);
ZUV_FORWARD(QORIBmProcedure);
ZUV_FORWARD(QORIBmTimer);
ZUV_FORWARD(QORIBmWorkspace);
ZUV_FORWARD(ZUVIPLMComponent);

ZUV_DECLARE_INTERFACE(QORIBmBehavior);

/// The root of everything that is modelled for one resource.
///
/// In the creators an empty name means the kind's default name, a name that is taken gets a number appended, and
/// without `proposedLateType` the workspace chooses the late type.
class QORIBmBehavior : public ZUVExtends<QORIBmBehaviorInterface> {
public:
    /// Copies a procedure into the main procedures.
    virtual HRESULT CopyMainProcedure(const QORIBmProcedure_var& source, QORIBmMainProcedure_var& copy) = 0;
    /// Creates an ordinary main procedure with an empty body, last or first in the list.
    virtual HRESULT CreateMainProcedure(const ZUVUnicodeString& name, QORIBmMainProcedure_var& procedure,
                                        const ZUVString* proposedLateType = nullptr, bool append = true) = 0;
    /// Replaces the list's content by the main procedures.
    virtual HRESULT ListMainProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
    /// Replaces the list's content by the main procedures of one type.
    virtual HRESULT ListMainProceduresOfType(QORBmMainProcedureType type, ZUVListValZUVBaseUnknown_var& procedures) = 0;
    /// The principal main procedure. E_FAIL when there is none.
    virtual HRESULT GetMainProcedure(QORIBmProcedure_var& procedure) = 0;
    /// Appends the instructions of all main procedures, at any depth; with `className`, only those of that kind.
    virtual HRESULT ListMainInstructions(ZUVListValZUVBaseUnknown_var& instructions,
                                         const char* className = nullptr) = 0;
    /// Creates an IO, which also appears on every loaded instance of the behaviour.
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmExternalIO_var& io, const ZUVString* proposedLateType = nullptr) = 0;
    /// Creates a group IO without members.
    virtual HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction,
                                  QORIBmGroupIO_var& group, const ZUVString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content by the group IOs.
    virtual HRESULT ListGroupIOs(ZUVListValZUVBaseUnknown_var& groups) = 0;
    /// Creates an activity that the behaviour's procedures can run.
    virtual HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                        const ZUVString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content by the local activities.
    virtual HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) = 0;
    /// Creates a variable without default value.
    virtual HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                              const ZUVString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content by the variables.
    virtual HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) = 0;
    /// Creates a constant with a value expression.
    virtual HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                QORIBmConst_var& constant, const ZUVString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content by the constants.
    virtual HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) = 0;
    /// The feature container that holds the behaviour.
    virtual HRESULT GetFather(ZUVBaseUnknown_var& container) = 0;
    /// The name of the owning workspace's init class.
    virtual HRESULT GetWorkspaceInitClass(ZUVString& initClass) = 0;
    /// Always E_NOTIMPL.
    virtual HRESULT NotImplemented() = 0;
    /// Whether the behaviour is contextual: made for one occurrence of a resource inside an owning product.
    virtual HRESULT HasAssociatedRep(bool& hasAssociatedRep) = 0;
    /// For a contextual behaviour that of its owning product, created on request; otherwise the behaviour itself.
    virtual HRESULT GetBehavioralResource(QORIBmBehavior_var& behavior, bool create) = 0;
    /// The instance of this contextual behaviour in its behavioural resource. E_UNEXPECTED when not contextual.
    virtual HRESULT GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var& instance, bool create) = 0;
    /// Appends the loaded instances of this behaviour, on request leaving out those in hidden workspaces.
    virtual HRESULT ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                                  bool onlyVisibleWorkspaces) = 0;
    /// The instance, if any, of a contextual behaviour in this one. E_UNEXPECTED when that one is not contextual.
    virtual HRESULT GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var& behavior,
                                                  QORIBmBehaviorInstance_var& instance) = 0;
    /// Replaces the list's content by the instances whose link is valid; unless `behavior` is empty, only its own.
    virtual HRESULT ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                               const QORIBmBehavior_var& behavior) = 0;
    /// The product object that the behaviour describes: a reference, or the occurrence of a contextual behaviour.
    virtual HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) = 0;
    /// The product that owns the behaviour's representation.
    virtual HRESULT GetAssociatedRep(ZUVBaseUnknown_var& owner) = 0;
    /// The PLM component that stores the behaviour. E_FAIL when there is none.
    virtual HRESULT GetPLMComponent(ZUVIPLMComponent_var& component) = 0;
    /// Whether the owning workspace's init class is "QORPspWorkspace".
    virtual HRESULT IsPspWorkspace(bool& isPspWorkspace) = 0;
    /// Creates a timer.
    virtual HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                                const ZUVString* proposedLateType = nullptr) = 0;
    /// Replaces the list's content by the timers.
    virtual HRESULT ListTimers(ZUVListValZUVBaseUnknown_var& timers) = 0;
    /// Creates an empty external block named "ExternalBlock".
    virtual HRESULT CreateExternalBlock(const ZUVString* proposedLateType, QORIBmExternalBlock_var& block) = 0;
    /// Appends the external blocks.
    virtual HRESULT ListExternalBlocks(ZUVListValZUVBaseUnknown_var& blocks) = 0;
    /// Removes broken child instances and creates missing ones; when the environment variable
    /// "QORBmRecoveryPatternsPath" is set, applies the host's recovery patterns instead.
    virtual HRESULT RunLinkageCheck() = 0;
    /// The workspace that owns the behaviour.
    virtual HRESULT GetEntityWorkspace(QORIBmWorkspace_var& workspace) = 0;
};
