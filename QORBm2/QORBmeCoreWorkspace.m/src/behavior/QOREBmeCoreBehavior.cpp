/*
 * Creates, lists and pastes what a behaviour holds: main procedures, local activities and external
 * blocks in lists of its own, and IOs, variables, constants, group IOs and timers in its data set.
 * Creation in the behaviour's own lists runs inside InCreationScope, which collects the objects
 * made, while the data set's entities go through the accessor that Data() returns. The stored
 * procedure type links several methods: MainProceduresOf filters by it, and the lookups of the
 * principal procedure and of the services build on that filter. Core features are turned into
 * front objects before they reach callers of the public lists.
 */
#include "behavior/QOREBmeCoreBehavior.h"

#include "core/procedure/QORIBmeCoreMainProcedure.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "interfaces/data/QORIBmExternalBlock.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORBmeStoredEnumeration.h"
#include "shared/QORExtIBmeCoreNamingServer.h"

namespace {

/// Keeps names unique within each of the behaviour's own lists.
class QOREBmeCoreBehaviorNamingServer final : public QORExtIBmeCoreNamingServer {};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreBehavior, "QORBmeCoreBehavior", BOA(QORIBmeCoreBehavior), TIE(QORIBmeCoreBehaviorInterface),
              TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreScoping));
// A second extension of the same type, because the naming server has its own implementation class;
// that class is empty and takes everything from its base.
ZUV_EXTENSION(QOREBmeCoreBehaviorNamingServer, "QORBmeCoreBehavior", BOA(QORIBmeCoreNamingServer));

// On the way to any state but Alive, the own data entities and the cached associated object are
// let go first, while the base class has not yet handled the change. Otherwise the behaviour would
// go on holding references to other objects after it stopped being alive.
HRESULT QOREBmeCoreBehavior::ChangeComponentState(ComponentState from, ComponentState to) {
    if (to != ComponentState::Alive) {
        DropOwnDataEntities();
        _associatedObject.Clear();
    }
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

// Where the behaviour lives.

HRESULT QOREBmeCoreBehavior::GetWorkspaceInitClass(ZUVString& initClass) {
    const QORIBmeWorkspace_var workspace = WorkspaceOf(this);
    QOR_ASSERT_AS("hBmeWorkspace != NULL_var", workspace != NULL_var);
    return workspace->GetInitClass(initClass);
}

// The flag is written before the result is tested, so it has a defined value on failure too. The
// comparison is exact, and CheckChildBehaviorLinkage relies on it to decide whether children are
// linked at all.
HRESULT QOREBmeCoreBehavior::IsPspWorkspace(bool& isPspWorkspace) {
    ZUVString initClass;
    const HRESULT result = GetWorkspaceInitClass(initClass);
    isPspWorkspace = initClass == "QORPspWorkspace";
    return FAILED(result) ? QORFailedIdFct(Diagnostic::FailedCall) : result;
}

// The service's own result is not used; the component decides, so S_OK guarantees that it is not
// null.
HRESULT QOREBmeCoreBehavior::GetPLMComponent(ZUVIPLMComponent_var& component) {
    component = nullptr;
    ZUVPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
    return component ? S_OK : E_FAIL;
}

// S_OK says only that the container was asked for. The caller has to test `container` itself.
HRESULT QOREBmeCoreBehavior::GetFather(ZUVBaseUnknown_var& container) {
    const ZUVISpecObject_var feature = this;
    QOR_ASSERT_AS("hSpec != NULL_var", feature != NULL_var);
    container = feature->GetFeatContainer();
    return S_OK;
}

HRESULT QOREBmeCoreBehavior::GetDisplayStatus(ZUVUnicodeString& status) {
    status = QORIBmeCoreEntity_var(this)->GetID();
    return S_OK;
}

// Main procedures.

HRESULT QOREBmeCoreBehavior::CreateMainProcedure(const ZUVUnicodeString& name, QORIBmMainProcedure_var& procedure,
                                                 const ZUVString* proposedLateType, bool append) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreProcedure, BmeKey::KEYS.QORBmeMainProcedure,
                                BmeKey::KEYS.MainProcedure};
    // The given name is a preference handed to the creation helper; CreateExternalBlock, which has
    // no name to pass, uses the default name of its kind here.
    const QORBmeCreationOptions options{
        .proposedLateType = proposedLateType, .preferredName = name, .attachDefaultProxy = true};
    // Both steps below add to the same `created`, so the scope knows the procedure and its body as
    // one creation.
    return InCreationScope(procedure, [&](QORBmeCreatedObjects& created) {
        // The last member is the position in the list: 0 when `append` is false, kAppend
        // otherwise.
        QOR_TRY(CreateOwnedEntity({this, Key::BehaviorMainProcedures, append ? kAppend : 0}, kind, options, procedure,
                                  created));
        const QORIBmeCoreProcedure_var core = CoreOf(procedure);
        QOR_ASSERT_AS("hCoreProcedure != NULL_var", core != NULL_var);
        // A new procedure starts as Ordinary, whatever its name or position; making it the
        // principal one is a separate step.
        QOR_TRY(core->SetTypeValue(QORBmeProcedureType::Ordinary));
        QORIBmSequence_var body;
        // ListMainInstructions expects each procedure to have a body, so it is made together with
        // the procedure. The result is kept and returned, which lets a success code other than
        // S_OK reach the caller.
        const HRESULT made = core->CreateMainInstruction(body, created);
        QOR_TRY(made);
        return made;
    });
}

