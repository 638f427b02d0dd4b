/*
 * Exercises what entities of different kinds have in common: error status and its cache, late
 * types, naming, moves, aliases, stored values, creation that fails, and the lifetime of front and
 * core objects. Small client extensions are bound to late type names, and the fixture writes a
 * catalog that gives each name its base type. Tests reach these types either by creating a
 * sequence with a late type or by changing the stored type and reopening the model. The extensions
 * are steered through static members and the error cache through global switches, so a test that
 * changes them has to put them back before it relies on the normal behaviour.
 */
#include <filesystem>

#include "catalog/QORBmeCatalog.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "entity/QORExtIBmEntity.h"
#include "host/base/ZUVError.h"
#include "host/base/ZUVPath.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVObject.h"
#include "host/component/ZUVOmxMlkTracker.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntityExternalErrors.h"
#include "interfaces/entity/QORIBmSystemAssocData.h"
#include "interfaces/support/QORBmSwitches.h"
#include "migration/QORBmReuseTransaction.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// A client's check on its own kinds of wait and sequence: their applicative value "Problem" says what to report.
class ClientErrors final : public QORIBmEntityExternalErrors {
    // The text "warning" gives a warning and any other non-empty text an error. A finding that the
    // mask leaves out counts as none: "warning" asked with a mask of errors only returns S_FALSE.
    // The failure switch is looked at before the text, so while it is on even an entity without a
    // problem fails its check. Both outputs may be null.
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        ZUVUnicodeString problem;
        QORIBmEntity_var(this)->GetApplicativeValue("Problem", problem);
        if (failing) return E_FAIL;
        const Severity found = problem == "warning" ? Severity::Warning : Severity::Error;
        if (problem.empty() || !Includes(mask, found)) return S_FALSE;
        if (severity) *severity = found;
        if (message) *message = "client " + problem;
        return S_OK;
    }

    // An answer holds until the entity's own workspace changes, which is why tests add a wait when
    // they want this check to run again.
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Workspace; }

public:
    // Static, so a test can make the check fail without getting hold of the extension object. It
    // affects every guarded entity at once.
    static inline bool failing = false;
};

class ThrowingEntity final : public QORExtIBmEntity {
    // Creation asks for the default proxy once the entity is already in place, so throwing here
    // tests that the placement is undone.
    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString&, ZUVUnicodeString&, ZUVUnicodeString&) override {
        ZUVError("ClientRefuses", "Client").Throw(__FILE__, __LINE__);
    }
};

/// A client's check that finds nothing, counts how often it is asked and says how long its answer holds.
class CountingErrors final : public QORIBmEntityExternalErrors {
public:
    HRESULT CheckErrors(Severity, Severity*, ZUVUnicodeString*) override {
        ++checks;
        return S_FALSE;
    }
    // Read from the static member, so that one class can stand for each of the cache scopes in
    // turn.
    ErrorCacheScope GetErrorCacheScope() override { return scope; }

    // Shared by all instances; the test sets it to zero before each query that it measures.
    static inline int checks = 0;
    static inline ErrorCacheScope scope = ErrorCacheScope::Workspace;
};

/// Asks for a default proxy that no catalog offers.
class UnattachableEntity final : public QORExtIBmEntity {
    // Answers S_OK with a definition that looks valid, so creation goes on and fails only when it
    // tries to attach the proxy. The second output is left as it came.
    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString& type, ZUVUnicodeString&, ZUVUnicodeString& catalog) override {
        type = "NoSuchProxy";
        catalog = "QORLcmPLM.feat";
        return S_OK;
    }
};

/// What a leak tracker's hook hears while it is installed on a record.
class HeardObjects final : public ZUVOmxMlkHook {
public:
    // The hook is a bare pointer to this object, so the destructor has to take it off the record,
    // and the record must outlive this object. Copying is ruled out because the end of a copy
    // would take the hook off while the first object still listens.
    explicit HeardObjects(ZUVOmxMlkRecord& record) : _record(record) { record.SetHook(this); }
    ~HeardObjects() override { _record.SetHook(nullptr); }
    HeardObjects(const HeardObjects&) = delete;
    HeardObjects& operator=(const HeardObjects&) = delete;

    void OnConstruction(const ZUVBaseUnknown* object, std::uint32_t counter) override {
        built.emplace_back(object, counter);
    }
    // The object is on its way out, so only its address is kept, for comparison; it must not be
    // followed later.
    void OnDestruction(const ZUVBaseUnknown* object) override { destroyed.push_back(object); }

