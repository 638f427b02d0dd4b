#include <cstdlib>

#include "WorkspaceFixture.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVSystem.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "host/view/ZUVINavigateObject.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "service/QORBmProdSysServicesAccess.h"
#include "support/TemporaryFolder.h"
#include "workspace/QORBmeWorkspaceCusto.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

using enum QORBmWorkspaceType;
using testing::ElementsAre;
using InitClass = WorkspaceFixture;

/// The host's production-system services, as far as an initialisation needs them.
class QORBmProdSysServicesAccessImpl final : public virtual QORIBmProdSysServicesAccess {
public:
    using System = const WUNIPLMRefReps_var&;
    using Text = const ZUVUnicodeString&;

    // Has to succeed: without this service the production-system init class fails its Init, as
    // AWorkspaceWhoseInitClassFailsIsReportedButStays shows. The other methods answer E_NOTIMPL.
    HRESULT InitWorkspace(const QORIBmWorkspace_var&, QORIBmActivityProxy_var&) override { return S_OK; }
    HRESULT GetRootProxy(System, QORIBmActivityProxy_var&) override { return E_NOTIMPL; }
    HRESULT CreateProxy(System, Text, Text, Text, QORIBmActivityProxy_var&, bool) override { return E_NOTIMPL; }
    HRESULT ListProxy(System, ZUVListValZUVBaseUnknown_var&, bool) override { return E_NOTIMPL; }
    HRESULT GetFeatureContainer(System, ZUVIContainer_var&, bool) override { return E_NOTIMPL; }
    HRESULT CreateProdSysRep(const ZUVBaseUnknown_var&, WUNIPLMRefReps_var&) override { return E_NOTIMPL; }
    HRESULT FindOrCreateDummyWorkspace(System, QORIBmWorkspace_var&, bool) override { return E_NOTIMPL; }
    HRESULT RemoveProxy(const QORIBmActivityProxy_var&) override { return E_NOTIMPL; }
};

/// Asks for a late type that is no kind of the one to replace.
class ConfusedInitClass final : public QORExtIBmWorkspaceInitClass {
public:
    // Fails in two different ways. "QORBmeWait" becomes "QORBmeLoop" with S_OK, so the caller
    // itself must notice the wrong kind. "QORBmeSubSequence" keeps its name but returns E_PENDING,
    // so the substitution as such fails. Other names pass unchanged with S_OK.
    HRESULT SubstituteBmeType(const QORIBmWorkspace_var&, const ZUVBaseUnknown_var&, ZUVString& lateType) override {
        if (lateType == "QORBmeWait") lateType = "QORBmeLoop";
        return lateType == "QORBmeSubSequence" ? E_PENDING : S_OK;
    }
};

/// Has the trigger catalog opened with its workspaces, after one that does not exist.
class TriggerCatalogInitClass final : public QORExtIBmWorkspaceInitClass {
public:
    // The missing catalog comes first on purpose: the types of the second one become known only if
    // opening goes on after a catalog that cannot be found.
    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override {
        catalogs.Append("NoSuchCatalog.feat");
        catalogs.Append("JRFTvlTriggers.feat");
        return S_OK;
    }
};

}  // namespace

