// What every stored entity does, whatever its kind: identity, owners, place in the tree, removal and paste.

#include "core/data/QORIBmeCoreValueSet.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "entity/QORBmePredicates.h"
#include "feature/QORBmOsmSecured.h"
#include "host/component/ZUVObject.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "service/QORBmFrameUtils.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeStamp.h"
#include "support/ModelFixture.h"
#include "support/Patterns.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> prompts;

/// A user who wants to be told twice.
class PromptedUser final : public virtual QORIBmFrameUtils {
    bool PromptMessage(std::string_view, std::string_view, std::string_view,
                       std::span<const ZUVUnicodeString> parameters) override {
        prompts.push_back(parameters[0].Bytes() + " as " + parameters[1].Bytes());
        return prompts.size() < 2;
    }
    void DisplayMessage(MessageKind, std::string_view, std::string_view, std::string_view) override {}
};

ZUV_COMPONENT(PromptedUser, "ZUVBaseUnknown", QORIBmFrameUtils);

class CoreEntity : public ModelFixture {
protected:
    static QORIBmeCoreEntity_var Core(const ZUVBaseUnknown_var& entity) { return CoreOf(entity); }
};

// An entity outside any workspace answers the missing counter value, for which no cache may be reused.
TEST(ChangeStamp, MatchesOnlyTheCounterItWasSetForAndNeverTheMissingValue) {
    QORBmeStamp stamp;
    for (const std::uint32_t counter : {0u, 1u, kNoValue}) EXPECT_FALSE(stamp.Matches(counter)) << counter;
    stamp.Set(7);
    EXPECT_TRUE(stamp.Matches(7));
    EXPECT_FALSE(stamp.Matches(8));
    stamp.Set(kNoValue);
    EXPECT_FALSE(stamp.Matches(kNoValue));
    stamp.Set(0);
    stamp.Reset();
    EXPECT_FALSE(stamp.Matches(0));
}

TEST_F(CoreEntity, KeepsItsIdentifierOnceItCanBeLinkedTo) {
    const QORIBmeCoreEntity_var wait = Core(AddWait("true"));
    ZUVUnicodeString roid, later;
    EXPECT_OK(wait->GetRoid(roid));
    EXPECT_THAT(roid.Bytes(), MatchesPattern("[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}"));
    EXPECT_EQ(wait->GenerateRoid(), E_UNEXPECTED);
    EXPECT_EQ(wait->SetRoid("other"), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);

    SaveAndReopen();
    EXPECT_OK(Core(InstructionsOf(Body())[1])->GetRoid(later));
    EXPECT_EQ(later, roid);
}

