/*
 * Implements a procedure on top of its stored feature, whose attributes hold its role, its body
 * and all that it owns. Entities are created through shared helpers, which record them in the
 * `created` of one scope, so that a creation of several steps counts as one. The stored role
 * steers the rest: changing it may remove a service, and the rules of visibility and spawning read
 * it back. Questions about what can be reached go to `QORBmeProcedureVisibility`, and the error
 * check goes to the cycle check, which keeps its answers on this object through the base class
 * `QORBmeProcedureCalls`.
 */
#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreGateSynchroContext.h"
#include "core/procedure/QORIBmeCoreMainProcedure.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORBmDataEntityFilter.h"
#include "interfaces/instruction/QORIBmGate.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/procedure/QORIBmService.h"
#include "interfaces/support/QORBmActivation.h"
#include "procedure/QORBmeCoreProcedureCycles.h"
#include "procedure/QORBmeProcedureCreation.h"
#include "procedure/QORBmeProcedureVisibility.h"
#include "procedure/QORExtIBmeCoreActivity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeScope.h"
#include "shared/QORBmeStoredEnumeration.h"

namespace {

/// Adds the procedure that holds a calling instruction.
HRESULT InsertCallingProcedure(const QORIBmInstruction_var& call, bool skipCommented, QORBmObjectSet& callers) {
    // `commented` receives the outermost commented instruction around the call. When there is one,
    // the call is inactive, so no caller is added and S_FALSE says so.
    if (skipCommented) {
        ZUVBaseUnknown_var commented;
        QOR_TRY(call->GetOutermostCommentedInstruction(commented));
        if (commented) return S_FALSE;
    }
    QORIBmProcedure_var caller;
    QOR_TRY(call->GetProcedure(caller));
    callers.Insert(caller);
    return S_OK;
}

}  // namespace

