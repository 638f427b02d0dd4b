/*
 * Keeps an ordered list of instructions as features under one attribute key, creates instructions
 * of many kinds in it, and walks it for visitors. Most creation methods pass a kind, a position
 * and a set-up lambda to the private Create, which opens a creation scope, inserts the entity
 * through CreateInstructionAt and then lets the lambda complete it. Walks go through PlanEntries,
 * which turns the stored entries and the visitor's mode flags into a plan that is run afterwards.
 * The visited set handed along a walk stops a sequence from being planned twice. The collector of
 * called procedures is one such visitor, configured by its mode flags to report direct calls only.
 */
#include "core/instruction/QORIBmeCoreActivityRun.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCoreCondition.h"
#include "core/instruction/QORIBmeCoreFor.h"
#include "core/instruction/QORIBmeCoreGoto.h"
#include "core/instruction/QORIBmeCoreInstruction.h"
#include "core/instruction/QORIBmeCoreLoop.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmInstantiator.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/instruction/QORIBmInstructionKinds.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORBmeStoredEnumeration.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeInstructionWalks.h"

namespace {

using WalkMode = QORBmeCoreInstructionVisitor::Mode;

// All sequences share one core type and differ only in late type and name. The then-branch of a
// condition, for example, is a QORBmeCoreSequence with late type QORBmeThenSequence and name
// ThenSequence.
QORBmeEntityKind SequenceKind(const ZUVUnicodeString& lateType, const ZUVUnicodeString& name) {
    return {BmeCoreKey::KEYS.QORBmeCoreSequence, lateType, name};
}

// The test is made on the front object, not on the core object that is passed in. A core object
// without a front counts as not being a top sequence.
bool IsTopSequence(const ZUVBaseUnknown_var& core) {
    const ZUVBaseUnknown* const front = FrontOf(core);
    return front && front->IsAKindOf(BmeKey::KEYS.QORBmeTopSequence);
}

/// Collects what instructions call directly: the walk shows it the main sequence of each procedure that a run reaches.
class QORBmeCoreCollectCalledProcedures final : public QORBmeCoreInstructionVisitor {
public:
    // The kinds are used twice: the base class gets them as mode flags that decide which runs the
    // walk enters, and Visit uses them to decide what goes into the set.
    QORBmeCoreCollectCalledProcedures(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds)
        : QORBmeCoreInstructionVisitor(ModeFor(skipCommented, kinds)), _called(called), _kinds(kinds) {}

    // A service call names its callee itself, so the service is read from the instruction. A run
    // is recognised only by what it leads to: the walk enters it and shows the top sequence of the
    // procedure behind it, and that procedure is inserted.
    void Visit(QORIBmeCoreInstruction& instruction) override {
        const QORIBmeCoreServiceCall_var call = &instruction;
        if (call && Includes(_kinds, QORBmCallKinds::ServiceCalls)) {
            QORIBmService_var service;
            call->GetServiceReference(service);
            // A call that has no service yet adds nothing.
            if (service) _called.Insert(service);
        } else if (Includes(_kinds, kRuns) && IsTopSequence(&instruction)) {
            QORIBmProcedure_var procedure;
            // Visit has no result to return, so a failure here leaves out this one procedure and
            // does not end the walk.
            if (FAILED(instruction.GetProcedure(procedure))) return ZUV_SOFT_ASSERTION();
            _called.Insert(procedure);
        }
    }

private:
    // These kinds are found by entering a run. Service calls are not among them, since they are
    // read without entering anything.
    static constexpr QORBmCallKinds kRuns =
        QORBmCallKinds::ActivityRuns | QORBmCallKinds::ParallelRuns | QORBmCallKinds::IndirectRuns;

    // The first four flags are fixed. StopAtTopSequences is what limits the result to direct
    // calls: a called procedure's top sequence is shown, but its entries are not planned. With
    // skipCommented and the kinds ServiceCalls and ActivityRuns, the mode is the fixed four plus
    // SkipCommented and EnterActivityRuns, so parallel and indirect runs are not entered.
    static Mode ModeFor(bool skipCommented, QORBmCallKinds kinds) {
        const auto when = [](bool wanted, Mode bit) { return wanted ? bit : Mode::None; };
        return Mode::VisitSequences | Mode::VisitEntries | Mode::StopAtTopSequences | Mode::Recurse |
               when(skipCommented, Mode::SkipCommented) |
               when(Includes(kinds, QORBmCallKinds::ActivityRuns), Mode::EnterActivityRuns) |
               when(Includes(kinds, QORBmCallKinds::ParallelRuns), Mode::EnterParallelRuns) |
               when(Includes(kinds, QORBmCallKinds::IndirectRuns), Mode::EnterReferencedProcedures);
    }