TEST_F(CoreEntity, WithoutStoredIdentifierHasNoLinkIdentifier) {
    Store(AddWait("true"), "Roid", "");
    SaveAndReopen();
    TakeBanners();
    TakeSoftAssertions();
    // Reached through the feature tree, so that its front entity is made here.
    const ZUVISpecObject_var body = CoreOf(Body());
    const QORIBmeCoreEntity_var wait = body->ListChildren().front();
    EXPECT_TRUE(wait->GetLateTypedEntity());
    EXPECT_TRUE(TookBanner("Expecting successfull HResult")) << "when its front entity was made";
    EXPECT_EQ(TakeSoftAssertions(), 2);
    std::vector<std::uint8_t> identifier{7};
    EXPECT_EQ(wait->GetRoidIdentifier(identifier), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(CoreEntity, WithoutCustomisationTypeHasNoFrontEntityYetCanBeRemoved) {
    Store(AddWait("true"), "CustoType", "");
    SaveAndReopen();
    const ZUVISpecObject_var body = CoreOf(Body());
    const QORIBmeCoreEntity_var wait = body->ListChildren().front();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->GetLateTypedEntity(), nullptr);
    EXPECT_EQ(wait->GetLateTypedEntity(), nullptr);
    Session().Transact([&] { LifeCycleObject_var(wait)->remove(); });
    EXPECT_TRUE(body->ListChildren().empty());
}

TEST_F(CoreEntity, TellsOfEachFallbackToABaseTypeUntilTheUserDeclines) {
    ZUVDictionary::RegisterCreator("QORBmFrameUtilsImpl", []() -> ZUVBaseUnknown* { return new PromptedUser; });
    for (const char* type : {"First", "Second", "Third"}) Store(AddWait("true"), "CustoType", type);
    SaveAndReopen();
    EXPECT_EQ(InstructionsOf(Body()).Size(), 3);
    EXPECT_THAT(prompts, ElementsAre("First as QORBmeWait", "Second as QORBmeWait"));
}

TEST_F(CoreEntity, FindsItsOwnersAndItsAliasAfterALoad) {
    AddVariable("count", DataType::Integer);
    SaveAndReopen();
    ZUVListValZUVBaseUnknown_var variables;
    ASSERT_OK(Behavior()->ListVars(variables));
    EXPECT_EQ(ZUVIAlias_var(variables[1])->GetAlias(), "count");

    const QORIBmEntity_var variable = variables[1];
    QORIBmBehavior_var behavior;
    QORIBmScenario_var scenario;
    QORIBmLibrary_var library;
    QORIBmWorkspace_var workspace, asked;
    EXPECT_OK(variable->GetOwningBehavior(behavior));
    EXPECT_EQ(behavior, Behavior());
    EXPECT_EQ(variable->GetOwningScenario(scenario), E_FAIL);
    EXPECT_EQ(variable->GetOwningLibrary(library), E_FAIL);
    EXPECT_OK(variable->GetOwningWorkspace(workspace));
    EXPECT_OK(QueryFrontOfParents(*Core(variable), asked));
    EXPECT_EQ(asked, workspace);
    EXPECT_EQ(QueryFrontOfParents(*Core(variable), scenario), S_FALSE);
}

TEST_F(CoreEntity, AskedWhileDetachedFindsItsWorkspaceAgainAfterUndo) {
    AddWait("true");
    SaveAndReopen();
    // Reached through the feature tree, so that nothing has looked for its workspace yet.
    const ZUVISpecObject_var body = CoreOf(Body());
    const ZUVISpecObject_var feature = body->ListChildren().front();
    const QORIBmeCoreEntity_var wait = feature;
    Session().Transact([&] { EXPECT_OK(body->RemoveChild(feature)); });

    ZUVUnicodeString alias;
    EXPECT_EQ(wait->GetWorkspaceCounterVersion(), kNoValue);
    EXPECT_EQ(wait->GetGlobalCounterVersion(), kNoValue);
    EXPECT_EQ(wait->OnModify(), E_UNEXPECTED);
    EXPECT_EQ(wait->GetLateTypedEntity(), nullptr);
    EXPECT_OK(wait->GetAlias(alias));
    EXPECT_EQ(alias, wait->GetID()) << "no counter is a stamp of a cache";
    EXPECT_EQ(TakeSoftAssertions(), 4);

    Session().Undo();
    EXPECT_NE(wait->GetWorkspaceCounterVersion(), kNoValue);
    EXPECT_EQ(wait->OnModify(), S_FALSE);
    EXPECT_TRUE(wait->GetLateTypedEntity());
    EXPECT_OK(wait->GetAlias(alias));
    EXPECT_EQ(alias, "wait true (inf)");
}

TEST_F(CoreEntity, MovesInItsListButNotPastAnEnd) {
    const ZUVBaseUnknown_var a = AddWait("a"), b = AddWait("b"), c = AddWait("c");
    EXPECT_EQ(Core(a)->Move(QORBmForward), E_INVALIDARG);
    EXPECT_EQ(Core(c)->Move(QORBmBackward), E_INVALIDARG);
    EXPECT_OK(Core(a)->Move(QORBmFirst));
    EXPECT_OK(Core(a)->Move(QORBmLast));
    EXPECT_OK(Core(b)->Move(QORBmBackward));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(c, b, a));
}