    // In order of construction, each with the serial it was given.
    std::vector<std::pair<const ZUVBaseUnknown*, std::uint32_t>> built;
    std::vector<const ZUVBaseUnknown*> destroyed;

private:
    ZUVOmxMlkRecord& _record;
};

}  // namespace

// The late type names must match those in the catalog that the fixture writes. One class serves
// both guarded types, while the other types get one class each.
ZUV_EXTENSION(ClientErrors, ZUVLateTypes("GuardedWait", "GuardedSequence"), BOA(QORIBmEntityExternalErrors));
ZUV_EXTENSION(CountingErrors, "CountedSequence", BOA(QORIBmEntityExternalErrors));
ZUV_EXTENSION(ThrowingEntity, "ThrowingSequence", BOA(QORIBmEntity));
ZUV_EXTENSION(UnattachableEntity, "UnattachableSequence", BOA(QORIBmEntity));

// Offers the client's late types to its tests through a catalog in a temporary folder, along with
// helpers to create guarded sequences, read an error level and alter stored texts.
class Entity : public ModelFixture {
protected:
    Entity() {
        // Each catalog line pairs a late type with the type it derives from, so a GuardedWait is a
        // QORBmeWait to the engine. The path is kept because one test deletes the file.
        _catalogFile = _catalogs.WriteCatalog(
            "Client.BMCatalog",
            "GuardedWait QORBmeWait\nGuardedSequence QORBmeSubSequence\nThrowingSequence QORBmeSubSequence\n"
            "UnattachableSequence QORBmeSubSequence\nCountedSequence QORBmeSubSequence\n");
        // Makes the catalog's folder part of the runtime view, where the engine can find it.
        ZUVRuntimeView::AppendFolder(_catalogs.Path());
    }

    // The late type is what brings in the client's check, and the applicative value is what that
    // check reads. The type has to be given at creation, since the value alone would have no
    // effect on a plain sequence.
    QORIBmSequence_var AddGuardedSequence(const char* problem, const QORIBmSequence_var& owner) {
        QORIBmSequence_var sequence;
        const ZUVString lateType = "GuardedSequence";
        EXPECT_OK(owner->CreateSequence(sequence, kAppend, &lateType));
        EXPECT_OK(QORIBmEntity_var(sequence)->SetApplicativeValue("Problem", problem));
        return sequence;
    }

    // The result code is dropped, so a check that fails and an entity without a problem both read
    // as None. Use GetErrorStatus directly where the difference matters.
    static QORBmErrorLevel LevelOf(const QORIBmCommon_var& entity) {
        auto level = QORBmErrorLevel::None;
        ZUVUnicodeString message;
        entity->GetErrorStatus(level, message);
        return level;
    }

    /// Changes a stored text of an entity behind the engine's back, as a file from elsewhere might have it.
    static void Tamper(const ZUVBaseUnknown_var& entity, const char* attribute, const char* text) {
        // Writes straight to the feature behind the core object. An object that is already loaded
        // keeps its type, so tests that change CustoType save and reopen before they expect the
        // new one.
        const ZUVISpecObject_var feature = CoreOf(entity);
        EXPECT_OK(feature->SetString(feature->GetAttrKey(attribute), text));
    }

    TemporaryFolder _catalogs;
    std::string _catalogFile;
};

