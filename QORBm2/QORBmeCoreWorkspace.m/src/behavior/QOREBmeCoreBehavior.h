/*
 * Joins a behaviour's content, its scope for names, its error check and its place in the product
 * structure in one extension object. The content lives in the feature's attributes and is read
 * through Data() and Attributes() on each call; the one field declared here is a cache of the
 * associated object. Creating, listing and pasting data entities is passed on to the accessor from
 * Data(). CheckErrors and RunLinkageCheck both lead to CheckChildBehaviorLinkage, the first only
 * reporting and the second repairing.
 */
#pragma once

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/procedure/QORBmeProcedureType.h"
#include "data/QORBmeOwnedData.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeScope.h"

ZUV_FORWARD(WUNIPLMRepServices);

/// The root of a resource's model, and the outermost scope of its expressions. What it holds is in
/// QOREBmeCoreBehavior.cpp; how it stands to the product structure is in QOREBmeCoreBehaviorLinkage.cpp.
class QOREBmeCoreBehavior final : public FeatureExtension,
                                  public QORBmeScope,
                                  public QORBmeDataPasting<QOREBmeCoreBehavior, QORIBmeCoreBehavior>,
                                  public virtual QORIBmeCoreBehaviorInterface,
                                  public virtual QORIBmeCoreErrors {
public:
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    HRESULT NotImplemented() override { return E_NOTIMPL; }
    HRESULT GetWorkspaceInitClass(ZUVString& initClass) override;
    HRESULT GetPLMComponent(ZUVIPLMComponent_var& component) override;
    // `append` false puts the new procedure at position 0 of the list instead of at its end. The
    // procedure comes with its main instruction already made.
    HRESULT CreateMainProcedure(const ZUVUnicodeString& name, QORIBmMainProcedure_var& procedure,
                                const ZUVString* proposedLateType, bool append) override;
    HRESULT ListMainProcedures(ZUVListValZUVBaseUnknown_var& procedures) override;
    // Replaces the content of `procedures`, except when `type` has no stored counterpart: then the
    // call fails and the list stays as it was.
    HRESULT ListMainProceduresOfType(QORBmMainProcedureType type, ZUVListValZUVBaseUnknown_var& procedures) override;
    HRESULT GetMainProcedure(QORIBmProcedure_var& procedure) override;
    // Adds to `instructions` without clearing it. Pass null as `className` to take instructions of
    // all types.
    HRESULT ListMainInstructions(ZUVListValZUVBaseUnknown_var& instructions, const char* className) override;
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                     QORIBmExternalIO_var& io, const ZUVString* proposedLateType) override;
    HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                const ZUVString* proposedLateType) override;
    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) override;
    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* proposedLateType) override;
    HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) override;
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* proposedLateType) override;
    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) override;
    HRESULT GetFather(ZUVBaseUnknown_var& container) override;
    // True only for a contextual representation. A behaviour with an ordinary representation
    // answers false, so false does not mean that there is none.
    HRESULT HasAssociatedRep(bool& hasAssociatedRep) override;
    // For a behaviour that is not contextual this is the behaviour itself, and `create` has no
    // effect.
    HRESULT GetBehavioralResource(QORIBmBehavior_var& behavior, bool create) override;
    HRESULT GetBehaviorInstanceInResource(QORIBmBehaviorInstance_var& instance, bool create) override;
    HRESULT ListPointingBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances, bool onlyVisibleWorkspaces) override;
    // Accepts only a contextual `behavior`, and answers E_UNEXPECTED for others. S_OK may come
    // with a null instance, so test the handle.
    HRESULT GetBehaviorInstanceOfBehavior(const QORIBmBehavior_var& behavior,
                                          QORIBmBehaviorInstance_var& instance) override;
    // Replaces the content of `instances`. A null `behavior` lists all children whose link is
    // valid.
    HRESULT ListChildBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances,
                                       const QORIBmBehavior_var& behavior) override;
    // Writes to `object` only when there is something to give, so pass an empty handle and test it
    // afterwards.
    HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) override;
    HRESULT GetAssociatedRep(ZUVBaseUnknown_var& owner) override;
    HRESULT IsPspWorkspace(bool& isPspWorkspace) override;
    HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction, QORIBmGroupIO_var& group,
                          const ZUVString* proposedLateType) override;
    HRESULT ListGroupIOs(ZUVListValZUVBaseUnknown_var& groups) override;
    HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                        const ZUVString* proposedLateType) override;
    HRESULT ListTimers(ZUVListValZUVBaseUnknown_var& timers) override;
    HRESULT CreateExternalBlock(const ZUVString* proposedLateType, QORIBmExternalBlock_var& block) override;
    HRESULT ListExternalBlocks(ZUVListValZUVBaseUnknown_var& blocks) override;
    HRESULT RunLinkageCheck() override;
    HRESULT GetPrincipalMainProcedure(QORIBmeCoreMainProcedure_var& procedure) override;
    HRESULT PasteMainProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) override;
    HRESULT NormalizeMainProcedureType(const ZUVBaseUnknown_var& procedure) override;
    HRESULT PasteTimer(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) override;
    HRESULT PasteGroupIO(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                         const ZUVBaseUnknown_var& reference) override;
    HRESULT ResetIOEditorValues(const ZUVBaseUnknown_var& io) override;
    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) override;
    HRESULT InstantiateInUsingBehaviors() override;
    // `Check` serves the error report and `Repair` the explicit run. S_FALSE is also the answer in
    // a workspace where children are not linked.
    HRESULT CheckChildBehaviorLinkage(LinkageMode mode, Severity mask, Severity* severity,
                                      ZUVUnicodeString* message) override;
    // True only for the status Available; an inactive workspace therefore makes it false even if
    // the resource can be reached.
    bool HasAssociatedResource() override;
    QORBmeLinkStatus GetAssociatedResourceStatus() override;
    // `relation` must be empty on entry, or the call is refused with E_INVALIDARG. S_FALSE means
    // that there is no relation.
    HRESULT GetResourceInstance(ZUVOmbRelation_var& relation) override;
    HRESULT GetDataSet(QORIBmeCoreDataSet_var& dataSet, bool create) override;

    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) override;
    HRESULT ListServices(ZUVListValZUVBaseUnknown_var& services) override;
    // Succeeds without work: the content is read from the attributes on each call, and the cached
    // associated object is renewed by its version stamp.
    HRESULT Refresh() override { return S_OK; }
    HRESULT GetDisplayStatus(ZUVUnicodeString& status) override;

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;
    /// The linkage depends on the behaviours of other resources.
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Global; }
    bool IsChildCheckSkipped() override { return false; }

private:
    // The pasting base takes this class as its template argument and needs access to private
    // members such as Data().
    friend QORBmeDataPasting;

    // Gives the scope the entities declared at this level, which are those of the data set.
    HRESULT ListOwnDataEntities(QORBmeVisibleMap& own) override { return Data().ListDataEntities(own); }

    // Returned by value and made anew for each call, so there is nothing to invalidate when the
    // data set changes.
    QORBmeOwnedData Data() const { return {this, Key::BehaviorDataSet, /*assertsFailedCreation=*/true}; }
    /// The features of the main procedures whose stored type is exactly this one.
    std::vector<ZUVISpecObject_var> MainProceduresOf(QORBmeProcedureType type) const;
    /// Empty when the behaviour is stored in no representation.
    WUNIPLMRepServices_var RepServices() const;

    // Renewed in GetAssociatedObject against the entity's global counter version, and cleared in
    // ChangeComponentState when the behaviour leaves the Alive state.
    QORBmeStampedCache<ZUVBaseUnknown_var> _associatedObject;
};