HRESULT QOREBmeCoreBehavior::ListMainProcedures(ZUVListValZUVBaseUnknown_var& procedures) {
    procedures.RemoveAll();
    return ListOwnedEntities(this, Key::BehaviorMainProcedures, procedures);
}

// Reads the type from each feature's attribute and compares it exactly, without grouping related
// types. The order of the stored list is kept: with Ordinary, Principal, Ordinary stored, asking
// for Ordinary gives the first and the third.
std::vector<ZUVISpecObject_var> QOREBmeCoreBehavior::MainProceduresOf(QORBmeProcedureType type) const {
    std::vector<ZUVISpecObject_var> procedures = Attributes().Features(Key::BehaviorMainProcedures);
    std::erase_if(procedures, [type](const ZUVISpecObject_var& procedure) {
        return QORBmeAttributes(procedure).Integer(Key::ProcedureType) != static_cast<int>(type);
    });
    return procedures;
}

HRESULT QOREBmeCoreBehavior::ListMainProceduresOfType(QORBmMainProcedureType type,
                                                      ZUVListValZUVBaseUnknown_var& procedures) {
    QORBmeProcedureType storedType = QORBmeProcedureType::None;
    // A type without a stored counterpart returns here, before the caller's list is emptied.
    RETURN_IF_FAILED(kStoredMainProcedureTypes.ToStored(type, storedType));
    procedures.RemoveAll();
    for (const ZUVISpecObject_var& procedure : MainProceduresOf(storedType))
        RETURN_IF_FAILED(AppendFrontOf(procedure, procedures));
    return S_OK;
}

// The first procedure in list order wins if several are marked Principal. With none, the handle is
// set to null and the answer is E_FAIL, so callers can test either.
HRESULT QOREBmeCoreBehavior::GetPrincipalMainProcedure(QORIBmeCoreMainProcedure_var& procedure) {
    const std::vector<ZUVISpecObject_var> principals = MainProceduresOf(QORBmeProcedureType::Principal);
    procedure = principals.empty() ? nullptr : principals.front();
    return procedure ? S_OK : E_FAIL;
}

HRESULT QOREBmeCoreBehavior::GetMainProcedure(QORIBmProcedure_var& procedure) {
    QORIBmeCoreMainProcedure_var principal;
    // The result can be passed over, because the test on `procedure` below catches a missing
    // principal as well as one that has no front object.
    GetPrincipalMainProcedure(principal);
    procedure = FrontOf(principal);
    return procedure ? S_OK : E_FAIL;
}

// Collects from every main procedure into a local list, filters that list, and only then appends
// it to `instructions`. What the caller already had there is neither cleared nor filtered, and it
// stays unchanged when a procedure fails halfway.
HRESULT QOREBmeCoreBehavior::ListMainInstructions(ZUVListValZUVBaseUnknown_var& instructions, const char* className) {
    ZUVListValZUVBaseUnknown_var procedures;
    RETURN_IF_FAILED(ListMainProcedures(procedures));

    ZUVListValZUVBaseUnknown_var found;
    for (const QORIBmProcedure_var procedure : procedures) {
        QOR_ASSERT_AS("hProc != NULL_var", procedure != NULL_var);
        QORIBmSequence_var body;
        QOR_TRY(procedure->GetMainInstruction(body));
        // Only a damaged file has a procedure without body.
        QOR_EXPECT(body);
        // The same list is passed for each procedure, so this relies on ListInstructions adding to
        // it. The search is recursive and also takes in instructions nested inside others.
        QOR_TRY(body->ListInstructions(found, IID_QORIBmInstruction, /*recursive=*/true));
    }
    // A null class name keeps all instructions. Otherwise IsAKindOf also accepts types derived
    // from the named one.
    if (className)
        found.RemoveIf([&](const ZUVBaseUnknown_var& instruction) { return !instruction->IsAKindOf(className); });
    instructions.AppendAll(found);
    return S_OK;
}