// The registered name is what the tests pass as init class, so renaming one of these classes means
// changing the strings in the tests as well.
ZUV_COMPONENT(TriggerCatalogInitClass, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_CREATABLE(TriggerCatalogInitClass);
ZUV_COMPONENT(QORBmProdSysServicesAccessImpl, "ZUVBaseUnknown", QORIBmProdSysServicesAccess);
ZUV_CREATABLE(QORBmProdSysServicesAccessImpl);
ZUV_COMPONENT(ConfusedInitClass, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_CREATABLE(ConfusedInitClass);

// Runs each init class twice: once behind a workspace, to see its type, name and substitutions,
// and once instantiated alone, to count its catalogs and ask for the older interface.
TEST_F(InitClass, EachGivesItsKindOfWorkspaceItsCatalogsAndItsLateTypes) {
    // The catalogs column is the number one call appends, not the final list size. Rows that leave
    // out the last column get an empty map, which means that no late type may be substituted.
    const struct {
        const char* name;
        QORBmWorkspaceType type;
        int catalogs;
        bool servesOlderModel;
        std::map<ZUVString, ZUVString> substitutes;
    } cases[] = {
        {"QORPspWorkspace", QORBmWorkspaceType::Behavior, 11, true, {{"QORBmeBehavior", "QORBmeStationBehavior"}}},
        {"WUNPLMBmWorkspaceProdExperience", QORBmWorkspaceType::Behavior, 4, true},
        {"WUNPLMBmWorkspaceResourceDefault", QORBmWorkspaceType::Behavior, 0, true},
        {"WUNPLMBmWorkspaceUserDefined", QORBmWorkspaceType::Behavior, 0, true},
        {"WUNPLMBmWorkspaceLibrary", Library, 0, false},
        {"JRFTvlTemplateLibraryInitClass", Library, 7, false, {{"QORBmeLibraryProcedure", "QORBmeTvlTemplate"}}},
        {"WUNPLMBmWorkspacePrdTemplate",
         Library,
         15,
         false,
         {{"QORBmeSubSequence", "QORBmeMfgActivity"},
          {"QORBmeLibraryProcedure", "QORBmeMfgMachiningProcess"},
          {"QORBmeLocalActivity", "QORBmeMfgMachiningMotion"}}},
        {"WUNPLMBmWorkspaceKYV", Simulation, 10, false},
        {"WUNPLMBmWorkspaceVURT", Dummy, 0, true},
        {"WUNPLMBmWorkspaceReview", Dummy, 0, false},
        {"WUNPLMBmWorkspaceProdSystem", Dummy, 11, false},
    };
    for (const auto& [name, type, catalogCount, servesOlderModel, substitutes] : cases) {
        SCOPED_TRACE(name);
        // A simulation workspace needs a simulation as its owner, while the other kinds live in a
        // plain representation. The owner is named after the init class, so the cases do not share
        // a workspace.
        const QORIBmWorkspaceAccess_var owner =
            type == Simulation ? QORIBmWorkspaceAccess_var(Session().CreateSimulation(name)) : RepresentationOf(name);
        QORIBmWorkspace_var workspace;
        ASSERT_OK(owner->FindOrCreateWorkspace(name, workspace));
        EXPECT_EQ(TypeOf(workspace), type);
        EXPECT_EQ(InitClassOf(workspace), name);
        for (const ZUVString base :
             {"QORBmeBehavior", "QORBmeSubSequence", "QORBmeLibraryProcedure", "QORBmeLocalActivity"}) {
            // Bases without an entry must come back as they went in. For "QORPspWorkspace",
            // "QORBmeBehavior" gives "QORBmeStationBehavior" while "QORBmeSubSequence" stays
            // "QORBmeSubSequence".
            EXPECT_EQ(LateTypeFor(workspace, base), substitutes.contains(base) ? substitutes.at(base) : base);
        }

        const QORIBmWorkspaceInitClass_var initClass = ZUVInstantiateComponent(name);
        // The list starts with one entry to prove that the call appends and neither clears nor
        // drops duplicates. With 11 catalogs the size goes from 1 to 12 and, after the second
        // call, to 23.
        ZUVListValZUVUnicodeString catalogs{"kept.feat"};
        EXPECT_OK(initClass->GetPhysicalActivityCatalogs(catalogs));
        EXPECT_EQ(catalogs.Size(), 1 + catalogCount);
        EXPECT_OK(initClass->GetPhysicalActivityCatalogs(catalogs));
        EXPECT_EQ(catalogs.Size(), 1 + 2 * catalogCount) << "appended again";
        EXPECT_EQ(initClass->Answers(IID_WUNIPLMBmInitClass), servesOlderModel);
    }
}

TEST_F(InitClass, ItsActivityCatalogsAreOpenedAtEachInitialisationUnlessTheirSwitchIsOff) {
    // Whether the catalog was opened is seen from a type it brings in. The type must be unknown at
    // the start, or the check with the switch on would prove nothing.
    const auto triggersKnown = [] { return ZUVDictionary::FindType("JRFTvlAction") != nullptr; };
    ASSERT_FALSE(triggersKnown());
    // The switch suppresses the catalogs but not the workspace, whose creation must still succeed.
    QORBmSwitches::Set(QORBmSwitch::NoActivityCatalogs, 1);
    EXPECT_TRUE(CreateWorkspace("TriggerCatalogInitClass", "Robot"));
    EXPECT_FALSE(triggersKnown());

    QORBmSwitches::Reset();
    // Another name than "Robot" asks for a second workspace, so that an initialisation runs after
    // the switch is back at its default.
    EXPECT_TRUE(CreateWorkspace("TriggerCatalogInitClass", "Tool"));
    EXPECT_TRUE(triggersKnown());
}

// Asks the same components through the older interface, where catalogs, late type and visu
// provider are separate from what the newer interface answers.
TEST_F(InitClass, TheOlderModelSeesTheStationAndTheMachineInitClasses) {
    using Names = ZUVListValZUVUnicodeString;
    // These ten names are used twice: as the full answer to the older interface, and as the start
    // of the longer answer that the newer interface gives at the end of the test.
    const Names station{"JRFLytResource.feat",     "JRFSpotWelding.feat",      "JRFTrajectoryLibrary.feat",
                        "JRFFittingLibrary.feat",  "JRFTagDataExtension.feat", "JRFArcWeldLibrary.feat",
                        "WUNPointTrajectory.feat", "WUNPointOperation.feat",   "WUNRobFabricationModel.feat",
                        "WUNRobSurfaceModel.feat"};
    const Names machine{"WUNPLMProdExpModel.feat", "JRFTask.feat", "JRFSimulationLibrary.feat",
                        "SIMAnimDynamicColorFeat.feat"};
    const struct {
        const char* name;
        Names catalogs;
        const char* behaviorType;
        const char* visuProvider;
    } cases[] = {
        {"QORPspWorkspace", station, "QORBmStationBehavior", "QORPspVisuProvider"},
        {"WUNPLMBmWorkspaceProdExperience", machine, "QORBmBehavior", "kept"},
        {"WUNPLMBmWorkspaceResourceDefault", {}, "QORBmBehavior", "kept"},
        {"WUNPLMBmWorkspaceUserDefined", {}, "QORBmBehavior", "kept"},
        {"WUNPLMBmWorkspaceVURT", {}, "QORBmBehavior", "kept"},
    };
    for (const auto& [name, expectedCatalogs, behaviorType, visuProvider] : cases) {
        SCOPED_TRACE(name);
        const WUNIPLMBmInitClass_var older = ZUVInstantiateComponent(name);
        ASSERT_TRUE(older);
        EXPECT_TRUE(older->HasBehavior());
        Names catalogs;
        EXPECT_OK(older->GetPhysicalActivityCatalogs(catalogs));
        EXPECT_EQ(catalogs, expectedCatalogs);
        // Only the older base name may be substituted. For the station "QORBmBehavior" becomes
        // "QORBmStationBehavior", whereas the engine's "QORBmeBehavior" and the already
        // substituted "QORBmStationBehavior" must pass through untouched.
        for (const auto& [given, substitute] : {std::pair("QORBmBehavior", behaviorType),
                                                {"QORBmeBehavior", "QORBmeBehavior"},
                                                {"QORBmStationBehavior", "QORBmStationBehavior"}}) {
            ZUVUnicodeString lateType = given;
            EXPECT_OK(older->SubstituteLateType(lateType));
            EXPECT_EQ(lateType, substitute);
        }
        // The prefilled value tells an init class that names no provider from one that does: the
        // call returns S_OK in both cases, but only the station overwrites "kept".
        ZUVUnicodeString provider = "kept";
        EXPECT_OK(older->GetVisuProvider(provider));
        EXPECT_EQ(provider, visuProvider);
    }

    // The engine's side of the station adds the feature catalog of the older model's behaviours.
    Names catalogs;
    // Ten station catalogs plus this one make the 11 that the table in the first test expects for
    // "QORPspWorkspace". A catalog added to the station changes both places.
    EXPECT_OK(QORIBmWorkspaceInitClass_var(ZUVInstantiateComponent("QORPspWorkspace"))
                  ->GetPhysicalActivityCatalogs(catalogs));
    Names expected = station;
    expected.Append("WUNOWVBmBehavior.feat");
    EXPECT_EQ(catalogs, expected);
}

// Compares two init classes on the same workspaces: the product template lists children, while the
// plain library declines with S_FALSE and leaves the list alone.
TEST_F(InitClass, AProductTemplateShowsTheTrajectoryOperationsOfItsLibrary) {
    const TemporaryFolder folder;
    // The catalog is written and its folder added to the runtime view before a proxy is asked from
    // "Paths.feat", since the lookup has to find it there. The folder object lives until the end
    // of the test.
    folder.Write("catalogs/Paths.feat", "import QORLcmPLM.feat\ntype JRFTrajectoryOp : PhysicalActivity\n");
    ZUVRuntimeView::AppendFolder(folder.Path());
    const QORIBmWorkspaceInitClass_var productTemplate = ZUVInstantiateComponent("WUNPLMBmWorkspacePrdTemplate");
    const QORIBmWorkspaceInitClass_var plainLibrary = ZUVInstantiateComponent("WUNPLMBmWorkspaceLibrary");

    // Called for its effect, not its result: it sees to it that there is a behavior workspace for
    // FindWorkspace to return.
    Body();
    const QORIBmeWorkspace_var behaviorWorkspace = FindWorkspace();
    // The list handling depends on the workspace. For a behavior workspace the old entry is
    // replaced by the children of the behavior; for a library, further down, new entries are
    // appended to what the list held.
    ZUVListValZUVBaseUnknown_var children{behaviorWorkspace};
    EXPECT_OK(productTemplate->GetRepChildren(behaviorWorkspace, children)) << "replaces what the list held";
    EXPECT_EQ(children, ZUVINavigateObject_var(BehaviorIn(behaviorWorkspace))->GetChildren());
    EXPECT_FALSE(children.empty());

    const QORIBmWorkspacePrivateAccess_var library = CreateWorkspace("WUNPLMBmWorkspacePrdTemplate", "Template");
    QORIBmProxy_var path, grab;
    ASSERT_OK(library->RetrieveProxyStartup("JRFTrajectoryOp", "", "Paths.feat", path));
    // This second proxy is the counterexample: it lives in the same library but is no trajectory
    // operation, so it must be absent from the children listed below.
    ASSERT_OK(library->RetrieveProxyStartup("BMGrab", "", "WUNPLMBehavior.feat", grab));
    const ZUVListValZUVBaseUnknown_var before{behaviorWorkspace};
    children = before;
    EXPECT_EQ(plainLibrary->GetRepChildren(library, children), S_FALSE);
    EXPECT_EQ(children, before);
    EXPECT_OK(productTemplate->GetRepChildren(library, children));
    EXPECT_THAT(children, ElementsAre(behaviorWorkspace, path));

    // Telling a workspace of a transaction refuses no kind of workspace, whichever init class tells it.
    for (const QORIBmWorkspaceInitClass_var& initClass : {productTemplate, plainLibrary}) {
        EXPECT_OK(initClass->AfterTransactionWithChanges(behaviorWorkspace));
        EXPECT_OK(initClass->AfterTransactionWithChanges(library));
    }
    // The loop above would pass on return codes alone; a count of zero also rules out a call that
    // succeeded but complained on the way.
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

// Resource types fall in two groups. Four of them follow the switch: "Storage" gives
// kResourceDefault with the engine on and "WUNPLMBmWorkspace" with it off. "Organizational" and
// "IndustrialMachine" keep their own init class either way.
TEST_F(InitClass, TheDefaultOfAResourceTypeFollowsTheEngineSwitch) {
    const auto initClassOf = [](const std::string& resourceType) {
        ZUVString initClass;
        const WUNIPLMGetInitClass_var naming = ZUVInstantiateComponent("WUNPLMGetInitClass_" + resourceType);
        EXPECT_OK(naming->GetInitClass("", "", initClass));
        return initClass;
    };
    for (const bool engine : {true, false}) {
        QORBmSwitches::Set(QORBmSwitch::Engine, engine);
        for (const char* type : {"Inspect", "LogicController", "Storage", "Transport"}) {
            EXPECT_EQ(initClassOf(type), engine ? kResourceDefault : "WUNPLMBmWorkspace") << type;
        }
        EXPECT_EQ(initClassOf("Organizational"), "QORPspWorkspace");
        EXPECT_EQ(initClassOf("IndustrialMachine"), "WUNPLMBmWorkspaceProdExperience");
    }
}

TEST_F(InitClass, AWorkspaceWhoseInitClassFailsIsReportedButStays) {
    // Taking away the creator leaves the service without an implementation, which makes the Init
    // of the production-system class fail. This has to happen before the workspace is created.
    ZUVDictionary::RegisterCreator("QORBmProdSysServicesAccessImpl", nullptr);
    QORIBmWorkspace_var workspace;
    EXPECT_EQ(RepresentationOf()->FindOrCreateWorkspace("WUNPLMBmWorkspaceProdSystem", workspace), E_FAIL);
    // Taking the count here also clears it, so that the exact 1 expected at the end belongs to the
    // direct call of Init alone.
    EXPECT_GT(TakeSoftAssertions(), 0);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_EQ(TypeOf(FindWorkspace()), Dummy);
    // Despite E_FAIL the out handle is filled, and with the same workspace that a later search
    // finds. Callers cannot conclude from the failure that nothing was created.
    EXPECT_EQ(workspace, FindWorkspace());

    const QORIBmWorkspaceInitClass_var productionSystem = ZUVInstantiateComponent("WUNPLMBmWorkspaceProdSystem");
    // Called directly, Init gives its own code E_UNEXPECTED; through FindOrCreateWorkspace the
    // same failure arrives as E_FAIL.
    EXPECT_EQ(productionSystem->Init(workspace), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(InitClass, AFailedOrIncompatibleSubstitutionCreatesNothing) {
    CreateWorkspace("ConfusedInitClass");
    // The body has to exist before the dump is taken, or its own creation would show up as a
    // difference.
    const QORIBmSequence_var body = Body();
    const std::string before = Dump();

    QORIBmWait_var wait;
    // Here the substitution succeeds but yields "QORBmeLoop" for a wait, so the banner names the
    // unfitting type. The sequence below fails earlier, on the E_PENDING of the substitution,
    // which reaches the caller as E_FAIL.
    EXPECT_EQ(body->CreateWait("true", wait), E_FAIL);
    EXPECT_TRUE(TookBanner("QORBmeLoop"));
    QORIBmSequence_var sequence;
    EXPECT_EQ(body->CreateSequence(sequence), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    TakeSoftAssertions();
    EXPECT_EQ(Dump(), before);
}

// Three outcomes are told apart: a late type that does not exist, one that exists without the
// needed interface, and one that can be bound.
TEST_F(InitClass, BindingTellsMissingFromIncompatibleAndKeepsAFilledHandle) {
    const auto check = [](const char* lateType) {
        std::pair<bool, bool> existsAndCompatible;
        EXPECT_OK(QORBmeWorkspaceCusto::CheckCusto(lateType, existsAndCompatible.first, existsAndCompatible.second));
        return existsAndCompatible;
    };
    EXPECT_EQ(check("NotInstalled"), std::pair(false, false));
    EXPECT_EQ(check("WUNPLMBmWorkspaceSpec"), std::pair(true, false));
    EXPECT_EQ(check(kResourceDefault), std::pair(true, true));

    QORIBmeWorkspaceCusto_var custo;
    // A missing late type gives E_ACCESSDENIED, an incompatible one E_FAIL together with a message
    // on stderr and a banner. Neither fills the handle.
    EXPECT_EQ(QORBmeWorkspaceCusto::BindCusto("NotInstalled", custo), E_ACCESSDENIED);
    // Capturing must start just before the call and end with GetCapturedStderr, because GoogleTest
    // allows one capture of a stream at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(QORBmeWorkspaceCusto::BindCusto("WUNPLMBmWorkspaceSpec", custo), E_FAIL);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("***ERROR*** To be compatible with BME, QORIBmWorkspaceInitClass has to be "
                                   "implemented on LateType : WUNPLMBmWorkspaceSpec\n"));
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_FALSE(custo);
    ASSERT_OK(QORBmeWorkspaceCusto::BindCusto("WUNPLMBmWorkspaceProdSystem", custo));
    // A handle that is already filled is refused, even though this late type could be bound. The
    // provider read next still comes from the production-system class, so the first binding
    // survived.
    EXPECT_EQ(QORBmeWorkspaceCusto::BindCusto(kResourceDefault, custo), E_INVALIDARG);
    EXPECT_EQ(custo->GetRepVisuProviders(), ZUVListValZUVUnicodeString{"QORPspVisuProvider"});
    EXPECT_EQ(custo->Init(nullptr), E_INVALIDARG);
}

TEST_F(InitClass, TheEnvironmentOverridesTheChosenLateType) {
    // The part before the semicolon is matched against the type the init class has already chosen,
    // not the base type asked for. "QORBmeLibraryProcedure" first becomes
    // "QORBmeMfgMachiningProcess", which the variable then turns into "QORBmeTvlTemplate".
    // "QORBmeSubSequence" ends at "QORBmeMfgActivity", which does not match, and so stays.
    ZUVSetEnv("UXRQORBmOverloadSubstituteLateType", "QORBmeMfgMachiningProcess;QORBmeTvlTemplate");
    const QORIBmeWorkspace_var workspace = CreateWorkspace("WUNPLMBmWorkspacePrdTemplate");
    EXPECT_EQ(LateTypeFor(workspace, "QORBmeLibraryProcedure"), "QORBmeTvlTemplate");
    EXPECT_EQ(LateTypeFor(workspace, "QORBmeSubSequence"), "QORBmeMfgActivity");
}

TEST_F(InitClass, AnOverrideWithoutSubstituteIsIgnored) {
    // With nothing after the semicolon the type must not be replaced by an empty name, which could
    // not be instantiated.
    ZUVSetEnv("UXRQORBmOverloadSubstituteLateType", "QORBmeBehavior;");
    EXPECT_EQ(Behavior()->IsA(), "QORBmeBehavior");
}

TEST_F(InitClass, TheDefaultIsKeptBesideARepresentationOfTheOlderModelOrWithoutPartialRuntime) {
    const QORIBmeWorkspace_var workspace = CreateWorkspace();
    const std::string before = Dump(workspace);
    // Takes the name by value and returns what BindInitClass made of it, so a caller sees any
    // rewriting. SUCCEEDED lets S_FALSE pass as well as S_OK.
    const auto bound = [&](ZUVString name) {
        EXPECT_TRUE(SUCCEEDED(workspace->BindInitClass(name)));
        return name;
    };
    // With the engine off the representation names the older model's init class.
    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    EXPECT_EQ(bound(kResourceDefault), kResourceDefault);
    QORBmSwitches::Reset();
    EXPECT_EQ(Dump(workspace), before);

    QORBmSwitches::Set(QORBmSwitch::PartialRuntime, 0);
    // A name that is not installed shows that no binding is tried with the partial runtime off:
    // the answer is S_FALSE, not an error, and the name stays as given.
    ZUVString name = "NotInstalled";
    EXPECT_EQ(workspace->BindInitClass(name), S_FALSE);
    EXPECT_EQ(name, "NotInstalled");
}