TEST_F(CoreEntity, WalksItsTreeInPreOrderAndPassesDataSetsBy) {
    AddVariable("hidden", DataType::Integer);
    const QORIBmSequence_var inner = AddSequence();
    const ZUVBaseUnknown_var deep = AddWait("true", inner), last = AddWait("true");
    const QORIBmProcedure_var second = AddProcedure("Second");

    ZUVListValZUVBaseUnknown_var found;
    EXPECT_OK(Core(Behavior())->ListTreeObjectsImplementing(found, IID_QORIBmDataEntity));
    EXPECT_OK(Core(Behavior())->ListTreeObjectsImplementing(found, IID_QORIBmInstruction));
    EXPECT_THAT(found, ElementsAre(Body(), inner, deep, last, BodyOf(second)));

    // The behaviour itself first, when it answers.
    QORIBmProcedure_var main;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(main));
    ZUVListValZUVBaseUnknown_var activities, entities;
    EXPECT_OK(Core(Behavior())->ListTreeObjectsImplementing(activities, IID_QORIBmActivity));
    EXPECT_THAT(activities, ElementsAre(main, second));
    EXPECT_OK(Core(Behavior())->ListTreeObjectsImplementing(entities, IID_QORIBmEntity));
    EXPECT_THAT(entities, ElementsAre(Behavior(), main, Body(), inner, deep, last, second, BodyOf(second)));
}

TEST_F(CoreEntity, AWalkStopsAtAnEntityWithoutFrontAndEachLevelAboveReportsIt) {
    const QORIBmWait_var lost = AddWait("true");
    AddWait("true");
    Store(lost, "CustoType", "Unknown");
    Store(lost, "BaseType", "Unknown");
    SaveAndReopen();

    const ZUVISpecObject_var body = CoreOf(Body());
    const QORIBmeCoreEntity_var wait = body->ListChildren().front();
    const QORIBmeCoreEntity_var procedure = body->GetFather();
    // The failed look-up of a late type and the walk's own check, then one report a level above.
    const struct {
        QORIBmeCoreEntity_var root;
        int softAssertions;
        int found;
    } cases[] = {{wait, 2, 0}, {QORIBmeCoreEntity_var(body), 3, 1}, {procedure, 4, 1}};
    for (const auto& [root, softAssertions, found] : cases) {
        ZUVListValZUVBaseUnknown_var instructions;
        EXPECT_EQ(root->ListTreeObjectsImplementing(instructions, IID_QORIBmInstruction), E_UNEXPECTED);
        EXPECT_EQ(TakeSoftAssertions(), softAssertions);
        EXPECT_EQ(instructions.Size(), found) << "the body, and no wait after the one without front";
    }
}

TEST_F(CoreEntity, AnnouncesAChangeThatNoAttributeRecords) {
    const QORIBmeCoreEntity_var wait = Core(AddWait("true"));
    const std::uint32_t own = wait->GetWorkspaceCounterVersion(), global = wait->GetGlobalCounterVersion();
    EXPECT_EQ(wait->OnModify(), S_FALSE);
    EXPECT_EQ(wait->GetWorkspaceCounterVersion(), own + 1);
    EXPECT_EQ(wait->GetGlobalCounterVersion(), global + 1);

    EXPECT_OK(wait->ForceDirtyState());
    EXPECT_OK(wait->ForceDirtyState());
    EXPECT_THAT(Dump(), testing::HasSubstr("dirty"));
}

TEST_F(CoreEntity, FollowsTheConventionsOfTheCoreInterfaces) {
    const ZUVBaseUnknown_var wait = CoreOf(AddWait(""));
    const QORIBmeCoreErrors_var errors = wait;
    Severity severity = Severity::None;
    ZUVUnicodeString message;
    EXPECT_EQ(errors->CheckErrors(Severity::Warning, &severity, &message), S_FALSE);
    EXPECT_EQ(severity, Severity::None);
    EXPECT_OK(errors->CheckErrors(Severity::ErrorOrWarning, &severity, &message));
    EXPECT_EQ(severity, Severity::Error);
    EXPECT_EQ(message, Message("BMError_UndefinedWaitConditionExpression"));
    EXPECT_OK(errors->CheckErrors(Severity::Error, nullptr, nullptr));

    QORIBmeCoreExpression_var expression;
    const QORIBmeCoreExpressions_var expressions = wait;
    const QORIBmeCoreTypingConstraints_var constraints = wait;
    for (const int index : {0, expressions->GetExpressionCount() + 1}) {
        EXPECT_EQ(expressions->GetExpression(index, expression), E_FAIL) << index;
    }
    for (const int index : {0, constraints->GetTypingConstraintCount() + 1}) {
        EXPECT_EQ(constraints->GetTypingConstraint(index, expression), E_FAIL) << index;
    }
    EXPECT_FALSE(expression);

    const QORIBmeCoreEntity_var entity = wait;
    EXPECT_EQ(entity->QueryInterfaceOnParents(IID_QORIBmBehavior, nullptr), E_INVALIDARG);
    void* answer = &message;
    EXPECT_EQ(entity->QueryInterfaceOnParents(IID_QORIBmWait, &answer), S_FALSE);
    EXPECT_EQ(answer, nullptr);
}

