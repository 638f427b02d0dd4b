#include "WorkspaceFixture.h"
#include "core/behavior/QORIBmeCoreBehavior.h"
#include "host/base/ZUVError.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVObject.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/plm/ZUVPLMComponents.h"
#include "host/plm/ZUVProductStructure.h"
#include "host/simulation/ZUVSimulation.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "host/view/ZUVIncidents.h"
#include "interfaces/workspace/QORIBmMutableWorkspace.h"
#include "interfaces/workspace/QORIBmSimulationWorkspace.h"
#include "linkage/QORIBmContextualBehaviorDataTransfer.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "migration/QORBmWorkspaceBindingParams.h"
#include "shared/QORBmeFrontAndCore.h"
#include "workspace/QORIBmeRootSet.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using WorkspaceAccess = WorkspaceFixture;
using WorkspaceLoad = WorkspaceFixture;

bool HasAnyContainer(const WUNIPLMBmWorkspaceStorageAbstraction_var& storage) {
    ZUVBaseUnknown_var container;
    return storage->FindContainer("WUNPLMBmActivityCont", container) == S_OK ||
           storage->FindContainer("WUNPLMBmLogicCont", container) == S_OK;
}

/// Remembers the behaviour that it was asked to copy from.
class RecordingTransfer final : public QORExtIBmContextualBehaviorDataTransfer {
public:
    HRESULT FillFromUninstantiatedAbsoluteBehavior(const QORIBmBehavior_var& behavior) override {
        sources.Append(behavior);
        return S_OK;
    }

    ZUVListValZUVBaseUnknown_var sources;
};

/// A product whose customised behaviour lookup raises a host error.
class RaisingProduct final : public WUNIPLMBmBehavioralCusto {
public:
    HRESULT GetCustomBehaviorRep(ZUVBaseUnknown_var&, const WUNBehaviorLookup&) override {
        throw ZUVError("RaisingProduct", "Tests");
    }
};

/// Notes what each of its lookups is asked, and finds nothing.
class RecordingProduct final : public WUNIPLMBmPrivateBehavioral, public WUNIPLMBmBehavioralCusto {
public:
    HRESULT GetWorkspace(ZUVBaseUnknown_var&, const WUNBehaviorLookup&) override { return E_NOTIMPL; }
    HRESULT GetWorkspace(ZUVBaseUnknown_var&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                         const WUNBehaviorLookup&) override {
        return E_NOTIMPL;
    }
    HRESULT GetBehaviorRep(ZUVBaseUnknown_var&, const WUNBehaviorLookup& lookup) override {
        asked.push_back({"standard", lookup});
        bindingWords.push_back(QORBmWorkspaceBindingParams::gGlobalParams);
        return S_FALSE;
    }
    HRESULT GetCustomBehaviorRep(ZUVBaseUnknown_var&, const WUNBehaviorLookup& lookup) override {
        asked.push_back({"custom", lookup});
        bindingWords.push_back(QORBmWorkspaceBindingParams::gGlobalParams);
        return S_FALSE;
    }

    static inline std::vector<std::pair<std::string, WUNBehaviorLookup>> asked;
    static inline std::vector<std::uint32_t> bindingWords;
};

/// Notes the members whose knowledge relations a container is asked to restore, at each initialisation.
class RecordingKnowledgeFactory final : public virtual ZUVIKweInternalFactory {
public:
    HRESULT RestoreRelations(const ZUVListValZUVBaseUnknown_var& members) override {
        restored.push_back(members);
        return E_FAIL;  // not looked at
    }

    static inline std::vector<ZUVListValZUVBaseUnknown_var> restored;
};

/// Makes a behaviour one of the members that have knowledge relations.
class RestorableBehavior final : public virtual ZUVIParmRestore {};

/// An object of a workspace's type that is no feature, and so has no feature container.
class FeaturelessWorkspace final : public virtual ZUVBaseUnknown {};

}  // namespace

ZUV_EXTENSION(RecordingTransfer, "QORBmeBehavior", BOA(QORIBmContextualBehaviorDataTransfer));
ZUV_EXTENSION(RecordingKnowledgeFactory, "WUNPLMBmActivityCont", BOA(ZUVIKweInternalFactory));
ZUV_EXTENSION(RestorableBehavior, "QORBmeCoreBehavior", BOA(ZUVIParmRestore));
ZUV_COMPONENT(FeaturelessWorkspace, "QORBmeCoreBehaviorWorkspace");
ZUV_COMPONENT(RaisingProduct, ZUVPLMLateType::kProduct, WUNIPLMBmBehavioralCusto);
ZUV_CREATABLE(RaisingProduct);
ZUV_COMPONENT(RecordingProduct, ZUVPLMLateType::kProduct, WUNIPLMBmPrivateBehavioral, WUNIPLMBmBehavioralCusto);
ZUV_CREATABLE(RecordingProduct);