// Adds to `services` without clearing it. A single Service procedure that yields no service fails
// the whole call, and the services found before it are then already in the list.
HRESULT QOREBmeCoreBehavior::ListServices(ZUVListValZUVBaseUnknown_var& services) {
    ZUVListValZUVBaseUnknown_var procedures;
    RETURN_IF_FAILED(ListMainProceduresOfType(QORBmMainProcedureType::Service, procedures));
    for (const QORIBmMainProcedure_var mainProcedure : procedures) {
        QOR_ASSERT_AS("hMainProc != NULL_var", mainProcedure != NULL_var);
        QORIBmService_var service;
        if (FAILED(mainProcedure->GetService(service)) || !service) return QORFailedIdFct(Diagnostic::FailedCall);
        services.Append(service);
    }
    return S_OK;
}

// Local activities and external blocks.

HRESULT QOREBmeCoreBehavior::CreateLocalActivity(const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                                 const ZUVString* proposedLateType) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreLocalActivity, BmeKey::KEYS.QORBmeLocalActivity,
                                BmeKey::KEYS.LocalActivity};
    const QORBmeCreationOptions options{
        .proposedLateType = proposedLateType, .preferredName = name, .attachDefaultProxy = true};
    // Unlike a main procedure, a local activity gets no body and no type here; the entity alone is
    // the whole creation.
    return InCreationScope(activity, [&](QORBmeCreatedObjects& created) {
        QOR_TRY(CreateOwnedEntity({this, Key::BehaviorLocalActivities}, kind, options, activity, created));
        return S_OK;
    });
}

HRESULT QOREBmeCoreBehavior::ListLocalActivities(ZUVListValZUVBaseUnknown_var& activities) {
    activities.RemoveAll();
    return ListOwnedEntities(this, Key::BehaviorLocalActivities, activities);
}

// An external block takes no name from the caller, so the default name of its kind serves as the
// preferred one.
HRESULT QOREBmeCoreBehavior::CreateExternalBlock(const ZUVString* proposedLateType, QORIBmExternalBlock_var& block) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreExternalBlock, BmeKey::KEYS.QORBmeExternalBlock,
                                BmeKey::KEYS.ExternalBlock};
    const QORBmeCreationOptions options{
        .proposedLateType = proposedLateType, .preferredName = kind.defaultName, .attachDefaultProxy = true};
    return InCreationScope(block, [&](QORBmeCreatedObjects& created) {
        QOR_TRY(CreateOwnedEntity({this, Key::BehaviorExternalBlocks}, kind, options, block, created));
        return S_OK;
    });
}

HRESULT QOREBmeCoreBehavior::ListExternalBlocks(ZUVListValZUVBaseUnknown_var& blocks) {
    return ListOwnedEntities(this, Key::BehaviorExternalBlocks, blocks);
}

// The data set.

HRESULT QOREBmeCoreBehavior::GetDataSet(QORIBmeCoreDataSet_var& dataSet, bool create) {
    // The data set hangs under a single key of the behaviour. `create` decides whether a missing
    // one is made, so a caller that passes false must be ready for an empty handle.
    return GetOwnedDataSet(this, Key::BehaviorDataSet, create, dataSet);
}

// The instantiator, which holds the instances of child behaviours, belongs to the data set and is
// therefore reached through Data().
HRESULT QOREBmeCoreBehavior::GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) {
    return Data().GetInstantiator(instantiator, create);
}

HRESULT QOREBmeCoreBehavior::CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                                      QORIBmExternalIO_var& io, const ZUVString* proposedLateType) {
    return Data().CreateExternalIO(name, type, direction, io, proposedLateType);
}