TEST_F(CoreEntity, ARefusedCreationLeavesNotEvenADataSet) {
    const QORIBmProcedure_var procedure = AddProcedure("Main");
    const std::string before = Dump();
    const ZUVString noVariable = "QORBmeWait";
    QORIBmLocalVar_var variable;
    EXPECT_TRUE(FAILED(procedure->CreateVar("v", DataType::Integer, variable, &noVariable)));
    EXPECT_TRUE(FAILED(Behavior()->CreateVar("v", DataType::Integer, variable, &noVariable)));
    EXPECT_TRUE(TookBanner("QORFailed"));
    TakeSoftAssertions();
    EXPECT_EQ(Dump(), before);
}

TEST_F(CoreEntity, AMigrationDictatesNameAndIdentifierEvenWhenTheNameIsTaken) {
    using Migration = QORBm2MigrationTransaction;
    AddVariable("count", DataType::Integer);
    EXPECT_OK(Migration::DeclareFinalType("QORBmeLocalVar", "QORBmeLocalVar", /*reset=*/false));
    EXPECT_OK(Migration::DeclareFinalIDs("LocalVar", "count", "former identifier", /*reset=*/false));
    Migration::StartTransaction();
    const QORIBmeCoreEntity_var migrated = Core(AddVariable("ignored", DataType::Integer));
    Migration::EndTransaction();

    ZUVUnicodeString roid;
    EXPECT_OK(migrated->GetRoid(roid));
    EXPECT_EQ(roid, "former identifier");
    EXPECT_EQ(migrated->GetID(), "count");
}

TEST_F(CoreEntity, APendingRemovalWaitsForTheNextCreation) {
    const QORIBmWait_var doomed = AddWait("true");
    QORIBmeCoreWorkspace_var(Core(doomed)->GetWorkspace())->AddPendingRemoval(doomed);
    EXPECT_FALSE(doomed->IsNull());
    const ZUVBaseUnknown_var next = AddWait("true");
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(next));

    QORIBmeCoreWorkspace_var(Core(next)->GetWorkspace())->AddPendingRemoval(next);
    SaveAndReopen();
    AddWait("true");
    EXPECT_EQ(InstructionsOf(Body()).Size(), 2) << "an unload forgets what was pending";
}

TEST_F(CoreEntity, TheWalksExcuseTheDataOfAnInstance) {
    const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
    Session().AddInstance(cell, Session().FindProduct("Robot"), "Arm");
    AddIO("Speed", DataType::Integer, QORBmIODirection::In);
    ZUVListValZUVBaseUnknown_var instances, ios, found;
    ASSERT_OK(QORIBmInstantiator_var(BehaviorOf(cell))->ListBehaviorInstances(instances));
    ASSERT_OK(QORIBmBehaviorInstance_var(instances[1])->ListIOs(ios, /*expandArrays=*/false));
    EXPECT_FALSE(ZUVILinkableObject_var(ios[1])) << "a view is transient";
    ASSERT_OK(QORIBmIO_var(ios[1])->SetDefaultValue("3"));
    ASSERT_OK(QORIBmEntity_var(ios[1])->SetApplicativeValue("Note", "stored with the instance"));

    EXPECT_OK(Core(instances[1])->ListTreeObjectsImplementing(found, IID_QORIBmEntity));
    EXPECT_THAT(found, ElementsAre(instances[1]));
    EXPECT_EQ(Core(instances[1])->MoveRelativeTo(QORBmForward, ios[1]), E_INVALIDARG);

    // Such data carry no late types.
    const ZUVISpecObject_var instance = CoreOf(instances[1]);
    const std::vector<ZUVISpecObject_var> data = instance->ListSpecObjects(instance->GetAttrKey("EntityInstanceData"));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(QORIBmeCoreEntity_var(data[0])->SetCustoAndBaseTypes("", ""), S_FALSE);
}