    // Belongs to the caller and must outlive the collector. Nothing is cleared, so results add to
    // what the set already holds.
    QORBmObjectSet& _called;
    QORBmCallKinds _kinds;
};

/// An ordered list of instructions, and the factory of every kind.
class QOREBmeCoreSequence final : public InstructionErrors,
                                  public NavigableInstruction,
                                  public WalkableInstruction,
                                  public virtual QORIBmeCoreSequence {
public:
    bool IsChildCheckSkipped() override { return false; }

    // Listings and walks

    HRESULT ListEntries(std::vector<ZUVBaseUnknown_var>& entries) override {
        // Appends in stored order and leaves what the caller already has in the list. The handles
        // can be moved because this vector is a local one.
        std::vector<ZUVISpecObject_var> instructions = Attributes().Features(Key::SequenceInstructions);
        entries.insert(entries.end(), std::make_move_iterator(instructions.begin()),
                       std::make_move_iterator(instructions.end()));
        return S_OK;
    }

    HRESULT ListInstructions(ZUVListValZUVBaseUnknown_var& instructions, const IID& iid, bool recursive) override {
        return GetSubInstructions(instructions, iid, recursive);
    }

    HRESULT ListVisibleProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return AskProcedure(&QORIBmProcedure::ListVisibleProcedures, procedures, sort);
    }

    HRESULT ListSpawnableProcedures(ZUVListValZUVBaseUnknown_var& procedures, bool sort) override {
        return AskProcedure(&QORIBmProcedure::ListSpawnableProcedures, procedures, sort);
    }