// The default search takes the first problem it meets among siblings, whereas an error inside an
// entity beats that entity's own warning. IsInError looks for errors alone and so is not stopped
// by a warning.
TEST_F(Entity, AnErrorBelowOutranksAWarningButAnEarlierSiblingsWarningHidesIt) {
    const QORIBmSequence_var warned = AddGuardedSequence("warning", Body());
    EXPECT_EQ(ProblemOf(warned), "client warning");
    bool inError = true;
    EXPECT_OK(QORIBmEntity_var(Behavior())->IsInError(inError));
    EXPECT_FALSE(inError);
    // Preset to show that a negative answer leaves the caller's message alone.
    ZUVUnicodeString message = "untouched";
    EXPECT_OK(QORIBmEntity_var(warned)->IsInError(inError, &message));
    EXPECT_FALSE(inError);
    EXPECT_EQ(message, "untouched");
    bool inErrorOrWarning = false;
    EXPECT_OK(QORIBmEntity_var(warned)->IsInErrorOrWarning(inErrorOrWarning, &message));
    EXPECT_TRUE(inErrorOrWarning);
    EXPECT_EQ(message, "client warning");

    // A wait without a condition is in error. It comes after the warned sequence, so the
    // behaviour's level stays Warning, while the search for errors alone goes past the warning and
    // finds it.
    const QORIBmWait_var later = AddWait("");
    EXPECT_EQ(LevelOf(Behavior()), QORBmErrorLevel::Warning);
    EXPECT_OK(QORIBmEntity_var(Behavior())->IsInError(inError));
    EXPECT_TRUE(inError);

    // Once the wait lies inside the warned sequence, its error replaces the warning there, and the
    // behaviour reports Error. The message describes the wait: "?" stands where the condition
    // would be and "(inf)" where a time-out would be.
    EXPECT_OK(QORIBmInstruction_var(later)->MoveTo(warned, kAppend));
    EXPECT_EQ(LevelOf(Behavior()), QORBmErrorLevel::Error);
    EXPECT_EQ(ProblemOf(warned), Message("BMError_ChildInError", {"wait ? (inf)"}));
    EXPECT_OK(QORIBmEntity_var(warned)->IsInError(inError, &message));
    EXPECT_TRUE(inError);
    EXPECT_EQ(message, Message("BMError_ChildInError", {"wait ? (inf)"}));
}

TEST_F(Entity, AnErrorOutranksAWarningOfTheSameEntityAndACommentedOneHasNeither) {
    const QORIBmWait_var wait = AddWait("");
    // The value is stored while the wait still has its ordinary type; it takes effect once the
    // client's check belongs to the wait.
    QORIBmEntity_var(wait)->SetApplicativeValue("Problem", "warning");
    Tamper(wait, "CustoType", "GuardedWait");
    SaveAndReopen();
    // The handles from before the reopening belong to the closed model, so the wait is fetched
    // again. These lists count from 1.
    const QORIBmInstruction_var guarded = InstructionsOf(Body())[1];
    ASSERT_EQ(guarded->IsA(), "GuardedWait");
    EXPECT_EQ(LevelOf(guarded), QORBmErrorLevel::Error);
    EXPECT_EQ(ProblemOf(guarded), Message("BMError_UndefinedWaitConditionExpression"));
    EXPECT_EQ(LevelOf(Body()), QORBmErrorLevel::Error);

    ASSERT_OK(guarded->SetCommentStatus(true));
    bool inError = true, inErrorOrWarning = true;
    EXPECT_OK(QORIBmEntity_var(guarded)->IsInError(inError));
    EXPECT_OK(QORIBmEntity_var(guarded)->IsInErrorOrWarning(inErrorOrWarning));
    EXPECT_FALSE(inError || inErrorOrWarning);
    EXPECT_EQ(LevelOf(guarded), QORBmErrorLevel::None);
    // Nor does the sequence that holds it, whose search passes over it.
    EXPECT_EQ(LevelOf(Body()), QORBmErrorLevel::None);
}

TEST_F(Entity, AnEntityChecksItselfAgainOnlyWhenTheCounterOfItsCacheScopeHasMoved) {
    using enum ErrorCacheScope;
    // A body under another product, so that a change there moves the counter of a different
    // workspace.
    const QORIBmSequence_var elsewhere = BodyOf(AddProcedure("Main", BehaviorOf(Session().CreateProduct("Other"))));
    // The last three numbers are how many checks one query makes: straight after the first, after
    // a change in the other workspace, and after a change in its own. Global scope, for example,
    // gives 0, 1, 1: nothing has moved, then either workspace counts.
    const struct {
        ErrorCacheScope scope;
        bool noCache;
        int again, afterOtherWorkspace, afterOwnWorkspace;
    } cases[] = {
        {Workspace, false, 0, 0, 1},
        {Global, false, 0, 1, 1},
        {Never, false, 1, 1, 1},
        {Workspace, true, 1, 1, 1},
    };
    for (const auto& [scope, noCache, again, afterOtherWorkspace, afterOwnWorkspace] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(scope) << (noCache ? " without cache" : ""));
        CountingErrors::scope = scope;
        QORBmSwitches::Set(QORBmSwitch::NoErrorCache, noCache);
        QORIBmSequence_var sequence;
        const ZUVString lateType = "CountedSequence";
        // A new sequence for each case starts without a stored answer, so its first query has to
        // run the check whatever the scope.
        ASSERT_OK(Body()->CreateSequence(sequence, kAppend, &lateType));
        // Clears the counter, asks once and returns how many checks that took, so the counts of
        // successive queries do not add up.
        const auto checksFor = [&] {
            CountingErrors::checks = 0;
            EXPECT_EQ(ProblemOf(sequence), "");
            return CountingErrors::checks;
        };
        EXPECT_EQ(checksFor(), 1);
        EXPECT_EQ(checksFor(), again);
        AddWait("true", elsewhere);
        EXPECT_EQ(checksFor(), afterOtherWorkspace);
        AddWait("true");
        EXPECT_EQ(checksFor(), afterOwnWorkspace);
    }
    // The last case leaves the cache switched off.
    QORBmSwitches::Reset();
}