TEST_F(CoreEntity, TakesOnlyAConcreteKindOfABaseTypeAsItsLateTypes) {
    const QORIBmeCoreEntity_var wait = Core(AddWait("true"));
    const std::pair<const char*, const char*> refused[] = {
        {"", ""}, {"QORBmeWait", ""}, {"", "QORBmeWait"}, {"QORBmeWait", "QORBmeLoop"}};
    for (const auto& [base, custo] : refused) {
        EXPECT_EQ(wait->SetCustoAndBaseTypes(base, custo), E_UNEXPECTED) << base << '/' << custo;
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
    ZUVUnicodeString type;
    EXPECT_OK(wait->GetCustoType(type));
    EXPECT_EQ(type, "QORBmeWait");
    EXPECT_OK(wait->SetCustoAndBaseTypes("QORBmeWait", "QORBmeWait"));
}

TEST_F(CoreEntity, MakesItsValueSetsOnlyWhenAsked) {
    const QORIBmeCoreEntity_var wait = Core(AddWait("true"));
    QORIBmeCoreValueSet_var values;
    EXPECT_EQ(wait->GetValueSet(ValueSetKind::Applicative, /*create=*/false, values), S_FALSE);
    EXPECT_FALSE(values);
    EXPECT_OK(wait->GetValueSet(ValueSetKind::Applicative, /*create=*/true, values));
    EXPECT_EQ(ZUVISpecObject_var(values)->GetName(), "ApplicativeSet");
    QORIBmeCoreValueSet_var again;
    EXPECT_OK(wait->GetValueSet(ValueSetKind::Applicative, /*create=*/false, again));
    EXPECT_EQ(again, values);

    QORIBmBehavior_var behavior;
    EXPECT_OK(Core(Behavior())->GetOwningBehavior(behavior));
    EXPECT_EQ(behavior, Behavior());
}

TEST_F(CoreEntity, IsPastedAtThePlaceAskedForAndOnlyInItsOwnDocument) {
    const ZUVBaseUnknown_var a = AddWait("a"), b = AddWait("b"), pasted = AddWait("pasted");
    const ZUVISpecObject_var owner = CoreOf(Body());
    const auto paste = [&](const ZUVBaseUnknown_var& entity, PasteMode mode) {
        const ZUVISpecObject_var feature = CoreOf(entity);
        feature->GetFather()->RemoveChild(feature);
        return QORBmOsmSecured::InsertAtPastePosition(owner, owner->GetAttrKey("Instructions"), feature, mode,
                                                      CoreOf(b));
    };
    const std::pair<PasteMode, int> places[] = {{PasteMode::First, 1},  {PasteMode::After, 3},  {PasteMode::Before, 2},
                                                {PasteMode::Append, 3}, {PasteMode::Before, 2}, {PasteMode{0}, 3}};
    for (const auto& [mode, position] : places) {
        EXPECT_OK(paste(pasted, mode));
        EXPECT_EQ(InstructionsOf(Body())[position], pasted);
    }

    // A target in a longer list gives a place beyond the end of this one.
    const QORIBmSequence_var longer = BodyOf(AddProcedure("Longer"));
    for (int count = 0; count < 4; ++count) AddWait("true", longer);
    const ZUVISpecObject_var lone = CoreOf(AddWait("lone", BodyOf(AddProcedure("Lone"))));
    const ZUVISpecObject_var loneBody = lone->GetFather();
    EXPECT_EQ(QORBmOsmSecured::InsertAtPastePosition(loneBody, loneBody->GetAttrKey("Instructions"), CoreOf(pasted),
                                                     PasteMode::Before, CoreOf(InstructionsOf(longer)[3])),
              E_FAIL);
    EXPECT_TRUE(TookBanner("Out of range"));

    const QORIBmBehavior_var other = BehaviorOf(Session().CreateProduct("Other"));
    const ZUVBaseUnknown_var foreign = AddWait("foreign", BodyOf(AddProcedure("Main", other)));
    const ZUVISpecObject_var foreignFeature = CoreOf(foreign);
    EXPECT_TRUE(QORBmOsmSecured::IsInterDocLink(owner, foreignFeature));
    EXPECT_FALSE(QORBmOsmSecured::IsInterDocLink(owner, ZUVMake<ZUVObject>("Unstored")));
    foreignFeature->GetFather()->RemoveChild(foreignFeature);
    const ZUVISpecAttrKey* const instructions = owner->GetAttrKey("Instructions");
    EXPECT_EQ(QORBmOsmSecured::InsertAtPosition(owner, instructions, foreignFeature, 1), E_ACCESSDENIED);
    EXPECT_EQ(QORBmOsmSecured::SetSpecObject(owner, instructions, foreignFeature, 0), E_ACCESSDENIED);
    EXPECT_EQ(QORBmOsmSecured::InsertAtPastePosition(owner, instructions, foreignFeature, PasteMode::Append, nullptr),
              E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_THAT(InstructionsOf(Body()), ElementsAre(a, b, pasted));
    EXPECT_FALSE(QORBmOsmSecured::RetrieveStartupUsingFormerAPI("QORBmeCoreWait", owner->GetFeatContainer()));
}

TEST_F(CoreEntity, OnceDeletedEachRouteHasItsOwnAnswer) {
    const QORIBmEntity_var io = AddIO("Start", DataType::Boolean, QORBmIODirection::In);
    EXPECT_EQ(ProblemOf(io), "");
    EXPECT_TRUE(ZUVILinkableObject_var(io));
    QORIBmConst_var constant;
    ASSERT_OK(Behavior()->CreateConst("Limit", DataType::Integer, "1", constant));
    EXPECT_TRUE(ZUVILinkableObject_var(constant));
    QORIBmProxy_var ioProxy;
    ASSERT_OK(io->FindOrAttachProxy("QORLcmProxy", "", "QORLcmPLM.feat", ioProxy));
    // The front object removes with a context of 0 whatever it is given, so the proxy goes too.
    LifeCycleObject_var(io)->remove(/*closeContext=*/1);
    EXPECT_TRUE(ioProxy->IsNull());

    EXPECT_FALSE(ZUVILinkableObject_var(io));
    EXPECT_FALSE(LifeCycleObject_var(io));
    EXPECT_FALSE(QORIsBmeEntityCCPable(io.Get()));
    EXPECT_EQ(ZUVIAlias_var(io)->GetAlias(), "Dead");
    EXPECT_EQ(QORIBmeEntity_var(io)->GetTag(), kNoValue);
    EXPECT_EQ(ProblemOf(io), "");

    bool inError = true;
    QORIBmProxy_var proxy;
    QORIBmBehavior_var behavior;
    EXPECT_EQ(io->IsInError(inError), E_FAIL);
    EXPECT_FALSE(inError);
    EXPECT_EQ(io->AttachProxy("QORLcmProxy", proxy), E_FAIL);
    EXPECT_EQ(io->GetOwningBehavior(behavior), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}

TEST_F(CoreEntity, OnceDeletedAnActivityDeniesItsProxyAndEmptiesTheHandle) {
    QORIBmActivity_var activity;
    ASSERT_OK(AddProcedure("Load")->CreateLocalActivity("Pick", activity));
    QORIBmActivityProxy_var proxy;
    ASSERT_OK(activity->FindOrAttachProxy("BMTrajectory", "", "WUNPLMBehavior.feat", proxy));
    LifeCycleObject_var(activity)->remove(/*closeContext=*/0);

    QORIBmActivityProxy_var found = proxy;
    EXPECT_EQ(activity->GetProxy(found), E_ACCESSDENIED);
    EXPECT_FALSE(found);
    EXPECT_EQ(activity->FindOrAttachProxy("BMTrajectory", "", "WUNPLMBehavior.feat", found), E_ACCESSDENIED);
    ZUVUnicodeString name = "kept";
    EXPECT_EQ(activity->GetName(name), E_ACCESSDENIED);
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}

// The front objects' own removal always removes with a context of 0.
TEST_F(CoreEntity, ARemovalThatClosesTheDocumentTellsNeitherTheFrontEntityNorTheProxies) {
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("Pick", activity));
    QORIBmActivityProxy_var proxy;
    ASSERT_OK(activity->FindOrAttachProxy("BMTrajectory", "", "WUNPLMBehavior.feat", proxy));
    QORIBmActivityRun_var run;
    ASSERT_OK(Body()->CreateActivityRun(activity, run));

    LifeCycleObject_var(CoreOf(run))->remove(/*closeContext=*/1);
    EXPECT_TRUE(run->IsNull());
    EXPECT_FALSE(activity->IsNull()) << "the run did not take its local activity along";
    LifeCycleObject_var(CoreOf(activity))->remove(/*closeContext=*/1);
    EXPECT_TRUE(activity->IsNull());
    EXPECT_FALSE(proxy->IsNull());

    ASSERT_OK(Behavior()->CreateLocalActivity("Place", activity));
    ASSERT_OK(Body()->CreateActivityRun(activity, run));
    LifeCycleObject_var(run)->remove(/*closeContext=*/1);
    EXPECT_TRUE(activity->IsNull());
}

TEST_F(CoreEntity, TwoInstructionsOfOneProcedureMayNotShareALabel) {
    const QORIBmInstruction_var body = Body();
    EXPECT_OK(body->RenameLabel("Top", false));
    EXPECT_EQ(ProblemOf(body), "");

    const QORIBmInstruction_var first = AddWait("true"), second = AddWait("true", AddSequence());
    const QORIBmInstruction_var elsewhere = AddWait("true", BodyOf(AddProcedure("Other")));
    for (const auto& wait : {first, second, elsewhere}) Store(wait, "Label", "Again");
    EXPECT_EQ(ProblemOf(first), Message("BMError_RedeclarationLabel", {"Again"}));
    EXPECT_EQ(ProblemOf(second), ProblemOf(first));
    EXPECT_EQ(ProblemOf(elsewhere), "");
}

TEST_F(CoreEntity, ShowsItsAliasElseItsNameOrDescriptionAsSoonAsEitherChanges) {
    const QORIBmeCoreEntity_var variable = CoreOf(AddVariable("count", DataType::Integer));
    ZUVUnicodeString alias;
    EXPECT_OK(variable->GetAlias(alias));
    EXPECT_EQ(alias, "count");
    EXPECT_OK(variable->SetAlias("Counter"));
    EXPECT_OK(variable->GetAlias(alias));
    EXPECT_EQ(alias, "Counter");
    EXPECT_EQ(variable->GetID(), "count");
    EXPECT_OK(variable->SetAlias(""));
    EXPECT_OK(variable->GetAlias(alias));
    EXPECT_EQ(alias, "count");
    EXPECT_OK(variable->SetID("renamed"));
    EXPECT_OK(variable->GetAlias(alias));
    EXPECT_EQ(alias, "renamed");
    const QORIBmWait_var wait = AddWait("true");
    const QORIBmeCoreEntity_var w = CoreOf(wait);
    EXPECT_OK(w->GetAlias(alias));
    EXPECT_EQ(alias, "wait true (inf)");
    ASSERT_OK(wait->SetCondition("false"));
    EXPECT_OK(w->GetAlias(alias));
    EXPECT_EQ(alias, "wait false (inf)");
    EXPECT_OK(w->SetAlias("")) << "unsetting an absent alias";
}

TEST_F(CoreEntity, TakesAnotherIdentifierOnlyBeforeItsFrontEntityIsMade) {
    AddWait("true");
    SaveAndReopen();
    const ZUVISpecObject_var body = CoreOf(Body());
    const QORIBmeCoreEntity_var wait = body->ListChildren().front();
    EXPECT_EQ(wait->SetRoid(""), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_OK(wait->SetRoid("abc"));
    ZUVUnicodeString roid;
    ZUVString text;
    std::vector<std::uint8_t> bytes{9, 9};
    EXPECT_OK(wait->GetRoid(roid));
    EXPECT_EQ(roid, "abc");
    EXPECT_OK(wait->GetRoidString(text));
    EXPECT_EQ(text, "abc");
    EXPECT_OK(wait->GetRoidIdentifier(bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_OK(wait->GenerateRoid());
    EXPECT_OK(wait->GetRoid(roid));
    EXPECT_EQ(roid.Bytes().size(), 36u);
    EXPECT_OK(wait->GetRoidIdentifier(bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), roid.Bytes());
}

TEST_F(CoreEntity, DerivesItsBaseTypeFromTheCatalogWhenNoneIsStored) {
    const QORIBmeCoreEntity_var wait = CoreOf(AddWait("true"));
    ZUVUnicodeString stored, derived;
    EXPECT_OK(wait->GetBaseType(stored));
    EXPECT_EQ(stored, "QORBmeWait");
    const ZUVISpecObject_var feature = wait;
    EXPECT_OK(feature->SetString(feature->GetAttrKey("BaseType"), ""));
    EXPECT_OK(wait->GetBaseType(derived));
    EXPECT_EQ(derived, stored);
}

TEST_F(CoreEntity, KeepsApplicativeAndSystemValuesApart) {
    const QORIBmeCoreEntity_var wait = CoreOf(AddWait("true"));
    ZUVUnicodeString value = "kept";
    ZUVListValZUVUnicodeString keys{"stale"};
    EXPECT_EQ(wait->GetApplicativeValue("k", value), S_FALSE);
    EXPECT_EQ(wait->ListOfApplicativeData(keys), S_FALSE);
    EXPECT_TRUE(keys.empty());
    EXPECT_OK(wait->SetApplicativeValue("k", "v"));
    EXPECT_OK(wait->GetApplicativeValue("k", value));
    EXPECT_EQ(value, "v");
    keys = {"stale"};
    EXPECT_OK(wait->ListOfApplicativeData(keys));
    EXPECT_THAT(keys, ElementsAre("k"));
    EXPECT_OK(wait->SetSystemValue("s", "w"));
    EXPECT_OK(wait->GetSystemValue("s", value));
    EXPECT_EQ(value, "w");
    EXPECT_EQ(wait->GetApplicativeValue("s", value), S_FALSE);
    QORIBmeCoreValueSet_var sys;
    EXPECT_OK(wait->GetValueSet(ValueSetKind::System, false, sys));
    EXPECT_EQ(ZUVISpecObject_var(sys)->GetName(), "SystemSet");
    EXPECT_OK(wait->SetApplicativeValue("k", ""));
    keys = {"stale"};
    EXPECT_EQ(wait->ListOfApplicativeData(keys), S_FALSE);
    EXPECT_TRUE(keys.empty());
}

TEST_F(CoreEntity, RefusesAWorkspaceThatIsNone) {
    const QORIBmeCoreEntity_var wait = CoreOf(AddWait("true"));
    EXPECT_EQ(wait->SetWorkspace(ZUVMake<ZUVObject>("Plain")), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(wait->ResolveWorkspace()) << "an emptied workspace is looked for again";
    const QORIBmeCoreEntity_var w2 = CoreOf(AddWait("true"));
    EXPECT_EQ(w2->SetWorkspace(nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(CoreEntity, AsksItsOwnFrontEntityBeforeItsAncestors) {
    const QORIBmeCoreEntity_var wait = CoreOf(AddWait("true"));
    void* answer = nullptr;
    EXPECT_EQ(wait->QueryInterfaceOnSelfOrParents(IID_QORIBmWait, nullptr), E_INVALIDARG);
    EXPECT_OK(wait->QueryInterfaceOnSelfOrParents(IID_QORIBmWait, &answer));
    EXPECT_EQ(static_cast<QORIBmWait*>(answer), QORIBmWait_var(wait->GetLateTypedEntity()).Get());
    if (answer) static_cast<QORIBmWait*>(answer)->Release();
    EXPECT_OK(wait->QueryInterfaceOnSelfOrParents(IID_QORIBmBehavior, &answer));
    EXPECT_EQ(static_cast<QORIBmBehavior*>(answer), Behavior().Get());
    if (answer) static_cast<QORIBmBehavior*>(answer)->Release();
    EXPECT_OK(wait->QueryInterfaceOnParents(IID_QORIBmSequence, &answer));
    EXPECT_EQ(static_cast<QORIBmSequence*>(answer), Body().Get());
    if (answer) static_cast<QORIBmSequence*>(answer)->Release();
}

}  // namespace