/// A named body of instructions with what it owns. The stored type tells its role: a main procedure of a behaviour or a
/// library, a sub-procedure, or the main procedure of a scenario.
class QOREBmeCoreProcedure final : public FeatureExtension,
                                   public QORBmeNamingByOwner,
                                   public QORBmeScope,
                                   public QORBmeProcedureCalls,
                                   public virtual QORIBmeCoreProcedure,
                                   public virtual QORIBmeCoreGateSynchroContext,
                                   public virtual QORIBmeCoreMainProcedure,
                                   public virtual QORIBmeCoreScenarioProcedure,
                                   public virtual QORIBmeCoreErrors {
public:
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        // What is kept of the own data entities goes before the base class changes the state, so
        // nothing gathered in the old state outlasts it.
        DropOwnDataEntities();
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

    // What the procedure owns.

    HRESULT CreateSubProcedure(const ZUVUnicodeString& name, QORIBmProcedure_var& procedure, const ZUVString* lateType,
                               bool append) override {
        const QORBmePlace place{this, Key::ProcedureSubProcedures, append ? kAppend : 0};
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreProcedure, BmeKey::KEYS.QORBmeSubProcedure,
                                    BmeKey::KEYS.SubProcedure};
        const QORBmeCreationOptions options{
            .proposedLateType = lateType, .preferredName = name, .attachDefaultProxy = true};
        // `CreateProcedure` makes the entity, stores its role and then creates its body, and stops
        // at the first failure. The entity and its body are handed the same `created`, so the
        // scope treats them as one creation.
        return InCreationScope(procedure, [&](QORBmeCreatedObjects& created) {
            return CreateProcedure(place, kind, QORBmeProcedureType::SubProcedure, options, procedure, created);
        });
    }

    HRESULT ListSubProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        return List(Key::ProcedureSubProcedures, procedures);
    }

    HRESULT PasteSubProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                              const ZUVBaseUnknown_var& reference) override {
        return PasteOwnedEntity(this, Key::ProcedureSubProcedures, pasted, mode, reference);
    }

    HRESULT PasteProcedureAsSubProcedure(const ZUVBaseUnknown_var& procedure) override {
        const QORIBmeCoreProcedure_var pasted = procedure;
        QOR_EXPECT(pasted);
        QORBmeProcedureType type{};
        QOR_TRY(pasted->GetProcedureType(type));
        // A procedure that is a sub-procedure already is accepted as it stands. Any other changes
        // its role only; it is not moved here. The change goes through `SetProcedureType`, so a
        // pasted service procedure gives up its service feature.
        if (Includes(type, QORBmeProcedureType::SubProcedure)) return S_OK;
        QOR_TRY(pasted->SetProcedureType(QORBmeProcedureType::SubProcedure));
        return S_OK;
    }

    HRESULT CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                const ZUVString* lateType) override {
        return CreateOwnedLocalActivity({this, Key::ProcedureLocalActivities}, name, activity, lateType);
    }

    HRESULT ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) override {
        return List(Key::ProcedureLocalActivities, activities);
    }

    HRESULT PasteLocalActivity(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) override {
        return PasteOwnedEntity(this, Key::ProcedureLocalActivities, pasted, mode, reference);
    }

    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* lateType) override {
        return Data().CreateVar(name, type, variable, lateType);
    }

    HRESULT ListVars(ZUVListValZUVBaseUnknown_var& variables) override {
        return Data().List(Key::DataSetVars, variables);
    }

    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* lateType) override {
        return Data().CreateConst(name, type, value, constant, lateType);
    }

    HRESULT ListConsts(ZUVListValZUVBaseUnknown_var& constants) override {
        return Data().List(Key::DataSetConsts, constants);
    }

    HRESULT CreateGate(QORIBmGate_var& gate, const ZUVUnicodeString* name, QORBmeCreatedObjects& created) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreGate, BmeKey::KEYS.QORBmeGate, BmeKey::KEYS.Gate};
        // A null name becomes an empty preferred name. The gate is recorded in the `created` of
        // the caller, so it shares the fate of the larger creation that it belongs to.
        return CreateOwnedEntity({this, Key::ProcedureGates}, kind, {.preferredName = name ? *name : ""}, gate,
                                 created);
    }

    HRESULT CreateGateWithRollback(QORIBmGate_var& gate, const ZUVUnicodeString* name) override {
        // For a caller that has no creation under way: it opens a scope and runs the same
        // `CreateGate` inside it.
        return InCreationScope(gate, [&](QORBmeCreatedObjects& created) { return CreateGate(gate, name, created); });
    }

    HRESULT ListGates(ZUVListValZUVBaseUnknown_var& gates) override { return List(Key::ProcedureGates, gates); }

    HRESULT CreateMainInstruction(QORIBmSequence_var& sequence, QORBmeCreatedObjects& created) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreSequence, BmeKey::KEYS.QORBmeTopSequence,
                                    BmeKey::KEYS.TopSequence};
        // `CompleteNewProcedure` calls this as the last step of a new procedure, and passes on the
        // `created` that it was given.
        return CreateOwnedEntity({this, Key::ProcedureMainInstruction}, kind, {}, sequence, created);
    }

    HRESULT GetMainInstruction(QORIBmSequence_var& sequence) override {
        // Hands out the front object of the body, for users of the public interfaces;
        // `GetMainSequence` reads the same attribute but hands out the core feature.
        return HandOut(sequence, FrontOf(Attributes().Feature(Key::ProcedureMainInstruction)));
    }

    HRESULT GetMainSequence(QORIBmeCoreSequence_var& sequence) override {
        // The feature itself, without the step to its front object, because the walks through
        // bodies work on core sequences. The cycle check takes an empty result for a failure.
        return HandOut(sequence, Attributes().Feature(Key::ProcedureMainInstruction));
    }

    // Its place.

    HRESULT MoveInOwningList(QORBmMoveDirection direction) override { return Entity()->Move(direction); }

    // The position is more than a matter of display: without full visibility, a procedure can call
    // only the siblings listed before it, so a move changes what `ListCallable` gives for it and
    // for its siblings.
    HRESULT MoveRelative3(const ZUVBaseUnknown_var& sibling) override {
        return Entity()->MoveRelativeTo(QORBmBackward, sibling);
    }

    HRESULT MoveRelative2(const ZUVBaseUnknown_var& sibling) override {
        return Entity()->MoveRelativeTo(QORBmForward, sibling);
    }

    HRESULT GetParentProcedure(QORIBmProcedure_var& parent) override {
        parent = FrontOf(Owner());
        // An owner that is no procedure, such as a behaviour, leaves `parent` empty, and the
        // result tells the caller so.
        return OkIf(parent != nullptr);
    }

    HRESULT GetScenario(QORIBmScenario_var& scenario) override { return HandOut(scenario, FrontOf(Owner())); }

    HRESULT GetModelDisplayPath(ZUVUnicodeString&) override { return E_NOTIMPL; }

    // Its role.

    HRESULT GetProcedureType(QORBmeProcedureType& type) override {
        type = Type();
        return S_OK;
    }

    HRESULT GetMainProcedureType(QORBmMainProcedureType& type) override {
        // A sub-procedure or a scenario procedure has no public role.
        return FAILED(kStoredMainProcedureTypes.ToPublic(Type(), type)) ? E_INVALIDARG : S_OK;
    }

    // Stores the role and nothing more. It suits a new procedure; taking the role of a service
    // away by this call alone would leave the service feature behind, which is why
    // `SetProcedureType` exists.
    HRESULT SetTypeValue(QORBmeProcedureType type) override {
        QOR_REPORT(Attributes().SetInteger(Key::ProcedureType, static_cast<int>(type)));
        return S_OK;
    }

    HRESULT SetProcedureType(QORBmeProcedureType type) override {
        // Through its life cycle, so that the service's instances and proxies go with it.
        if (Type() == QORBmeProcedureType::Service && type != QORBmeProcedureType::Service) {
            RemoveObject(Attributes().Feature(Key::ProcedureService));
        }
        // The new role is stored last, because the test above reads the old one. Stored first, it
        // would hide that the procedure was a service, and the service feature would stay.
        QOR_REPORT(SetTypeValue(type));
        return S_OK;
    }

    // `SetType4` also uses this, to turn the former principal procedure back into an ordinary one.
    HRESULT SetType1() override { return SetProcedureType(QORBmeProcedureType::Ordinary); }
    HRESULT SetType8() override { return SetProcedureType(QORBmeProcedureType::Type8); }

    HRESULT SetType4() override {
        // Only a procedure directly below a behaviour can become the principal one; below a
        // library or another procedure the request is refused before anything changes.
        const QORIBmeCoreBehavior_var behavior = Owner();
        if (!behavior) return E_ACCESSDENIED;
        QORIBmeCoreMainProcedure_var previous;
        // The former principal steps down first, so that the behaviour does not hold two. When
        // this procedure is the principal already, it becomes ordinary for a moment and principal
        // again below. Only S_OK counts as having found one; any other code leaves nothing to step
        // down.
        if (behavior->GetPrincipalMainProcedure(previous) == S_OK) QOR_REPORT(previous->SetType1());
        QOR_REPORT(SetProcedureType(QORBmeProcedureType::Principal));
        return S_OK;
    }

    HRESULT CreateService(const ZUVUnicodeString& name, QORBmServiceType, QORIBmService_var& service) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreService, BmeKey::KEYS.QORBmeService,
                                    BmeKey::KEYS.Service};
        const QORBmeCreationOptions options{.preferredName = name, .attachDefaultProxy = true};
        return InCreationScope(service, [&](QORBmeCreatedObjects& created) {
            // A procedure has one service at most, so a second request fails before anything is
            // created.
            if (Type() == QORBmeProcedureType::Service) return E_FAIL;
            RETURN_IF_FAILED(CreateOwnedEntity({this, Key::ProcedureService}, kind, options, service, created));
            const QORIBmeCoreService_var core = CoreOf(service);
            QOR_EXPECT(core);
            QOR_TRY(core->ListServiceInstances());
            // The role changes last, when the service feature is in place. A step that fails
            // earlier returns before this line, so the procedure keeps its old role.
            return SetProcedureType(QORBmeProcedureType::Service);
        });
    }

    HRESULT CreateDefaultService(QORBmServiceType type, QORIBmService_var& service) override {
        // The service is offered the procedure's own name as its preferred name.
        return CreateService(GetName(), type, service);
    }

    HRESULT GetService(QORIBmService_var& service) override {
        const ZUVISpecObject_var feature = Attributes().Feature(Key::ProcedureService);
        service = FrontOf(feature);
        // Two failures are kept apart: E_INVALIDARG when the procedure has no service at all, and
        // the diagnostic below when the service feature is there but shows no front object.
        // `service` is empty in both.
        if (!feature) return E_INVALIDARG;
        return service ? S_OK : QORFailedIdFct(Diagnostic::MissingObject);
    }

    HRESULT SetSpawnable(bool spawnable) override {
        // Only switching on depends on the place. Switching off is accepted anywhere, so a
        // procedure that no longer stands at the top level can still be cleared.
        if (spawnable && !CanBeSpawnable()) return E_ACCESSDENIED;
        QOR_TRY(Attributes().SetInteger(Key::ProcedureSpawnable, spawnable ? 1 : 0));
        return S_OK;
    }

    // Exactly 1 counts as set, the value that `SetSpawnable` writes. The place of the procedure is
    // not looked at again here.
    bool IsSpawnable() override { return Attributes().Integer(Key::ProcedureSpawnable) == 1; }
    bool CanBeSpawnable() override { return QORBmeProcedureVisibility::CanBeSpawnable(this); }

    // What can be reached from it.

    HRESULT ListVisibleSubProcedures(ZUVListValZUVBaseUnknown_var& procedures, const IID& iid, bool climb,
                                     bool own) override {
        // Gives the procedures in the order of the climb, nearest level first;
        // `ListVisibleProcedures` offers the sorted form.
        return QORBmeProcedureVisibility::ListCallable(this, iid, climb, own, procedures);
    }

    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return AppendCallable(IID_QORIBmProcedure, sort, procedures);
    }

    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return QORBmeProcedureVisibility::ListSpawnable(this, sort, procedures);
    }

    HRESULT ListVisibleDataEntities(ZUVListValZUVBaseUnknown_var& entities, const IID& iid) override {
        RETURN_IF_FAILED(AppendCallable(iid, /*sort=*/true, entities));
        const QORBmDataEntityFilter filter(iid);
        ZUVListValZUVBaseUnknown_var data;
        QOR_TRY(ListFilteredDataEntities(data, &filter));
        // The two groups are sorted apart and not merged. With the callable entities Paint and
        // Clean and the data Speed and Count, the caller gets Clean, Paint, Count, Speed.
        QORBmeProcedureVisibility::AppendEntities(data, /*sort=*/true, entities);
        return S_OK;
    }

    // Its calls.

    HRESULT VisitEntities(QORBmObjectSet& callers, bool skipCommented, QORBmCallKinds kinds) override {
        // The callback returns true for every call and does not look at the result of the
        // insertion, so a call that is commented out, or whose procedure cannot be told, does not
        // end the visit.
        QORBmeEntityCallback collect([&](const QORIBmInstruction_var& call) {
            if (call) InsertCallingProcedure(call, skipCommented, callers);
            return true;
        });
        // This class does not implement the visit itself, so it is reached through the activity
        // interface of the same object. `kinds` is passed on to choose the sorts of calls to
        // visit.
        QOR_TRY(QORIBmeCoreActivity_var(this)->VisitReferencingEntities(collect, kinds));
        return S_OK;
    }

    // The other direction from `VisitEntities`: that one gathers the procedures that call this
    // one, this one gathers those that its own body calls.
    HRESULT VisitInstructions(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) override {
        QORIBmeCoreSequence_var body;
        QOR_TRY(GetMainSequence(body));
        return body->CollectCalledProcedures(called, skipCommented, kinds);
    }

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        // While a procedure sees only those before it, no cycle can be built.
        if (!Includes(mask, Severity::Error) || !QORBmeActivation6::IsFullVisibilityOnRunnableProcedures()) {
            // S_FALSE tells that there is nothing to report, as the cycle check does when it finds
            // no way back; S_OK tells that an error was found. With siblings 1, 2 and 3 under the
            // narrow rule, 3 may call 2 and 2 may call 1, but nothing leads back to 3.
            return S_FALSE;
        }
        return CheckProcedureCycles(*this, severity, message);
    }

    bool IsChildCheckSkipped() override { return false; }