TEST_F(Entity, AFailedCheckForgetsTheProblemButKeepsTheStampOfTheLastCheck) {
    const QORIBmSequence_var guarded = AddGuardedSequence("error", Body());
    EXPECT_EQ(ProblemOf(guarded), "client error");

    ClientErrors::failing = true;
    // The cache has to be off here: nothing has changed since the first query, so it would
    // otherwise answer "client error" without calling the failing check.
    QORBmSwitches::Set(QORBmSwitch::NoErrorCache, true);
    // Starts as Error to show that the failed call overwrites it with None.
    auto level = QORBmErrorLevel::Error;
    ZUVUnicodeString message;
    EXPECT_EQ(QORIBmCommon_var(guarded)->GetErrorStatus(level, message), E_FAIL);
    EXPECT_EQ(level, QORBmErrorLevel::None);
    EXPECT_GT(TakeSoftAssertions(), 0);

    // Nothing has changed since the check that succeeded, so its stamp holds what the failed one left: nothing.
    QORBmSwitches::Set(QORBmSwitch::NoErrorCache, false);
    EXPECT_EQ(ProblemOf(guarded), "");
    ClientErrors::failing = false;
    // Turning the failure off is not enough, because the empty answer is still held to be current.
    // The new wait moves the workspace's counter and makes the check run again.
    AddWait("true");
    EXPECT_EQ(ProblemOf(guarded), "client error");
    QORBmSwitches::Reset();
}

TEST_F(Entity, AChildWhoseCheckFailsIsPassedOverWithWhatLiesBelowIt) {
    const QORIBmSequence_var failing = AddGuardedSequence("error", Body());
    AddWait("", failing);
    AddWait("");
    // Switched on only after the model is built. From here the guarded sequence's check returns
    // E_FAIL, although its stored problem and the incomplete wait inside it are still there.
    ClientErrors::failing = true;
    EXPECT_EQ(ProblemOf(Body()), Message("BMError_ChildInError", {"wait ? (inf)"}));
    // Seen from the behaviour, the message names the procedure Main and not the wait inside it.
    EXPECT_EQ(ProblemOf(Behavior()), Message("BMError_TaskChildInError", {"Main"}));
    TakeSoftAssertions();
    ClientErrors::failing = false;
}

TEST_F(Entity, AClientsWaitTypeAddsItsErrorAndFallsBackToItsBaseWhenUnknown) {
    const QORIBmWait_var guarded = AddWait("true");
    const QORIBmWait_var foreign = AddWait("true");
    // Both waits carry the same problem, so whatever differs below comes from their types alone.
    for (const auto& wait : {guarded, foreign}) QORIBmEntity_var(wait)->SetApplicativeValue("Problem", "error");
    Tamper(guarded, "CustoType", "GuardedWait");
    // No catalog offers this type, so after the reopening the wait takes its stored base type. The
    // client's check is not bound to that type, and the problem goes unreported.
    Tamper(foreign, "CustoType", "WaitOfAMissingCatalog");
    SaveAndReopen();

    const ZUVListValZUVBaseUnknown_var waits = InstructionsOf(Body());
    EXPECT_EQ(waits[1]->IsA(), "GuardedWait");
    EXPECT_EQ(ProblemOf(waits[1]), "client error");
    EXPECT_EQ(waits[2]->IsA(), "QORBmeWait");
    EXPECT_EQ(ProblemOf(waits[2]), "");

    // An installation without the client's catalog.
    ASSERT_TRUE(std::filesystem::remove(ZUVFileSystemPath(_catalogFile)));
    // Forced, so that the catalogs are read again although they have been loaded, and GuardedWait
    // is no longer known.
    ASSERT_OK(QORBmeCatalog::GetBmeCatalog().Init(/*force=*/true));
    SaveAndReopen();
    // The same stored wait as before, now without its client type. Its applicative value is still
    // "error", but no check reads it.
    const ZUVBaseUnknown_var fallen = InstructionsOf(Body())[1];
    EXPECT_EQ(fallen->IsA(), "QORBmeWait");
    EXPECT_EQ(ProblemOf(fallen), "");
    EXPECT_EQ(ProblemOf(Behavior()), "");
}