    // Plans the sequence itself first and its entries after it, so a visitor that wants sequences
    // is given the container before its content. S_FALSE means that the sequence was met before
    // and nothing was planned.
    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited, WalkPlan& plan) override {
        // The insertion comes before any planning, so a walk that leads back here, as when a
        // procedure runs itself, ends instead of going round again.
        if (!visited.Insert(this)) return S_FALSE;
        if (visitor.Has(WalkMode::VisitSequences)) plan.Visit(this);
        // Must stay below the line that plans the sequence: a top sequence is still shown, and
        // only its entries are left out.
        if (visitor.Has(WalkMode::StopAtTopSequences) && IsTopSequence(this)) return S_OK;
        return PlanEntries(visitor, plan);
    }

    // With skipSelf the entries are planned directly, which bypasses PlanWalk: the sequence is not
    // shown, the stop at top sequences does not apply to it, and this path does not put it into
    // the visited set. A run that leads back to it can therefore still show it.
    HRESULT VisitInstructions(QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet& visited, bool skipSelf) override {
        if (!skipSelf) return Accept(visitor, visited);
        WalkPlan plan;
        RETURN_IF_FAILED(PlanEntries(visitor, plan));
        // All entries are planned before the plan is run, so the list of features is no longer
        // being iterated when the visitor gets to work. Running uses the plan up.
        return std::move(plan).Run(visitor, visited);
    }

    // The set lives for this call only, so a second call shows the same sequences again. A walk
    // that is part of a larger one has to pass on its own set instead.
    HRESULT AcceptWithFreshVisitedSet(QORBmeCoreInstructionVisitor& visitor) override {
        QORBmObjectSet visited;
        return Accept(visitor, visited);
    }

    // Called on the main sequence of a procedure, this must skip the sequence itself. Otherwise
    // StopAtTopSequences would end the walk at its start and the procedure would be reported as
    // calling itself. A procedure that really runs itself is still found, because its top sequence
    // is not marked as visited beforehand.
    HRESULT CollectCalledProcedures(QORBmObjectSet& called, bool skipCommented, QORBmCallKinds kinds) override {
        QORBmeCoreCollectCalledProcedures collector(called, skipCommented, kinds);
        QORBmObjectSet visited;
        QOR_TRY(VisitInstructions(collector, visited, /*skipSelf=*/true));
        return S_OK;
    }

    HRESULT PasteInstruction(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                             const ZUVBaseUnknown_var& reference) override {
        // Pasted instructions go under the same key that creation fills and the walks read, so
        // they are listed like created ones.
        return PasteOwnedEntity(this, Key::SequenceInstructions, pasted, mode, reference);
    }

    // Runs and calls

    HRESULT CreateActivityRunDefault(QORIBmActivityRun_var& run, int position, const ZUVString* lateType) override {
        return CreateActivityRun(nullptr, run, position, lateType);
    }

    // The late type is settled before creation, because it is an argument of it. The caller's type
    // wins over the default of the activity: with a default of A and a lateType of B, the run is
    // created as B. The activity itself is set afterwards, on the finished core object.
    HRESULT CreateActivityRun(const QORIBmActivity_var& activity, QORIBmActivityRun_var& run, int position,
                              const ZUVString* lateType) override {
        // Cleared here because the activity is asked for its type before Create is reached; a
        // failure there must not leave an old run in the caller's handle.
        run = nullptr;
        ZUVString runType;
        if (activity) QOR_REPORT(activity->GetDefaultRunLateType(runType));
        if (lateType) runType = *lateType;
        // An empty type is passed on as null, which means that no type is proposed. That also
        // holds when the caller's own lateType points to an empty string, even if the activity has
        // a default.
        return Create(QOR_ENTITY_KIND(ActivityRun), run, position, runType.empty() ? nullptr : &runType,
                      [&](const QORIBmeCoreActivityRun_var& core, auto&) {
                          // Without an activity the run stays unassigned, which is what
                          // CreateActivityRunDefault asks for.
                          if (activity) QOR_REPORT(core->SetActivity(activity));
                          return S_OK;
                      });
    }

    // Opens no creation scope of its own, unlike the overloads that go through Create. What is
    // created is recorded in the caller's collection, so the caller's scope has to cover it, and
    // the handle is cleared here by hand.
    HRESULT CreateLocalActivityRun(QORBmeCreatedObjects& created, QORIBmLocalActivityRun_var& run, int position,
                                   const ZUVString* lateType) override {
        run = nullptr;
        return CreateInstructionAt(QOR_ENTITY_KIND(LocalActivityRun), run, position, lateType, created);
    }

    HRESULT CreateLocalActivityRunWithProxy(const ZUVUnicodeString& proxyType, const ZUVUnicodeString& clientId,
                                            const ZUVUnicodeString& catalog, QORIBmLocalActivityRun_var& run,
                                            int position, const ZUVString* lateType) override {
        return Create(
            QOR_ENTITY_KIND(LocalActivityRun), run, position, lateType, [&](auto, QORBmeCreatedObjects& created) {
                // An empty proxy type asks for a plain run, and the other two proxy arguments are
                // then ignored.
                if (proxyType.empty()) return S_OK;
                QORIBmProxy_var proxy;
                const HRESULT attached = QORIBmEntity_var(run)->FindOrAttachProxy(proxyType, clientId, catalog, proxy);
                // Recorded before the result is returned, so that a proxy handed out by a failed
                // call is also known to the creation scope.
                created.Add(proxy);
                return attached;
            });
    }

    HRESULT CreateLocalActivityRunWithTarget(const QORIBmActivityProxy_var& localActivity,
                                             QORIBmLocalActivityRun_var& run, int position,
                                             const ZUVString* lateType) override {
        // The target is set on the front object. The lambda may use run because
        // CreateInstructionAt has filled it by the time that the set-up is called.
        return Create(QOR_ENTITY_KIND(LocalActivityRun), run, position, lateType,
                      [&](auto, auto&) { return run->SetLocalActivity(localActivity); });
    }

    HRESULT CreateParallelRun(QORIBmParallelRun_var& run, int position, const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(ParallelRun), run, position, lateType);
    }

    HRESULT CreateServiceCallDefault(QORIBmServiceCall_var& call, int position) override {
        return CreateServiceCall(nullptr, call, position);
    }

    HRESULT CreateServiceCall(const QORIBmService_var& service, QORIBmServiceCall_var& call, int position) override {
        return Create(QOR_ENTITY_KIND(ServiceCall), call, position, nullptr,
                      [&](const QORIBmeCoreServiceCall_var& core, auto&) {
                          // A null service is accepted and leaves the call without a reference;
                          // CreateServiceCallDefault relies on this.
                          return service ? core->SetServiceReference(service) : S_OK;
                      });
    }

    // Compares the instantiator above this sequence with the one above the service. Say resource R
    // instantiates behaviours A and B. A sequence in R may call a service of B, since both lookups
    // give R. A sequence in A may call it too: its caller is A, and the resource that uses A is R,
    // which is also the instantiator of B. Each early S_OK with callable still false is an answer,
    // not an error.
    HRESULT IsServiceCallable(const QORIBmService_var& service, bool& callable) override {
        callable = false;
        QOR_EXPECT(service);
        QORIBmInstantiator_var caller;
        QOR_TRY(QueryFrontOfParents(*QORIBmeCoreEntity_var(this), caller));
        // A sequence with no instantiator among its parents can call no service.
        if (!caller) return S_OK;

        QORIBmBehaviorInterface_var offeredBy;
        QOR_TRY(service->GetBehaviorInterface(offeredBy));
        const QORIBmBehaviorInstance_var instance = offeredBy;
        // Only services offered through a behaviour instance qualify; the handle is null for an
        // interface of another sort.
        if (!instance) return S_OK;

        const QORIBmeEntity_var serviceEntity = service;
        QOR_EXPECT(serviceEntity);
        QORIBmInstantiator_var instantiator;
        QOR_TRY(QueryFrontOfParents(*serviceEntity, instantiator));
        if (!instantiator) return S_OK;
        // The direct case: the caller itself instantiates the behaviour that offers the service.
        callable = instantiator == caller;
        if (callable) return S_OK;

        // A behaviour may also call its siblings, which the resource that uses it instantiates; but not itself.
        QORIBmBehavior_var callee;
        QOR_TRY(instance->GetBehavior(callee));
        const QORIBmBehavior_var callingBehavior = caller;
        // The sibling rule needs a caller that is a behaviour, and it excludes a callee that is
        // the same behaviour as the caller.
        if (!callingBehavior || callee == caller) return S_OK;
        QORIBmBehavior_var user;
        // A question must not change the model, hence no creation. If no resource is found, user
        // stays null and cannot equal the instantiator, which was checked above, so the answer is
        // false.
        QOR_TRY(callingBehavior->GetBehavioralResource(user, /*create=*/false));
        callable = user == instantiator;
        return S_OK;
    }

    // Waiting

    HRESULT CreateWaitDefault(QORIBmWait_var& wait, int position) override {
        return CreateWait(BmeKey::KEYS.True, wait, position, nullptr);
    }

    // A null timeOut, not a special number, stands for a wait without time-out; the attribute is
    // then not touched.
    HRESULT CreateWait(const ZUVUnicodeString& condition, QORIBmWait_var& wait, int position,
                       const double* timeOut) override {
        return Create(QOR_ENTITY_KIND(Wait), wait, position, nullptr, [&](const QORIBmeCoreWait_var& core, auto&) {
            QOR_REPORT(core->SetCondition(condition));
            if (timeOut) QOR_REPORT(core->SetTimeOut(*timeOut));
            return S_OK;
        });
    }

    // Differs from CreateWait in taking the time-out as text, so it can be an expression and not
    // just a number of seconds.
    HRESULT CreateWaitWithExpression(const ZUVUnicodeString& condition, const ZUVUnicodeString* timeOut,
                                     QORIBmWait_var& wait, int position) override {
        return Create(QOR_ENTITY_KIND(Wait), wait, position, nullptr, [&](const QORIBmeCoreWait_var& core, auto&) {
            QOR_REPORT(core->SetCondition(condition));
            if (timeOut) QOR_REPORT(core->SetTimeOutText(*timeOut));
            return S_OK;
        });
    }

    HRESULT CreateParallelWait(QORIBmParallelWait_var& wait, int position, const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(ParallelWait), wait, position, lateType);
    }

    HRESULT CreateSynchro(QORIBmSynchro_var& synchro, int position, const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(Synchro), synchro, position, lateType);
    }

    // Instructions that hold others

    HRESULT CreateSequence(QORIBmSequence_var& sequence, int position, const ZUVString* lateType) override {
        return Create(SequenceKind(BmeKey::KEYS.QORBmeSubSequence, BmeKey::KEYS.SubSequence), sequence, position,
                      lateType);
    }

    HRESULT CreateParallelism(QORIBmParallelism_var& parallelism, int position) override {
        return Create(QOR_ENTITY_KIND(Parallelism), parallelism, position, nullptr);
    }

    HRESULT CreateConditionDefault(QORIBmCondition_var& instruction, int position, const ZUVString* lateType) override {
        return CreateCondition({}, instruction, position, lateType);
    }

    // A condition comes with both branches from the start, so later code need not create them on
    // demand. They are recorded in the same collection as the condition, and a failure in any
    // later step takes all three away together.
    HRESULT CreateCondition(const ZUVUnicodeString& condition, QORIBmCondition_var& instruction, int position,
                            const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(Condition), instruction, position, lateType,
                      [&](const QORIBmeCoreCondition_var& core, QORBmeCreatedObjects& created) {
                          const BmeKey& keys = BmeKey::KEYS;
                          const QORBmeCreationOptions options{.attachDefaultProxy = true};
                          // Reused for both branches: the handle is only an output that the
                          // creation call requires, and the branches are reached through their
                          // owner.
                          QORIBmeEntity_var branch;
                          QOR_REPORT(CreateOwnedEntity({core, Key::ConditionThenSequence},
                                                       SequenceKind(keys.QORBmeThenSequence, keys.ThenSequence),
                                                       options, branch, created));
                          QOR_REPORT(CreateOwnedEntity({core, Key::ConditionElseSequence},
                                                       SequenceKind(keys.QORBmeElseSequence, keys.ElseSequence),
                                                       options, branch, created));
                          // Set even when empty, as it is for CreateConditionDefault.
                          QOR_REPORT(core->SetCondition(condition));
                          return S_OK;
                      });
    }

    HRESULT CreateLoopDefault(QORIBmLoop_var& loop, int position) override {
        return CreateLoop(BmeKey::KEYS.True, QORBmLoopType::DoWhile, loop, position);
    }

    // The type is checked before anything is created.
    HRESULT CreateLoop(const ZUVUnicodeString& condition, QORBmLoopType type, QORIBmLoop_var& loop,
                       int position) override {
        loop = nullptr;
        int storedType = 0;
        // The converted number is not used further; the conversion serves to refuse a type that
        // cannot be stored. It fails while loop is null and the sequence is unchanged, so there is
        // nothing to undo.
        RETURN_IF_FAILED(kStoredLoopTypes.ToStored(type, storedType));
        return Create(QOR_ENTITY_KIND(Loop), loop, position, nullptr, [&](const QORIBmeCoreLoop_var& core, auto&) {
            QOR_REPORT(core->SetCondition(condition));
            QOR_REPORT(core->SetLoopType(type));
            return S_OK;
        });
    }

    HRESULT CreateForDefault(QORIBmFor_var& loop, int position) override {
        // The default index is named i and has 0 as both its start and its end.
        return CreateFor(QORBmForType::Type0, "i", "0", "0", loop, position);
    }

    HRESULT CreateFor(QORBmForType type, const ZUVUnicodeString& indexName, const ZUVUnicodeString& from,
                      const ZUVUnicodeString& to, QORIBmFor_var& loop, int position) override {
        loop = nullptr;
        int storedType = 0;
        // As in CreateLoop, an unstorable type is refused before the sequence is changed.
        RETURN_IF_FAILED(kStoredForTypes.ToStored(type, storedType));
        return Create(QOR_ENTITY_KIND(For), loop, position, nullptr,
                      [&](const QORIBmeCoreFor_var& core, QORBmeCreatedObjects& created) {
                          QORIBmeEntity_var index;
                          // The index is an entity of its own, owned by the For, and has to exist
                          // before it gets its name below. It is created with plain options, so no
                          // default proxy is requested for it as is done for instructions.
                          RETURN_IF_FAILED(CreateOwnedEntity({core, Key::ForForIndex}, QOR_ENTITY_KIND(ForIndex), {},
                                                             index, created));
                          QOR_REPORT(core->SetIndexName(indexName));
                          QOR_REPORT(core->SetFrom(from));
                          QOR_REPORT(core->SetTo(to));
                          QOR_REPORT(core->SetForType(type));
                          return S_OK;
                      });
    }

    HRESULT CreateTestDefault(QORIBmTest_var& test, int position) override {
        return CreateTest(BmeKey::KEYS.True, test, position);
    }

    HRESULT CreateTest(const ZUVUnicodeString& expression, QORIBmTest_var& test, int position) override {
        return Create(QOR_ENTITY_KIND(Test), test, position, nullptr,
                      [&](const QORIBmeCoreTest_var& core, auto&) { return core->SetTestExpression(expression); });
    }

    // Jumps

    HRESULT CreateGoto(QORIBmGoto_var& jump, int position) override { return CreateGotoToLabel({}, jump, position); }

    HRESULT CreateGotoToLabel(const ZUVUnicodeString& label, QORIBmGoto_var& jump, int position) override {
        return Create(QOR_ENTITY_KIND(Goto), jump, position, nullptr, [&](const QORIBmeCoreGoto_var& core, auto&) {
            // An empty label leaves the target unset instead of storing an empty one; CreateGoto
            // uses this.
            if (!label.empty()) QOR_REPORT(core->SetTargetLabel(label));
            return S_OK;
        });
    }

    HRESULT CreateBreak(QORIBmBreak_var& instruction, int position, const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(Break), instruction, position, lateType);
    }

    HRESULT CreateReturn(QORIBmReturn_var& instruction, int position) override {
        return Create(QOR_ENTITY_KIND(Return), instruction, position, nullptr);
    }

    // Instructions that write

    HRESULT CreateAssignementDefault(QORIBmAssignement_var& assignment, int position) override {
        return CreateAssignement(nullptr, {}, assignment, position);
    }

    // Empty arguments are skipped one by one: with variable x and an empty value, only the
    // variable is set and the value stays as creation left it.
    HRESULT CreateAssignementFromText(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                      QORIBmAssignement_var& assignment, int position) override {
        return Create(QOR_ENTITY_KIND(Assignement), assignment, position, nullptr,
                      [&](const QORIBmeCoreAssignement_var& core, auto&) {
                          if (!variable.empty()) QOR_REPORT(core->SetVariable(variable));
                          if (!value.empty()) QOR_REPORT(core->SetValue(value));
                          return S_OK;
                      });
    }

    // Takes the variable as an object instead of text. A null variable and an empty value are both
    // allowed, which gives CreateAssignementDefault its blank assignment.
    HRESULT CreateAssignement(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                              QORIBmAssignement_var& assignment, int position) override {
        return Create(QOR_ENTITY_KIND(Assignement), assignment, position, nullptr,
                      [&](const QORIBmeCoreAssignement_var& core, auto&) {
                          if (variable) QOR_REPORT(core->SetVariableEntity(variable));
                          if (!value.empty()) QOR_REPORT(core->SetValue(value));
                          return S_OK;
                      });
    }

    HRESULT CreatePulse(QORIBmPulse_var& pulse, int position) override {
        return Create(QOR_ENTITY_KIND(Pulse), pulse, position, nullptr);
    }

    // Unlike the assignments, this passes both arguments on without testing for null or empty. If
    // the variable is refused, the value is not tried and the new pulse is withdrawn.
    HRESULT CreatePulseWithValue(const QORIBmDataEntity_var& variable, const ZUVUnicodeString& value,
                                 QORIBmPulse_var& pulse, int position) override {
        return Create(QOR_ENTITY_KIND(Pulse), pulse, position, nullptr, [&](const QORIBmeCorePulse_var& core, auto&) {
            RETURN_IF_FAILED(core->SetVariableEntity(variable));
            return core->SetValue(value);
        });
    }

    HRESULT CreatePulseWithValues(const ZUVUnicodeString& variable, const ZUVUnicodeString& value,
                                  QORIBmPulse_var& pulse, int position) override {
        return Create(QOR_ENTITY_KIND(Pulse), pulse, position, nullptr, [&](const QORIBmeCorePulse_var& core, auto&) {
            RETURN_IF_FAILED(core->SetVariable(variable));
            return core->SetValue(value);
        });
    }

    HRESULT CreateControlTimer(QORIBmControlTimer_var& control, int position) override {
        return Create(QOR_ENTITY_KIND(ControlTimer), control, position, nullptr);
    }

    HRESULT CreateCustom(QORIBmCustom_var& custom, int position, const ZUVString* lateType) override {
        return Create(QOR_ENTITY_KIND(Custom), custom, position, lateType);
    }