TEST_F(WorkspaceAccess, CreatesOnceAndFindsAfterwards) {
    const QORIBmWorkspaceAccess_var representation = RepresentationOf();
    QORIBmWorkspace_var found;
    ZUVString initClass = "unset";
    EXPECT_EQ(representation->FindWorkspace(found), S_FALSE);
    EXPECT_EQ(representation->GetWorkspaceInitClass(initClass), S_FALSE);
    EXPECT_EQ(initClass, "") << "without an engine workspace the older model answers";
    EXPECT_FALSE(HasAnyContainer(representation));

    const QORIBmeWorkspace_var created = CreateWorkspace("WUNPLMBmWorkspace");
    EXPECT_EQ(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceLibrary", found), S_FALSE);
    EXPECT_EQ(found, created);
    EXPECT_TRUE(HasAnyContainer(representation));
    EXPECT_OK(representation->GetWorkspaceInitClass(initClass));
    EXPECT_EQ(initClass, kResourceDefault);
    EXPECT_EQ(ZUVIAlias_var(created)->GetAlias(), ZUVIInstance_var(representation)->GetValue("PLM_ExternalID"));
    // The attribute replaces the text that it is given; the identifying attributes are appended to it.
    const ZUVUnicodeString externalId = ZUVIInstance_var(representation)->GetValue("PLM_ExternalID").value_or("");
    for (const bool attributeOnly : {true, false}) {
        ZUVUnicodeString text = "kept:";
        EXPECT_OK(created->GetPLMExternalID(text, attributeOnly));
        EXPECT_EQ(text, attributeOnly ? externalId : "kept:" + externalId);
    }

    const QORIBmBehavior_var behavior = BehaviorIn(created);
    EXPECT_EQ(ZUVIAlias_var(behavior)->GetAlias(), "Behavior_Robot");
    EXPECT_OK(created->CreateDefaultContent());
    EXPECT_EQ(BehaviorIn(created), behavior);
}

TEST_F(WorkspaceAccess, OnlyAWorkspaceFoundOrCreatedNowRedrawsItsRepresentation) {
    const ZUVIRedrawEvent_var representation = RepresentationOf();
    const QORIBmeWorkspaceAccess_var engine = representation;
    const unsigned before = representation->GetRedrawCount();
    QORIBmeWorkspace_var workspace;
    ASSERT_OK(engine->FindOrCreateWorkspace(kResourceDefault, workspace));
    EXPECT_EQ(representation->GetRedrawCount(), before + 1);
    EXPECT_EQ(engine->FindOrCreateWorkspace(kResourceDefault, workspace), S_FALSE);
    EXPECT_OK(engine->CreateWorkspace(kResourceDefault, workspace));
    EXPECT_EQ(representation->GetRedrawCount(), before + 1);
}

TEST_F(WorkspaceAccess, CreatingBesideAnExistingWorkspaceMakesTheNewOneTheRootSets) {
    const QORIBmeWorkspace_var first = CreateWorkspace();
    QORIBmeWorkspace_var second;
    ASSERT_OK(QORIBmeWorkspaceAccess_var(RepresentationOf())->CreateWorkspace("WUNPLMBmWorkspaceLibrary", second));
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetFeatureContainer(), first->GetFeatureContainer());
    EXPECT_EQ(FindWorkspace(), second);
    EXPECT_EQ(InitClassOf(second), "WUNPLMBmWorkspaceLibrary");
}

TEST_F(WorkspaceAccess, AMigrationDoesNotTakeOverTheRootSetOfAnEngineWorkspace) {
    const QORIBmeWorkspace_var first = CreateWorkspace();
    QORBm2MigrationTransaction::StartTransaction();
    QORIBmeWorkspace_var second;
    EXPECT_EQ(QORIBmeWorkspaceAccess_var(RepresentationOf())->CreateWorkspace(kResourceDefault, second), E_UNEXPECTED);
    QORBm2MigrationTransaction::EndTransaction();
    EXPECT_GT(TakeSoftAssertions(), 0);
    EXPECT_FALSE(second);
    EXPECT_EQ(FindWorkspace(), first);
}

TEST_F(WorkspaceAccess, AWorkspaceOfNoRepresentationFindsNoNameForItsBehaviourAndMakesNone) {
    const QORIBmeWorkspace_var workspace = CreateLooseWorkspace();
    ASSERT_TRUE(workspace);
    QORIBmBehavior_var behavior;
    Session().Transact([&] { EXPECT_EQ(workspace->CreateDefaultContent(), E_UNEXPECTED); });
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(QORIBmBehaviorWorkspace_var(workspace)->GetBehavior(behavior), E_FAIL);
    EXPECT_FALSE(behavior);
}