TEST_F(Entity, WithoutAStoredBaseTypeTakesTheNearestBaseOfItsOwnType) {
    const QORIBmWait_var wait = AddWait("true");
    const QORIBmeCoreEntity_var core = CoreOf(wait);
    // With the stored base emptied, GuardedWait leads through the catalog to QORBmeWait. An
    // unknown or empty type leads nowhere and gives E_UNEXPECTED with an empty name.
    const struct {
        const char* custoType;
        HRESULT result;
        const char* baseType;
    } cases[] = {{"GuardedWait", S_OK, "QORBmeWait"}, {"Unknown", E_UNEXPECTED, ""}, {"", E_UNEXPECTED, ""}};
    for (const auto& [custoType, result, baseType] : cases) {
        Tamper(wait, "CustoType", custoType);
        Tamper(wait, "BaseType", "");
        ZUVUnicodeString base;
        EXPECT_EQ(core->GetBaseType(base), result) << custoType;
        EXPECT_EQ(base, baseType);
    }
    // One soft assertion for each of the two rows that fail.
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(Entity, WithoutAnyKnownLateTypeIsPassedOver) {
    AddWait("true");
    // Without a condition this wait would be in error, so the empty problem found below shows that
    // the search skips it.
    const QORIBmWait_var wait = AddWait("");
    Tamper(wait, "CustoType", "Unknown");
    Tamper(wait, "BaseType", "Unknown");
    // Taken after the tampering, so it holds the unknown type names that must survive both
    // savings.
    const std::string stored = Dump();
    SaveAndReopen();

    EXPECT_EQ(ProblemOf(Behavior()), "");
    const QORIBmeWorkspace_var workspace = QORIBmCommon_var(Behavior())->GetWorkspace();
    ZUVListValZUVBaseUnknown_var waits;
    EXPECT_OK(workspace->ListEntitiesImplementing("QORIBmWait", waits));
    ASSERT_THAT(waits, testing::SizeIs(1));
    ZUVUnicodeString condition;
    EXPECT_OK(QORIBmWait_var(waits[1])->GetCondition(condition));
    EXPECT_EQ(condition, "true");
    // A listing of its sequence meets it, and fails rather than hand out a null entry.
    ZUVListValZUVBaseUnknown_var instructions;
    // Stricter than the workspace's listing above, which leaves the entity out and succeeds.
    EXPECT_EQ(Body()->ListInstructions(instructions, IID_QORIBmInstruction, false), E_UNEXPECTED);
    EXPECT_EQ(instructions.Locate(nullptr), 0);
    // An interface that nothing implements is no error, and the list passed in keeps its earlier
    // entry instead of being emptied.
    EXPECT_OK(workspace->ListEntitiesImplementing("NoSuchInterface", waits));
    EXPECT_THAT(waits, testing::SizeIs(1));
    EXPECT_GT(TakeSoftAssertions(), 0);
    // Passed over, not lost: the entity is kept as it was stored, and saved so again.
    EXPECT_EQ(Dump(), stored);
    SaveAndReopen();
    EXPECT_EQ(Dump(), stored);
    TakeSoftAssertions();
}

TEST_F(Entity, ACreationThatThrowsOrFailsOnceItHasPlacedTheEntityLeavesNothingBehind) {
    const QORIBmSequence_var body = Body();
    // The stored model before either attempt. Comparing whole dumps catches anything left behind,
    // not just a leftover sequence.
    const std::string before = Dump();
    QORIBmSequence_var sequence;
    const ZUVString throwing = "ThrowingSequence";
    EXPECT_THROW(body->CreateSequence(sequence, kAppend, &throwing), ZUVError);
    EXPECT_EQ(Dump(), before);

    const ZUVString unattachable = "UnattachableSequence";
    // This failure comes back as a result code instead of an exception, but must undo the
    // placement just as fully. The banner names the proxy that could not be found, and the
    // caller's handle stays null.
    EXPECT_EQ(body->CreateSequence(sequence, kAppend, &unattachable), E_FAIL);
    EXPECT_TRUE(TookBanner("NoSuchProxy"));
    TakeBanners();
    EXPECT_FALSE(sequence);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Entity, AReusedCopyTakesTheLateTypeOfItsOriginalAndNoDefaultProxy) {
    const QORIBmSequence_var body = Body();
    QORIBmSequence_var copy;
    // Tells the reuse which late type the next copy of a subsequence is to have; the creation
    // below names none itself.
    ASSERT_OK(QORBmReuseTransaction::DeclareFinalType(BmeKey::KEYS.QORBmeSubSequence,
                                                      ZUVMake<ZUVObject>("UnattachableSequence"), false));
    {
        // Reuse lasts as long as this object, so the block keeps it to the one creation.
        const QORBmReuseTransactionScope reuse;
        // Succeeds for the very type whose ordinary creation fails with E_FAIL, because a copy
        // made in reuse does not get its default proxy attached.
        ASSERT_OK(body->CreateSequence(copy));
    }
    EXPECT_EQ(copy->IsA(), "UnattachableSequence");
    QORIBmProxy_var proxy;
    EXPECT_EQ(QORIBmeEntity_var(copy)->GetAttachedProxy(proxy), S_FALSE);
}

TEST_F(Entity, NamesAreMadeUniqueWithTheFirstFreeNumber) {
    std::vector<ZUVUnicodeString> names;
    // A number is added to the whole wanted name, and an ending digit is not counted up. The
    // second V becomes V1; the third finds V1 and V2 taken and becomes V3. V1 is taken as well, so
    // it turns into V11, and the last one into V12.
    for (const char* wanted : {"V", "V2", "V", "V", "V1", "V1x", "V1"})
        AddVariable(wanted, DataType::Integer)->GetName(names.emplace_back());
    EXPECT_THAT(names, ElementsAre("V", "V2", "V1", "V3", "V11", "V1x", "V12"));
    const QORIBmLocalVar_var kept = AddVariable("W", DataType::Integer);
    // Setting the name it already has must not turn it into W1.
    EXPECT_OK(QORIBmDataEntity_var(kept)->SetName("W"));
    EXPECT_OK(kept->GetName(names.emplace_back()));
    EXPECT_EQ(names.back(), "W") << "no entity is its own sibling";
}

TEST_F(Entity, DataEntitiesShareOneNameSpaceAndEachListOfProceduresHasItsOwn) {
    const QORIBmBehavior_var behavior = Behavior();
    QORIBmConst_var constant;
    QORIBmTimer_var timer;
    QORIBmMainProcedure_var main;
    QORIBmActivity_var activity;
    // Created first, so it keeps the plain name. The IO, the constant and the timer then become
    // V1, V2 and V3 in order of creation, though they are of different kinds.
    AddVariable("V", DataType::Integer);
    const QORIBmDataEntity_var io = AddIO("V", DataType::Boolean, QORBmIODirection::In);
    ASSERT_OK(behavior->CreateConst("V", DataType::Integer, "1", constant));
    ASSERT_OK(behavior->CreateTimer("V", timer));
    // The main procedure and the local activity sit in separate lists, so both may be called P.
    ASSERT_OK(behavior->CreateMainProcedure("P", main));
    ASSERT_OK(behavior->CreateLocalActivity("P", activity));

    std::vector<ZUVUnicodeString> names(5);
    io->GetName(names[0]);
    QORIBmDataEntity_var(constant)->GetName(names[1]);
    QORIBmDataEntity_var(timer)->GetName(names[2]);
    QORIBmActivity_var(main)->GetName(names[3]);
    activity->GetName(names[4]);
    EXPECT_THAT(names, ElementsAre("V1", "V2", "V3", "P", "P"));
}

TEST_F(Entity, MovesRelativeToASiblingOnly) {
    const ZUVBaseUnknown_var a = AddWait("a"), b = AddWait("b"), c = AddWait("c"), d = AddWait("d");
    // Forward means directly in front of the sibling: a, b, c, d becomes a, d, b, c.
    EXPECT_OK(QORIBmeCoreEntity_var(CoreOf(d))->MoveRelativeTo(QORBmForward, b));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(a, d, b, c));
    const QORIBmeCoreEntity_var core = CoreOf(a);
    // Backward means directly behind it: with a moved after b the order is d, b, a, c.
    EXPECT_OK(core->MoveRelativeTo(QORBmBackward, b));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(d, b, a, c));

    // Moving next to itself changes nothing and says so with S_FALSE. The calls after it are
    // refused: a mode that needs no sibling, the parent sequence, a member of the behaviour's
    // other list, and an entity that has been removed.
    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, a), S_FALSE);
    EXPECT_EQ(core->MoveRelativeTo(QORBmFirst, b), E_INVALIDARG);
    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, Body()), E_INVALIDARG);
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("Other list", activity));
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(AddProcedure("P")))->MoveRelativeTo(QORBmForward, activity), E_INVALIDARG);
    Remove(c);
    EXPECT_EQ(core->MoveRelativeTo(QORBmForward, c), E_INVALIDARG);
    // A procedure's own body has a fixed place, so even a plain move is denied, with a banner for
    // the user.
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(Body()))->Move(QORBmLast), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Invalid Usage"));
}