private:
    /// A new instruction in a commented sequence is commented too; what is then created inside it is not.
    template <class Public>
    HRESULT CreateInstructionAt(const QORBmeEntityKind& kind, ZUVHandle<Public>& instruction, int position,
                                const ZUVString* lateType, QORBmeCreatedObjects& created) {
        // Inserts at the given position of this sequence. The caller's late type is only a
        // proposal, and a default proxy is requested for each instruction made here.
        RETURN_IF_FAILED(CreateOwnedEntity({this, Key::SequenceInstructions, position}, kind,
                                           {.proposedLateType = lateType, .attachDefaultProxy = true}, instruction,
                                           created));
        // Has to follow the creation, since only then is there a core object to mark. The status
        // is taken once, so commenting the sequence later is a separate matter.
        TakeCommentStatusOf(this, CoreOf(instruction));
        return S_OK;
    }

    /// Creates an instruction and lets `setUp(core object, created objects)` complete it, or leaves nothing behind.
    template <class Public>
    HRESULT Create(const QORBmeEntityKind& kind, ZUVHandle<Public>& instruction, int position,
                   const ZUVString* lateType, auto&& setUp) {
        // The instruction is already in the sequence when the set-up runs, so setters called there
        // work on an object that has its parents. A failure of either step is returned to the
        // scope, which then removes what the collection lists.
        return InCreationScope(instruction, [&](QORBmeCreatedObjects& created) {
            RETURN_IF_FAILED(CreateInstructionAt(kind, instruction, position, lateType, created));
            // Only failures are passed on: a set-up that ends with another success code, such as
            // S_FALSE, is reported as S_OK.
            RETURN_IF_FAILED(setUp(CoreOf(instruction), created));
            return S_OK;
        });
    }

    // For kinds that need no set-up; the creation scope applies just the same.
    template <class Public>
    HRESULT Create(const QORBmeEntityKind& kind, ZUVHandle<Public>& instruction, int position,
                   const ZUVString* lateType) {
        return Create(kind, instruction, position, lateType, [](auto, auto&) { return S_OK; });
    }

    // Decides for each entry whether it is shown, entered, both or neither. With Recurse and
    // VisitEnterableEntries set but not VisitEntries, an entry that is not walkable is passed
    // over, while a walkable one is both shown and entered. Nothing is visited yet; the plan only
    // records.
    HRESULT PlanEntries(const QORBmeCoreInstructionVisitor& visitor, WalkPlan& plan) {
        for (const ZUVISpecObject_var& feature : Attributes().Features(Key::SequenceInstructions)) {
            // Most entries hold no instructions: unless the visitor is shown them, the walk has nothing to read there.
            const bool enters = visitor.Has(WalkMode::Recurse) && WalkPlan::Walkable(feature.Get());
            const bool visits =
                visitor.Has(WalkMode::VisitEntries) || (enters && visitor.Has(WalkMode::VisitEnterableEntries));
            // Placed before the conversion to an instruction handle, so entries that do not matter
            // to this walk cost no more than the flag tests.
            if (!visits && !enters) continue;
            const QORIBmeCoreInstruction_var entry = feature;
            if (!entry) continue;
            bool commented = false;
            // The status is read only for visitors that care. A commented entry is neither shown
            // nor entered, so everything inside it is left out as well.
            if (visitor.Has(WalkMode::SkipCommented)) QOR_TRY(entry->GetCommentStatus(commented));
            if (commented) continue;
            // Showing comes before entering, so the visitor is given an entry ahead of its
            // content.
            if (visits) plan.Visit(entry);
            if (enters) plan.Enter(entry);
        }
        return S_OK;
    }

    // Lets the two public listings share the lookup of the owning procedure; they differ only in
    // the member function that they pass. A failed lookup leaves procedures untouched.
    HRESULT AskProcedure(HRESULT (QORIBmProcedure::*list)(ZUVListValZUVBaseUnknown_var&, bool),
                         ZUVListValZUVBaseUnknown_var& procedures, bool sort) {
        QORIBmProcedure_var procedure;
        QOR_TRY(QORIBmeCoreInstruction_var(this)->GetProcedure(procedure));
        QOR_TRY(((*procedure).*list)(procedures, sort));
        return S_OK;
    }
};

}  // namespace

// The tied interfaces are reached by casts elsewhere: the label table, for one, asks for
// QORIBmeCoreInstructionNavigate to visit the entries. Dropping a tie would compile but make such
// casts fail at run time.
ZUV_EXTENSION(QOREBmeCoreSequence, "QORBmeCoreSequence", BOA(QORIBmeCoreSequence), TIE(QORIBmeCoreInstructionNavigate),
              TIE(QORIBmeCoreInstructionVisitor), TIE(QORIBmeCoreErrors));