TEST_F(WorkspaceAccess, AnInitClassThatCannotBeUsedIsRefusedWithNothingStored) {
    const QORIBmWorkspaceAccess_var representation = RepresentationOf();
    QORIBmWorkspace_var workspace;

    EXPECT_EQ(representation->FindOrCreateWorkspace("NotInstalled", workspace), E_ACCESSDENIED);
    EXPECT_EQ(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceSpec", workspace), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_EQ(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    QORBmWorkspaceBindingParams restricted;
    restricted.StartTransaction(QORBmWorkspaceBindingParams::kRestrictedLookup);
    EXPECT_EQ(representation->FindOrCreateWorkspace("WUNPLMBmWorkspaceReview", workspace), E_UNEXPECTED);
    restricted.EndTransaction();
    EXPECT_EQ(TakeSoftAssertions(), 1);

    EXPECT_FALSE(workspace);
    EXPECT_FALSE(HasAnyContainer(representation));
}

TEST_F(WorkspaceAccess, AHiddenWorkspaceBecomesVisibleInPlace) {
    const WUNIPLMRMResourceAttributes_var part = Session().CreateProduct("Part", WUNResourceType::ManufacturedProduct);
    QORIBmWorkspace_var created;
    ASSERT_OK(QORIBmBehavioralRestricted_var(part)->GetBehaviorWithBindingParams(created, true));
    SaveAndReopen();

    const QORIBmeWorkspace_var workspace = FindWorkspace("Part");
    EXPECT_FALSE(workspace->IsInactive());
    EXPECT_EQ(TypeOf(workspace), QORBmWorkspaceType::Hidden);
    EXPECT_FALSE(QORIBmBehaviorWorkspace_var(workspace));
    EXPECT_EQ(workspace->CreateDefaultContent(), S_FALSE);
    const QORIBmMutableWorkspace_var hidden = workspace;
    EXPECT_EQ(hidden->ConvertToBehaviorWorkspace(), S_FALSE);
    EXPECT_EQ(TypeOf(workspace), QORBmWorkspaceType::Hidden);

    ASSERT_OK(WUNIPLMRMResourceAttributes_var(Session().FindProduct("Part"))
                  ->SetResourceType(WUNResourceType::Organizational));
    ASSERT_OK(hidden->ConvertToBehaviorWorkspace());
    EXPECT_EQ(FindWorkspace("Part"), workspace);
    EXPECT_EQ(TypeOf(workspace), QORBmWorkspaceType::Behavior);
    EXPECT_FALSE(workspace->Answers(IID_QORIBmMutableWorkspace));
    EXPECT_EQ(InitClassOf(workspace), "QORPspWorkspace");
    EXPECT_EQ(BehaviorIn(workspace)->IsA(), "QORBmeStationBehavior");

    SaveAndReopen();
    EXPECT_EQ(TypeOf(FindWorkspace("Part")), QORBmWorkspaceType::Behavior);
    EXPECT_EQ(BehaviorIn(FindWorkspace("Part"))->IsA(), "QORBmeStationBehavior");
}

TEST_F(WorkspaceAccess, ABehaviorIsMadeAndAHiddenWorkspaceConvertedOnlyOnRequest) {
    const QORIBmBehavioral_var bare = Session().CreateProduct("Bare", WUNResourceType::Organizational);
    QORIBmBehavior_var behavior = Behavior();
    EXPECT_EQ(bare->GetBehavior(behavior, /*create=*/false), S_FALSE);
    EXPECT_FALSE(behavior);
    EXPECT_OK(bare->GetBehavior(behavior, /*create=*/true));
    ASSERT_TRUE(behavior);
    QORIBmBehavior_var existing;
    EXPECT_OK(bare->GetExistingBehavior(existing));
    EXPECT_EQ(existing, behavior);

    const auto part = Session().CreateProduct("Part", WUNResourceType::ManufacturedProduct);
    QORIBmWorkspace_var hidden;
    ASSERT_OK(QORIBmBehavioralRestricted_var(part)->GetBehaviorWithBindingParams(hidden, true));
    ASSERT_OK(WUNIPLMRMResourceAttributes_var(part)->SetResourceType(WUNResourceType::Organizational));
    EXPECT_EQ(QORIBmBehavioral_var(part)->GetBehavior(behavior, /*create=*/false), S_FALSE);
    EXPECT_EQ(QORIBmBehavioral_var(part)->GetExistingBehavior(behavior), S_FALSE);
    EXPECT_EQ(TypeOf(FindWorkspace("Part")), QORBmWorkspaceType::Hidden);
    EXPECT_OK(QORIBmBehavioral_var(part)->GetBehavior(behavior, /*create=*/true));
    EXPECT_TRUE(behavior);
    EXPECT_EQ(TypeOf(FindWorkspace("Part")), QORBmWorkspaceType::Behavior);
}

TEST_F(WorkspaceAccess, TheExistingBehaviorIsCustomisedOnlyWithoutInstanceCleanUp) {
    const QORIBmBehavioral_var raising = ZUVInstantiateComponent("RaisingProduct");
    ASSERT_TRUE(raising);
    QORIBmBehavior_var behavior;
    EXPECT_NO_THROW(raising->GetExistingBehavior(behavior));
    QORBmSwitches::Set(QORBmSwitch::BehaviorInstanceCleanup, 0);
    EXPECT_THROW(raising->GetExistingBehavior(behavior), ZUVError);
    QORBmSwitches::Reset();
}

TEST_F(WorkspaceAccess, EachLookupIsToldWhatItsCallerAsked) {
    const ZUVBaseUnknown_var recording = ZUVInstantiateComponent("RecordingProduct");
    ASSERT_TRUE(QORIBmBehavioral_var(recording));
    const ZUVBaseUnknown_var context = Session().CreateProduct("Cell"), option = Session().CreateProduct("Option");
    QORIBmBehavior_var behavior = Behavior();
    EXPECT_EQ(QORIBmBehavioralRestricted_var(recording)->GetBehaviorWithOption(behavior, true, 7, option), S_FALSE);
    EXPECT_FALSE(behavior);
    EXPECT_EQ(QORIBmBehavioral_var(recording)->GetBehaviorInContext(context, behavior, false, 3, option), S_FALSE);
    EXPECT_EQ(QORIBmBehavioral_var(recording)->GetBehavior(behavior, true, 5), S_FALSE);
    EXPECT_EQ(QORIBmBehavioral_var(recording)->GetExistingBehavior(behavior), S_FALSE) << "the clean-up is on";
    QORIBmWorkspace_var workspace;
    EXPECT_EQ(QORIBmBehavioralRestricted_var(recording)->GetBehaviorWithBindingParams(workspace, false, 2), S_FALSE);
    EXPECT_FALSE(behavior || workspace);

    using Asked = std::tuple<std::string, bool, ZUVBaseUnknown_var, int, bool, ZUVBaseUnknown_var, ZUVBaseUnknown_var>;
    std::vector<Asked> asked;
    for (const auto& [lookup, what] : RecordingProduct::asked) {
        asked.emplace_back(lookup, what.create, what.context, what.type, what.inContext, what.option,
                           what.secondOption);
    }
    EXPECT_THAT(asked, testing::ElementsAre(Asked{"custom", true, nullptr, 7, false, nullptr, option},
                                            Asked{"standard", true, nullptr, 7, false, nullptr, nullptr},
                                            Asked{"custom", false, context, 3, true, option, nullptr},
                                            Asked{"standard", false, context, 3, true, option, nullptr},
                                            Asked{"custom", true, nullptr, 5, false, nullptr, nullptr},
                                            Asked{"standard", true, nullptr, 5, false, nullptr, nullptr},
                                            Asked{"standard", false, nullptr, 0, false, nullptr, nullptr},
                                            Asked{"custom", false, nullptr, 2, false, nullptr, nullptr},
                                            Asked{"standard", false, nullptr, 2, false, nullptr, nullptr}));
    EXPECT_THAT(RecordingProduct::bindingWords, ElementsAre(0, 0, 0, 0, 0, 0, 0, 1, 1))
        << "the restricted lookup alone raises its flag";
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 0u);
    RecordingProduct::asked.clear();
    RecordingProduct::bindingWords.clear();
}