TEST_F(Entity, AliasIsTheOneSetElseTheDisplayNameElseTheDescription) {
    const QORIBmInstruction_var wait = AddWait("true");
    const ZUVIAlias_var alias = wait;
    EXPECT_EQ(alias->GetAlias(), "wait true (inf)");
    EXPECT_OK(wait->SetDisplayName("Hold"));
    EXPECT_EQ(alias->GetAlias(), "Hold");
    alias->SetAlias("Pause");
    EXPECT_EQ(alias->GetAlias(), "Pause");
    // The alias is cleared before the display name, since it comes first; with both empty, the
    // description is used again.
    alias->SetAlias("");
    EXPECT_OK(wait->SetDisplayName(""));
    EXPECT_EQ(alias->GetAlias(), "wait true (inf)");
}

TEST_F(Entity, KeepsSystemValuesApartFromApplicativeOnes) {
    const QORIBmSystemAssocData_var data = AddWait("true");
    // A value that does not exist is reported with S_FALSE, not as an error, and removing it
    // succeeds.
    float speed = 7;
    EXPECT_EQ(data->GetFloat("speed", speed), S_FALSE);
    EXPECT_EQ(data->GetValueAsString("speed"), "---null---");
    EXPECT_EQ(data->GetValueType("speed"), QORIBmSystemAssocData::ValueType{3});
    EXPECT_OK(data->RemoveValue("speed"));

    EXPECT_OK(data->SetFloat("speed", 0.5f));
    EXPECT_OK(data->GetFloat("speed", speed));
    EXPECT_EQ(speed, 0.5f);
    // An existing value is not overwritten unless the caller asks for it, and then its type may
    // change too, here from float to integer.
    EXPECT_EQ(data->SetInteger("speed", 1), E_FAIL);
    EXPECT_TRUE(TookBanner("QORFailed"));
    TakeSoftAssertions();
    EXPECT_OK(data->SetInteger("speed", 1, /*replace=*/true));
    EXPECT_EQ(data->GetValueType("speed"), QORIBmSystemAssocData::ValueType::Integer);

    // The system value "speed" is still stored, yet the applicative listing finds nothing. It
    // returns S_FALSE and also empties the list it was given.
    ZUVListValZUVUnicodeString keys{"stale"};
    EXPECT_EQ(QORIBmEntity_var(data)->ListOfApplicativeData(keys), S_FALSE);
    EXPECT_TRUE(keys.empty());
}