private:
    HRESULT ListOwnDataEntities(QORBmeVisibleMap& own) override { return Data().ListDataEntities(own); }

    HRESULT List(ZUVSpecAttrKeyDescriptor& key, ZUVListValZUVBaseUnknown_var& entities) const {
        // The caller's list is emptied first, unlike the lists of visible procedures, which grow
        // behind what they hold already.
        entities.RemoveAll();
        return ListOwnedEntities(this, key, entities);
    }

    HRESULT AppendCallable(const IID& iid, bool sort, ZUVListValZUVBaseUnknown_var& list) {
        // The local list keeps the caller's earlier entries out of the sort, and leaves them
        // untouched when the listing fails.
        ZUVListValZUVBaseUnknown_var callable;
        QOR_TRY(ListVisibleSubProcedures(callable, iid, /*climb=*/true, /*own=*/true));
        QORBmeProcedureVisibility::AppendEntities(callable, sort, list);
        return S_OK;
    }

    QORBmeProcedureType Type() const {
        // The role is stored as the plain number of the enumerator, written by `SetTypeValue`.
        // Renumbering the enumeration would give stored procedures another role.
        return static_cast<QORBmeProcedureType>(Attributes().Integer(Key::ProcedureType));
    }
    // Made anew for each call from this object and its key, so no state is held here between
    // calls.
    QORBmeOwnedData Data() const { return {this, Key::ProcedureDataSet}; }
    QORIBmeCoreEntity_var Entity() const { return this; }
    // Gives the feature that holds this one. Callers that need a public interface take `FrontOf`
    // of it, while `SetType4` asks it for a core interface directly.
    ZUVBaseUnknown* Owner() const { return QORBmeCoreOsmServices::GetParent(this); }
};

// The cycle check casts a `QORIBmeCoreProcedure` pointer to `QORBmeProcedureCalls`. This works
// only while that pointer leads to the implementation object itself, so this interface must keep
// its direct binding and the class must keep that base.
ZUV_EXTENSION(QOREBmeCoreProcedure, "QORBmeCoreProcedure", BOA(QORIBmeCoreProcedure),
              TIE(QORIBmeCoreGateSynchroContext), TIE(QORIBmeCoreMainProcedure), TIE(QORIBmeCoreScenarioProcedure),
              TIE(QORIBmeCoreNaming), TIE(QORIBmeCoreScoping), TIE(QORIBmeCoreErrors));

/// Keeps the names of a procedure's sub-procedures apart, and those of its local activities.
class QOREBmeCoreProcedureNamingServer final : public QORExtIBmeCoreNamingServer {};

// Registered under the same name as the class above, so both extend the same feature, each for
// interfaces of its own.
ZUV_EXTENSION(QOREBmeCoreProcedureNamingServer, "QORBmeCoreProcedure", BOA(QORIBmeCoreNamingServer));