TEST_F(WorkspaceAccess, TheRestrictedLookupGivesTheBindingWordBackOnEveryExit) {
    std::uint32_t& word = QORBmWorkspaceBindingParams::gGlobalParams;
    const std::uint32_t saved = std::exchange(word, 0x4);
    const QORIBmBehavioralRestricted_var part = Session().CreateProduct("Part", WUNResourceType::ManufacturedProduct);
    QORIBmWorkspace_var workspace;
    EXPECT_EQ(part->GetBehaviorWithBindingParams(workspace, false), S_FALSE);
    EXPECT_EQ(word, 0x4u);
    EXPECT_OK(part->GetBehaviorWithBindingParams(workspace, true));
    EXPECT_TRUE(workspace);
    EXPECT_EQ(word, 0x4u);

    const QORIBmBehavioralRestricted_var raising = ZUVInstantiateComponent("RaisingProduct");
    ASSERT_TRUE(raising);
    EXPECT_THROW(raising->GetBehaviorWithBindingParams(workspace, true), ZUVError);
    EXPECT_EQ(word, 0x4u);
    word = saved;
}

TEST_F(WorkspaceAccess, TheOlderModelAnswersWhileTheEngineIsOffOrAMigrationBrowses) {
    const QORIBmeWorkspace_var existing = CreateWorkspace();
    QORIBmWorkspace_var workspace;

    ZUVBaseUnknown_var older = existing;
    EXPECT_EQ(RepresentationOf()->QueryWorkspaceRep(older), S_FALSE) << "the engine is not asked";
    EXPECT_FALSE(older);

    QORBm2MigrationTransaction::StartTransaction();
    EXPECT_EQ(FindWorkspace(), existing);
    QORBm2MigrationTransaction::SetBm2DataModelBrowsingStatus(true);
    EXPECT_EQ(RepresentationOf()->FindWorkspace(workspace), S_FALSE);
    QORBm2MigrationTransaction::EndTransaction();

    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    EXPECT_EQ(FindWorkspace(), existing);
    ZUVString initClass = "kept";
    EXPECT_EQ(RepresentationOf()->GetWorkspaceInitClass(initClass), S_FALSE) << "the engine is not asked";
    EXPECT_EQ(initClass, "");
    EXPECT_EQ(RepresentationOf("Other")->FindOrCreateWorkspace(kResourceDefault, workspace), E_NOTIMPL);
}

TEST_F(WorkspaceAccess, ANewContextualBehaviorIsOfferedTheDataOfTheAbsoluteOne) {
    const ZUVIPLMNavReference_var cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
    Session().AddInstance(cell, Session().FindProduct("Robot"), "Robot.1");
    const auto sourcesOf = [](const QORIBmContextualBehaviorDataTransfer_var& transfer) {
        return dynamic_cast<RecordingTransfer&>(*transfer).sources;
    };
    EXPECT_THAT(sourcesOf(Behavior()), IsEmpty());

    QORIBmBehavior_var contextual;
    const QORIBmBehavioral_var occurrence = Session().FindOccurrence("Cell/Robot.1");
    ASSERT_OK(occurrence->GetBehaviorInContext(cell, contextual, true));
    EXPECT_THAT(sourcesOf(contextual), ElementsAre(Behavior()));
}