TEST_F(Entity, ClosingTheSessionFreesEveryOne) {
    AddVariable("ready", DataType::Boolean);
    AddWait("ready", AddSequence());
    SaveAndReopen();
    // Taken right after a reopening, as is the count at the end, so both describe the same freshly
    // loaded model.
    const std::size_t justLoaded = ZUVBaseUnknown::CountInstances();

    // Creates and deletes a wait in one transaction, and the query that follows runs the checks.
    // Any object that either keeps alive past the closing would raise the final count.
    Session().Transact([&] { Remove(AddWait("not ready")); });
    EXPECT_EQ(ProblemOf(Behavior()), "");
    SaveAndReopen();
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), justLoaded);
}

TEST_F(Entity, EachFrontEntityTakesTheNextSerialOfTheLeakTrackersCounterAndItsDestructionKeepsIt) {
    // Each test has a process of its own, so none has been built yet.
    EXPECT_EQ(ZUVOmxMlkTracker::Find("QORBm2", "QORBmeEntity"), nullptr);
    // The class registers with the tracker when its first object is built. Several entities of
    // different kinds still make a single registration.
    Body();
    AddVariable("Before", DataType::Integer);
    const std::vector<ZUVOmxMlkTracker::Registration> registrations = ZUVOmxMlkTracker::List("QORBm2");
    ASSERT_EQ(registrations.size(), 1U);
    EXPECT_EQ(registrations[0].type->IsA(), "QORBmeEntity");
    EXPECT_EQ(registrations[0].functions.describe, nullptr);
    ZUVOmxMlkRecord* const record = ZUVOmxMlkTracker::Find("QORBm2", "QORBmeEntity");
    ASSERT_EQ(record, registrations[0].record);
    EXPECT_EQ(ZUVOmxMlkTracker::Register(*record, *registrations[0].type, "QORBm2", {}), S_FALSE);

    const std::uint32_t before = record->GetCounter();
    EXPECT_GT(before, 0U);
    const HeardObjects heard(*record);
    QORIBmLocalVar_var variable = AddVariable("Speed", DataType::Integer);
    // A bare address for comparison, which holds no reference and so does not keep the object
    // alive.
    const ZUVBaseUnknown* const front = variable.GetImpl();
    EXPECT_THAT(heard.built, Contains(Pair(front, testing::_)));
    // Serials follow one another without a gap: if the counter stood at 5, the objects heard get
    // 6, 7 and so on. Adding a variable may build more than one front object, which is why the
    // number is not fixed here.
    for (std::size_t i = 0; i < heard.built.size(); ++i) EXPECT_EQ(heard.built[i].second, before + 1 + i);
    const std::uint32_t built = record->GetCounter();
    EXPECT_EQ(built, before + heard.built.size());

    Remove(variable);
    // Removing the variable from the model is not enough to destroy its front object while this
    // handle holds it.
    variable = nullptr;
    EXPECT_THAT(heard.destroyed, Contains(front));
    // The counter says how many were ever built, not how many are alive, so no serial is given
    // twice.
    EXPECT_EQ(record->GetCounter(), built);
    EXPECT_EQ(ZUVOmxMlkTracker::List("QORBm2").size(), 1U);
}

