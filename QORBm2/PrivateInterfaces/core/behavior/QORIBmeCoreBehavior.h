#pragma once

#include "core/behavior/QORBmeLinkStatus.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/entity/QORBmTypes.h"

enum class QORBmMainProcedureType;
ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmExternalBlock);
ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmGroupIO);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmMainProcedure);
ZUV_FORWARD(QORIBmProcedure);
ZUV_FORWARD(QORIBmTimer);
ZUV_FORWARD(QORIBmeCoreDataSet);
ZUV_FORWARD(QORIBmeCoreInstantiator);
ZUV_FORWARD(QORIBmeCoreMainProcedure);
ZUV_FORWARD(ZUVIPLMComponent);
ZUV_FORWARD(ZUVOmbRelation);

ZUV_DECLARE_INTERFACE(QORIBmeCoreBehavior);

/// The core side of QORIBmBehavior, which documents the operations that the two share.
///
/// The paste operations insert a feature that is already copied; `target` is the front object beside which it goes.
class QORIBmeCoreBehavior : public virtual ZUVBaseUnknown {
public:
    /// What CheckChildBehaviorLinkage may do.
    enum class LinkageMode {
        Link = 0,    ///< Creates the missing instances; does not look at the existing ones.
        Check = 1,   ///< Changes nothing.
        Repair = 2,  ///< Creates the missing instances and removes the broken ones.
    };

    virtual HRESULT NotImplemented() = 0;
    virtual HRESULT GetWorkspaceInitClass(ZUVString& initClass) = 0;
    virtual HRESULT GetPLMComponent(ZUVIPLMComponent_var& component) = 0;
    virtual HRESULT CreateMainProcedure(const ZUVUnicodeString& name, QORIBmMainProcedure_var& procedure,
                                        const ZUVString* proposedLateType, bool append) = 0;
    virtual HRESULT ListMainProcedures(ZUVListValZUVBaseUnknown_var& procedures) = 0;
    virtual HRESULT ListMainProceduresOfType(QORBmMainProcedureType type, ZUVListValZUVBaseUnknown_var& procedures) = 0;
    virtual HRESULT GetMainProcedure(QORIBmProcedure_var& procedure) = 0;
    virtual HRESULT ListMainInstructions(ZUVListValZUVBaseUnknown_var& instructions, const char* className) = 0;
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmExternalIO_var& io, const ZUVString* proposedLateType) = 0;
    virtual HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                        const ZUVString* proposedLateType) = 0;
    virtual HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) = 0;
    virtual HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                              const ZUVString* proposedLateType) = 0;
    virtual HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) = 0;
    virtual HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                QORIBmConst_var& constant, const ZUVString* proposedLateType) = 0;
    virtual HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) = 0;
    virtual HRESULT GetFather(ZUVBaseUnknown_var& container) = 0;
    virtual HRESULT HasAssociatedRep(bool& hasAssociatedRep) = 0;
    virtual HRESULT GetBehavioralResource(QORIBmBehavior_var& behavior, bool create) = 0;
    virtual HRESULT GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var& instance, bool create) = 0;
    virtual HRESULT ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                                  bool onlyVisibleWorkspaces) = 0;
    virtual HRESULT GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var& behavior,
                                                  QORIBmBehaviorInstance_var& instance) = 0;
    virtual HRESULT ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                               const QORIBmBehavior_var& behavior) = 0;
    virtual HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) = 0;
    virtual HRESULT GetAssociatedRep(ZUVBaseUnknown_var& owner) = 0;
    virtual HRESULT IsPspWorkspace(bool& isPspWorkspace) = 0;
    virtual HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction,
                                  QORIBmGroupIO_var& group, const ZUVString* proposedLateType) = 0;
    virtual HRESULT ListGroupIOs(ZUVListValZUVBaseUnknown_var& groups) = 0;
    virtual HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                                const ZUVString* proposedLateType) = 0;
    virtual HRESULT ListTimers(ZUVListValZUVBaseUnknown_var& timers) = 0;
    virtual HRESULT CreateExternalBlock(const ZUVString* proposedLateType, QORIBmExternalBlock_var& block) = 0;
    virtual HRESULT ListExternalBlocks(ZUVListValZUVBaseUnknown_var& blocks) = 0;
    /// CheckChildBehaviorLinkage in repair mode.
    virtual HRESULT RunLinkageCheck() = 0;
    /// The first main procedure of the principal type. E_FAIL when there is none.
    virtual HRESULT GetPrincipalMainProcedure(QORIBmeCoreMainProcedure_var& procedure) = 0;
    virtual HRESULT PasteMainProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                       const ZUVBaseUnknown_var& reference) = 0;
    /// Makes a pasted principal, sub- or scenario procedure an ordinary main procedure.
    virtual HRESULT NormalizeMainProcedureType(const ZUVBaseUnknown_var& procedure) = 0;
    virtual HRESULT PasteVar(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) = 0;
    virtual HRESULT PasteConst(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) = 0;
    virtual HRESULT PasteTimer(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) = 0;
    virtual HRESULT PasteIO(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) = 0;
    virtual HRESULT PasteGroupIO(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                 const ZUVBaseUnknown_var& reference) = 0;
    /// Makes a pasted IO an external one and drops the system values that editors left on it.
    virtual HRESULT ResetIOEditorValues(const ZUVBaseUnknown_var& io) = 0;
    /// S_FALSE when there is no data set and `create` is false.
    virtual HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) = 0;
    /// Instantiates this behaviour in the behaviours of the resources that use its resource.
    virtual HRESULT InstantiateInUsingBehaviors() = 0;
    /// Compares the instances with the child resources. S_OK when something was found, created or removed, else
    /// S_FALSE. `severity` is that of the last finding; the findings are appended to `message`, joined by "\r".
    virtual HRESULT CheckChildBehaviorLinkage(LinkageMode mode, Severity mask, Severity* severity,
                                              ZUVUnicodeString* message) = 0;
    /// Whether GetAssociatedResourceStatus answers Available.
    virtual bool HasAssociatedResource() = 0;
    /// Whether the resource for which the behaviour was made can be reached.
    virtual QORBmeLinkStatus GetAssociatedResourceStatus() = 0;
    /// The relation to a contextual behaviour's resource instance; S_FALSE without one. The handle must be empty.
    virtual HRESULT GetResourceInstance(ZUVOmbRelation_var& relation) = 0;
    /// S_FALSE when there is none and `create` is false.
    virtual HRESULT GetDataSet(QORIBmeCoreDataSet_var& dataSet, bool create) = 0;
};