TEST_F(WorkspaceAccess, ASimulationRepresentationWithoutManagerRefusesEveryOperation) {
    // A simulation's representation whose storage holds no simulation manager.
    ZUVProductStructure& structure = ZUVProductStructure::Get();
    const auto simulation = structure.CreateReference("Bare", ZUVPLMReference::Kind::Simulation);
    const ZUVBaseUnknown_var representation =
        structure.CreateRepresentation(simulation, {"Simulation", "Specification"}, "Bare");
    ASSERT_EQ(representation->IsA(), ZUVPLMLateType::kSimulationRep);

    const QORIBmWorkspaceAccess_var access = representation;
    QORIBmWorkspace_var workspace;
    ZUVString initClass;
    ZUVBaseUnknown_var workspaceRep;
    EXPECT_EQ(access->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace), E_ACCESSDENIED);
    EXPECT_EQ(access->FindWorkspace(workspace), E_ACCESSDENIED);
    EXPECT_EQ(access->GetWorkspaceInitClass(initClass), E_ACCESSDENIED);
    EXPECT_EQ(access->QueryWorkspaceRep(workspaceRep), E_ACCESSDENIED);

    const QORIBmeWorkspaceAccess_var engine = representation;
    QORIBmeWorkspace_var engineWorkspace;
    EXPECT_EQ(engine->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", engineWorkspace), E_ACCESSDENIED);
    EXPECT_EQ(engine->FindWorkspace(engineWorkspace), E_ACCESSDENIED);
    EXPECT_EQ(engine->CreateWorkspace("WUNPLMBmWorkspaceKYV", engineWorkspace), E_ACCESSDENIED);
    EXPECT_EQ(engine->GetWorkspaceInitClass(initClass), E_ACCESSDENIED);
    EXPECT_FALSE(workspace || engineWorkspace);
    EXPECT_EQ(TakeBanners(), "") << "the refusal prints nothing";
}

TEST_F(WorkspaceAccess, TheLogicContainerListsTheFrontObjectsOfItsWorkspace) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace();
    const QORIBmWait_var wait = AddWait("true");
    const ZUVIContainer_var logic = workspace->GetStorageContainer();

    EXPECT_THAT(logic->ListMembers("QORIBmWait"), ElementsAre(wait));
    EXPECT_THAT(logic->ListMembers("QORIBmBehavior"), ElementsAre(Behavior()));
    EXPECT_THAT(logic->ListMembers("NoSuchInterface"), IsEmpty());
    ZUVListValZUVBaseUnknown_var members;
    EXPECT_OK(QORIBmWorkspace_var(workspace)->ListMembers("NoSuchType", members));
    EXPECT_THAT(members, IsEmpty());
    EXPECT_OK(QORIBmWorkspace_var(workspace)->ListMembers("QORBmeCoreWait", members));
    EXPECT_THAT(members, ElementsAre(CoreOf(wait)));

    std::string stream;
    bool isModified = true;
    EXPECT_OK(ZUVINewStream_var(logic)->WriteStream(stream, isModified));
    EXPECT_EQ(stream, "0");
    EXPECT_FALSE(isModified);
}

TEST_F(WorkspaceAccess, AWorkspaceWithoutContainerListsNothingOfAnUnknownTypeAndCountsNoChangeThatCannotBeReplayed) {
    CreateWorkspace();
    const QORIBmeWorkspace_var workspace = ZUVMake<FeaturelessWorkspace>();
    ASSERT_TRUE(workspace);
    ZUVListValZUVBaseUnknown_var members;
    EXPECT_OK(QORIBmWorkspace_var(workspace)->ListMembers("NoSuchType", members));
    EXPECT_THAT(members, IsEmpty());

    const std::uint32_t own = workspace->GetCounterVersion();
    const std::uint32_t global = workspace->GetGlobalCounterVersion();
    Session().Transact([&] { workspace->IncrementCounterVersionWithUndo(); });
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(workspace->GetCounterVersion(), own);
    EXPECT_EQ(workspace->GetGlobalCounterVersion(), global);

    // A known type is looked for in the container, which only a feature has.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(QORIBmWorkspace_var(workspace)->ListMembers("QORBmeCoreWait", members),
                 "AssertionFailed:hThisSpec != NULL_var");
}

TEST_F(WorkspaceAccess, AWorkspaceIsTheTopOfEveryQueryAndCountsEachChangeTwice) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace();
    const QORIBmCommon_var common = workspace;
    EXPECT_TRUE(common->IsAlive());
    EXPECT_EQ(common->GetWorkspace(), workspace->GetImpl());
    void* answer = &answer;
    EXPECT_EQ(common->QueryInterfaceOnParents(IID_QORIBmCommon, &answer), S_FALSE);
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(common->QueryInterfaceOnSelfOrParents(IID_QORIBmCommon, nullptr), E_INVALIDARG);
    answer = &answer;
    EXPECT_EQ(common->QueryInterfaceOnSelfOrParents(IID_QORIBmWait, &answer), S_FALSE);
    EXPECT_EQ(answer, nullptr);
    EXPECT_OK(common->QueryInterfaceOnSelfOrParents(IID_QORIBmCommon, &answer));
    EXPECT_EQ(static_cast<QORIBmCommon*>(answer), common.Get());
    static_cast<QORIBmCommon*>(answer)->Release();
    ZUVString roid = "kept";
    EXPECT_EQ(common->GetRoidString(roid), S_FALSE);
    EXPECT_EQ(roid, "");

    const QORIBmeWorkspace_var other = CreateWorkspace(kResourceDefault, "Other");
    const std::uint32_t own = workspace->GetCounterVersion(), global = workspace->GetGlobalCounterVersion();
    const std::uint32_t others = other->GetCounterVersion();
    EXPECT_EQ(workspace->IncrementCounterVersion(), own + 1);
    EXPECT_EQ(workspace->IncrementCounterVersion(), own + 2);
    EXPECT_EQ(other->IncrementCounterVersion(), others + 1);
    EXPECT_EQ(workspace->GetGlobalCounterVersion(), global + 3);
    EXPECT_EQ(workspace->GetCounterVersion(), own + 2);

    ZUVIContainer_var container;
    EXPECT_OK(QORIBmWorkspace_var(workspace)->RetrieveFeatureContainer(container));
    EXPECT_EQ(container, workspace->GetFeatureContainer());
}