TEST_F(Entity, AFrontObjectWhoseCoreIsGoneDeniesWhatItForwardsAndWritesNothing) {
    const QORIBmInstruction_var wait = AddWait("ready");
    const QORIBmProcedure_var procedure = AddProcedure("Lift");
    const QORIBmExternalIO_var io = AddIO("Start", DataType::Boolean, QORBmIODirection::In);
    const QORIBmBehavior_var behavior = Behavior();
    // Removes the cores while the handles keep the front objects. The behaviour comes last, after
    // the entities that lie in it.
    for (const ZUVBaseUnknown_var& front : ZUVListValZUVBaseUnknown_var{wait, procedure, io, behavior}) {
        Remove(CoreOf(front));
    }

    // The outputs start with values that a call would be seen to change, so the checks at the end
    // can show that a denied call wrote nothing.
    ZUVUnicodeString text = "untouched";
    bool flag = true;
    QORIBmInstruction_var father;
    QORIBmSequence_var body;
    ZUVListValZUVBaseUnknown_var listed{behavior};
    DataType type = DataType::Double;
    ZUVBaseUnknown_var product;
    const QORIBmDataEntity_var entity = io;
    EXPECT_THAT(
        std::vector({wait->GetDescription(text), wait->GetCommentStatus(flag), wait->GetFatherInstruction(father),
                     wait->GetLabel(text), procedure->GetMainInstruction(body), io->VisitGroupItems(listed),
                     entity->GetName(text), entity->GetDataType(type), entity->GetResolvedDataType(type),
                     behavior->HasAssociatedRep(flag), behavior->GetAssociatedRep(product),
                     behavior->ListMainProcedures(listed)}),
        testing::Each(E_ACCESSDENIED));
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    // These return a plain bool and have no result code to deny with, so they answer false.
    EXPECT_FALSE(procedure->IsSpawnable());
    EXPECT_FALSE(io->IsArrayItem());
    TakeBanners();
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(flag);
    EXPECT_EQ(type, DataType::Double);
    EXPECT_FALSE(father || body || product);
    EXPECT_EQ(listed.Size(), 1);
}