HRESULT QOREBmeCoreBehavior::CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                                       const ZUVString* proposedLateType) {
    return Data().CreateVar(name, type, variable, proposedLateType);
}

HRESULT QOREBmeCoreBehavior::CreateConst(const ZUVUnicodeString& name, QORBmDataType type,
                                         const ZUVUnicodeString& value, QORIBmConst_var& constant,
                                         const ZUVString* proposedLateType) {
    return Data().CreateConst(name, type, value, constant, proposedLateType);
}

HRESULT QOREBmeCoreBehavior::CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction,
                                           QORIBmGroupIO_var& group, const ZUVString* proposedLateType) {
    return Data().CreateGroupIO(name, direction, group, proposedLateType);
}

HRESULT QOREBmeCoreBehavior::CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                                         const ZUVString* proposedLateType) {
    return Data().CreateTimer(name, timer, proposedLateType);
}

HRESULT QOREBmeCoreBehavior::ListVars(ZUVListValZUVBaseUnknown_var& variables) {
    return Data().List(Key::DataSetVars, variables);
}

HRESULT QOREBmeCoreBehavior::ListConsts(ZUVListValZUVBaseUnknown_var& constants) {
    return Data().List(Key::DataSetConsts, constants);
}

HRESULT QOREBmeCoreBehavior::ListGroupIOs(ZUVListValZUVBaseUnknown_var& groups) {
    return Data().List(Key::DataSetGroupIOs, groups);
}

HRESULT QOREBmeCoreBehavior::ListTimers(ZUVListValZUVBaseUnknown_var& timers) {
    return Data().List(Key::DataSetTimers, timers);
}

// Without expansion an array counts as one IO. With expansion it gives way to its items: a single
// IO, an array and another single IO become the first IO, the array's items and the last IO, in
// that order.
HRESULT QOREBmeCoreBehavior::ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) {
    RETURN_IF_FAILED(Data().List(Key::DataSetIOs, ios));
    if (!expandArrays) return S_OK;

    // The exchange empties `ios` and keeps the old content alive for the loop, so the list can be
    // refilled while the old one is read. Appending to the list being walked would visit the new
    // entries as well.
    for (const ZUVBaseUnknown_var& io : std::exchange(ios, {})) {
        const QORIBmeCoreIO_var core = CoreOf(io);
        QOR_EXPECT(core);
        if (core->IsArray()) {
            QOR_TRY(core->VisitGroupItems(ios));
        } else {
            ios.Append(io);
        }
    }
    return S_OK;
}

// Pasting.

HRESULT QOREBmeCoreBehavior::PasteMainProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                                const ZUVBaseUnknown_var& reference) {
    // Main procedures are pasted into the behaviour's own list; timers and group IOs go through
    // PasteInto, because their lists belong to the data set.
    return PasteOwnedEntity(this, Key::BehaviorMainProcedures, pasted, mode, reference);
}

HRESULT QOREBmeCoreBehavior::PasteTimer(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                        const ZUVBaseUnknown_var& reference) {
    return PasteInto(Key::DataSetTimers, pasted, mode, reference);
}

HRESULT QOREBmeCoreBehavior::PasteGroupIO(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                          const ZUVBaseUnknown_var& reference) {
    return PasteInto(Key::DataSetGroupIOs, pasted, mode, reference);
}

// Turns a procedure of one of three special types into an ordinary one and leaves other types as
// they are. Without this, a copied principal procedure would be a second Principal in its list,
// where GetPrincipalMainProcedure looks no further than the first.
HRESULT QOREBmeCoreBehavior::NormalizeMainProcedureType(const ZUVBaseUnknown_var& procedure) {
    using enum QORBmeProcedureType;
    const QORIBmeCoreProcedure_var core = procedure;
    QOR_EXPECT(core);
    QORBmeProcedureType type = None;
    QOR_TRY(core->GetProcedureType(type));
    if (type == Principal || type == SubProcedure || type == ScenarioProcedure)
        QOR_TRY(core->SetProcedureType(Ordinary));
    return S_OK;
}

// Hands the IO over to the shared adoption code, marked as an IO of a behaviour rather than of
// another kind of owner.
HRESULT QOREBmeCoreBehavior::ResetIOEditorValues(const ZUVBaseUnknown_var& io) {
    return QORBmeOwnedData::AdoptIO(io, QORIBmeCoreIO::IOType::Behavior);
}