TEST_F(WorkspaceAccess, TheRootSetNamesTheWorkspaceAndTheDelegatesOfItsContainer) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace();
    const ZUVIContainer_var container = workspace->GetFeatureContainer();
    ZUVICbiRootSet_var rootSet;
    ASSERT_OK(ZUVICbiNavContainer_var(container)->GetRootSet(rootSet));
    const ZUVICbiDelegate_var delegate = rootSet;
    IID iid{};
    EXPECT_OK(delegate->GetInitDelegateIID(iid));
    EXPECT_EQ(iid, IID_QORIBmeContainerDelegateInit);
    EXPECT_OK(delegate->GetCCPDelegateIID(iid));
    EXPECT_EQ(iid, IID_QORIBmeContainerDelegateCCP);
    ZUVBaseUnknown_var named;
    EXPECT_OK(QORIBmeRootSet_var(rootSet)->GetWorkspace(named));
    EXPECT_EQ(named, workspace);

    ZUVStartup_var startup;
    ASSERT_OK(ZUVOsmSUHandler("QORBmeRootSet", "", "QORBmeWorkspace.feat").RetrieveSU(startup));
    const ZUVICbiDelegate_var empty = startup->Instantiate("QORBmeRootSet", container);
    ASSERT_OK(ZUVICbiNavContainer_var(container)->GetRootSet(rootSet));
    ASSERT_EQ(rootSet, empty);
    EXPECT_OK(empty->GetWorkspace(named));
    EXPECT_EQ(named, workspace) << "left as it was";
    QORIBmeContainerDelegateInit_var(container)->Init();
    EXPECT_EQ(TakeSoftAssertions(), 0);

    const QORIBmeRootSet_var stranger = ZUVMake<ZUVObject>("QORBmeRootSet");
    EXPECT_EQ(stranger->GetWorkspace(named), E_UNEXPECTED);
    EXPECT_EQ(stranger->SetWorkspace(workspace), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_EQ(named, workspace);
}

TEST_F(WorkspaceLoad, EachInitialisationRestoresTheKnowledgeRelationsUnlessTheProcessStartedWithoutThem) {
    auto& restored = RecordingKnowledgeFactory::restored;
    const auto restoredFor = [&](std::string_view product) {
        restored.clear();
        const QORIBmeWorkspace_var workspace = CreateWorkspace(kResourceDefault, product);
        return std::pair(restored.size(), restored.empty() ? ZUVListValZUVBaseUnknown_var{} : restored.back());
    };
    // Read once, at the first initialisation of the process: clearing it afterwards changes nothing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZUVSetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS", "");
    EXPECT_EXIT(
        {
            const bool none = restoredFor("Robot").first == 0;
            ZUVSetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS", nullptr);
            std::_Exit(none && restoredFor("Tool").first == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ZUVSetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS", nullptr);

    const auto [calls, members] = restoredFor("Robot");
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(members, ZUVListValZUVBaseUnknown_var{CoreOf(Behavior())});
    SaveAndReopen();
    EXPECT_EQ(restored.size(), 2u) << "the load initialises again";
    ZUVSetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS", "1");
    EXPECT_EQ(restoredFor("Tool").first, 1u);
    ZUVSetEnv("NO_RESTORE_KNOWLEDGE_RELATIONS", nullptr);
}

TEST_F(WorkspaceLoad, AWorkspaceOfNoRepresentationGoesInactiveAtItsLoadWithoutRegisteringAnything) {
    const QORIBmeWorkspace_var workspace = CreateLooseWorkspace();
    ASSERT_TRUE(workspace);
    EXPECT_FALSE(workspace->IsInactive());

    QORBmSwitches::Set(QORBmSwitch::DebugProviders, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(workspace->InitAfterLoad(), S_FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no provider was asked for";
    EXPECT_TRUE(workspace->IsInactive());
}

TEST_F(WorkspaceLoad, AWorkspaceIsInitialisedAndFollowsChangesAgain) {
    const ZUVIAlias_var closed = CreateWorkspace();
    AddWait("true");
    SaveAndReopen();
    EXPECT_EQ(closed->GetAlias(), "Dead");

    const QORIBmeWorkspace_var workspace = FindWorkspace();
    EXPECT_FALSE(workspace->IsInactive());
    const QORIBmWait_var wait = InstructionsOf(Body())[1];
    const QORIBmCommon_var common = workspace;
    auto level = QORBmErrorLevel::Error;
    ZUVUnicodeString message = "untouched";
    EXPECT_EQ(common->GetErrorStatus(level, message), S_FALSE);
    EXPECT_EQ(level, QORBmErrorLevel::None);
    EXPECT_EQ(message, "untouched");

    wait->SetCondition("");
    EXPECT_OK(common->GetErrorStatus(level, message));
    EXPECT_EQ(level, QORBmErrorLevel::Error);
    EXPECT_EQ(message, Message("BMError_ChildInError", {"Behavior_Robot"}));
    bool inError = false;
    EXPECT_OK(common->IsInError(inError));
    EXPECT_TRUE(inError);
}

TEST_F(WorkspaceLoad, ABehaviorWorkspaceFallsBackWithoutItsInitClassAndKeepsItsName) {
    CreateWorkspace("QORPspWorkspace");
    const WithoutInitClass installation("QORPspWorkspace");
    SaveAndReopen();

    const QORIBmeWorkspace_var workspace = FindWorkspace();
    EXPECT_FALSE(workspace->IsInactive());
    EXPECT_EQ(LateTypeFor(workspace, "QORBmeBehavior"), "QORBmeBehavior");
    EXPECT_EQ(InitClassOf(workspace), "QORPspWorkspace");
    EXPECT_EQ(BehaviorIn(workspace)->IsA(), "QORBmeStationBehavior");
}

TEST_F(WorkspaceLoad, AnInactiveSimulationListsNoScenarios) {
    const auto representationOf = [&] {
        return QORIBmWorkspaceAccess_var(
            WUNIPLMAssociatedRep_var(Session().FindSimulation("Run"))->GetRepresentation());
    };
    Session().CreateSimulation("Run");
    QORIBmWorkspace_var workspace;
    ASSERT_OK(representationOf()->FindOrCreateWorkspace("WUNPLMBmWorkspaceKYV", workspace));
    QORBmSwitches::Set(QORBmSwitch::PartialRuntime, 0);
    const WithoutInitClass installation("WUNPLMBmWorkspaceKYV");
    SaveAndReopen();

    ASSERT_OK(representationOf()->FindWorkspace(workspace));
    EXPECT_TRUE(QORIBmeWorkspace_var(workspace)->IsInactive());
    ZUVListValZUVBaseUnknown_var scenarios;
    EXPECT_EQ(QORIBmSimulationWorkspace_var(workspace)->ListScenarios(scenarios), E_ACCESSDENIED);
}

TEST_F(WorkspaceLoad, AWorkspaceThatCannotFallBackGoesInactive) {
    CreateWorkspace("WUNPLMBmWorkspaceUserDefined");
    CreateWorkspace("WUNPLMBmWorkspaceLibrary", "Shelf");
    QORBmSwitches::Set(QORBmSwitch::PartialRuntime, 0);
    {
        const WithoutInitClass installation("WUNPLMBmWorkspaceUserDefined");
        SaveAndReopen();
        const QORIBmeWorkspace_var workspace = FindWorkspace();
        EXPECT_TRUE(workspace->IsInactive());
        // Neither the workspace nor anything in it has a front entity.
        const ZUVISpecObject_var feature = workspace;
        EXPECT_EQ(QORIBmeCoreEntity_var(feature)->GetLateTypedEntity(), nullptr);
        int entities = 0;
        QORIBmeCoreBehavior_var core;
        for (const QORIBmeCoreEntity_var child : feature->ListChildren()) {
            if (!child) continue;
            ++entities;
            EXPECT_EQ(child->GetLateTypedEntity(), nullptr);
            if (!core) core = child;
        }
        EXPECT_GT(entities, 0);
        // Its behaviour is of a resource that it cannot serve.
        ASSERT_TRUE(core);
        EXPECT_EQ(core->GetAssociatedResourceStatus(), QORBmeLinkStatus::NoRuntime);
        EXPECT_FALSE(core->HasAssociatedResource());
        QORIBmBehavior_var behavior;
        EXPECT_EQ(QORIBmBehaviorWorkspace_var(workspace)->GetBehavior(behavior), E_ACCESSDENIED);
        ZUVListValZUVBaseUnknown_var shown;
        EXPECT_EQ(workspace->ListCustoObjects(shown), S_FALSE);
        EXPECT_EQ(shown.Size(), 0);
        EXPECT_FALSE(workspace->Get3DVisuAnchor());
        EXPECT_EQ(ProblemOf(workspace), "");
    }

    QORBmSwitches::Reset();
    const WithoutInitClass installation("WUNPLMBmWorkspaceLibrary");
    SaveAndReopen();
    EXPECT_FALSE(FindWorkspace()->IsInactive());
    const QORIBmeWorkspace_var library = FindWorkspace("Shelf");
    ZUVListValZUVBaseUnknown_var untouched{library};
    EXPECT_EQ(QORIBmLibraryWorkspace_var(library)->ListLibProcedures(untouched), E_ACCESSDENIED);
    EXPECT_EQ(library->ListSharedActivities(untouched), E_ACCESSDENIED);
    EXPECT_EQ(library->ListEntitiesImplementing("QORIBmEntity", untouched), S_FALSE);
    EXPECT_THAT(untouched, SizeIs(1));
}

TEST_F(WorkspaceLoad, TheLastResourceRelationThatTellsItsLinkStatusDecidesTheResourceStatus) {
    const std::optional<int> kFails;
    struct Row {
        std::vector<std::optional<int>> linkStatuses;  // one relation each, in order
        unsigned active;
        unsigned inactive;
    };
    const Row rows[] = {
        {{}, 0, 1},     {{0}, 0, 1}, {{3, 0}, 0, 1},     {{0, 2}, 3, 3},      {{3, 1}, 3, 3},
        {{3, 7}, 2, 2}, {{7}, 0, 1}, {{-1, 0, 8}, 0, 1}, {{1, kFails}, 4, 4}, {{kFails, 0}, 4, 4},
    };
    const auto checkRows = [&](const QORIBmeCoreBehavior_var& core, bool inactive) {
        ASSERT_TRUE(core);
        for (const Row& row : rows) {
            std::vector<ZUVRelationStatusAnswer> relations;
            for (const std::optional<int>& code : row.linkStatuses) {
                relations.push_back(code ? ZUVRelationStatusAnswer(ZUVRelationStatus{*code}) : std::nullopt);
            }
            ZUVPLMRepReference::Of(core)->SetResourceRelations(relations);
            const unsigned expected = inactive ? row.inactive : row.active;
            EXPECT_EQ(static_cast<unsigned>(core->GetAssociatedResourceStatus()), expected)
                << testing::PrintToString(row.linkStatuses) << (inactive ? " inactive" : "");
            EXPECT_EQ(core->HasAssociatedResource(), expected == 0);
            // Once for each of the two questions.
            EXPECT_EQ(TakeSoftAssertions(), expected == 4 ? 2 : 0);
        }
    };
    checkRows(CoreOf(BehaviorIn(CreateWorkspace("WUNPLMBmWorkspaceUserDefined"))), /*inactive=*/false);

    QORBmSwitches::Set(QORBmSwitch::PartialRuntime, 0);
    const WithoutInitClass installation("WUNPLMBmWorkspaceUserDefined");
    SaveAndReopen();
    const QORIBmeWorkspace_var workspace = FindWorkspace();
    ASSERT_TRUE(workspace->IsInactive());
    QORIBmeCoreBehavior_var core;
    for (const QORIBmeCoreBehavior_var child : ZUVISpecObject_var(workspace)->ListChildren()) {
        if (child && !core) core = child;
    }
    checkRows(core, /*inactive=*/true);
}

TEST_F(WorkspaceLoad, AWorkspaceWhoseInitClassCannotBeBoundStaysActive) {
    for (const char* product : {"Robot", "Shelf"}) {
        const ZUVISpecObject_var feature = CreateWorkspace(
            product == std::string_view("Robot") ? kResourceDefault : "WUNPLMBmWorkspaceLibrary", product);
        ASSERT_OK(feature->SetString(feature->GetAttrKey("InitClass"), "WUNPLMBmWorkspaceSpec"));
    }
    SaveAndReopen();
    // A behaviour workspace takes the default init class in its place; a library's initialisation stops.
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_GT(TakeSoftAssertions(), 0);
    const QORIBmeWorkspace_var robot = FindWorkspace(), shelf = FindWorkspace("Shelf");
    EXPECT_FALSE(robot->IsInactive() || shelf->IsInactive());
    EXPECT_EQ(InitClassOf(robot), "WUNPLMBmWorkspaceSpec");
    EXPECT_EQ(LateTypeFor(robot, "QORBmeBehavior"), "QORBmeBehavior");
}

TEST_F(WorkspaceLoad, ADefaultWorkspaceTakesTheInitClassThatItsRepresentationHasNow) {
    CreateWorkspace();
    ASSERT_OK(WUNIPLMRMResourceAttributes_var(Session().FindProduct("Robot"))
                  ->SetResourceType(WUNResourceType::Organizational));
    SaveAndReopen();

    EXPECT_EQ(InitClassOf(FindWorkspace()), "QORPspWorkspace");
    EXPECT_EQ(Behavior()->IsA(), "QORBmeStationBehavior");
}

TEST_F(WorkspaceLoad, AnIncidentTellsThatTheEngineIsOff) {
    CreateWorkspace();
    const ZUVOmyIncidentCollector collector;
    SaveAndReopen();
    EXPECT_THAT(collector.GetIncidents(), IsEmpty());

    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    SaveAndReopen();
    ASSERT_THAT(collector.GetIncidents(), SizeIs(1));
    const ZUVIncident& incident = collector.GetIncidents().front();
    EXPECT_EQ(incident.key, "BMEDataModelNotActivated");
    EXPECT_EQ(incident.catalog, "QORBmeWorkspace");
    EXPECT_EQ(incident.severity, ZUVIncidentSeverity::Error);
    EXPECT_EQ(incident.defaultText, "BME is not activated");
    EXPECT_THAT(incident.requestParameters, IsEmpty());
    EXPECT_THAT(incident.diagnosticParameters, ElementsAre(ZUVIAlias_var(RepresentationOf())->GetAlias()));
    EXPECT_THAT(incident.adviceParameters, IsEmpty());
}
