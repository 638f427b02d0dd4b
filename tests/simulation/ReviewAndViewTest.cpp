/*
 * Checks how activity proxies are created and listed through the review, resource and
 * production-system services, and what the visualization providers offer for a representation. The
 * fixture supplies the robot product and its bare representation, and small components defined
 * here play the host's part: shapes, a viewer's occurrence, a workspace initializer and a late
 * service. The initializer reads its elements from a global pointer, which a test sets before it
 * draws. Refused calls may raise soft assertions; TakeSoftAssertions returns their number and
 * starts again from zero, so the tests take them right after the calls that cause them.
 */
#include <functional>

#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/view/ZUVModelEvents.h"
#include "host/view/ZUVProviders.h"
#include "host/view/ZUVVisualization.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "service/QORBmProdSysServices.h"
#include "service/QORBmProdSysServicesAccess.h"
#include "service/QORBmResourceServices.h"
#include "service/QORBmReviewServices.h"
#include "support/ModelFixture.h"
#include "workspace/QORExtIBmWorkspaceInitClass.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;
constexpr const char* kCatalog = "WUNPLMBehavior.feat";

/// Draws what it is given, and counts the events that reach it.
class Shape final : public ZUVExtIVisu, public ZUVExtIModelEvents {
public:
    // Without a look the shape has no representation to give, which is how a test makes a hidden
    // element.
    explicit Shape(ZUV3DRep_var look = nullptr) : _look(std::move(look)) {}
    ZUV3DRep_var BuildRep() override { return _look; }
    void Receive(const ZUVBaseUnknown_var&) override { ++received; }

    int received = 0;

private:
    ZUV3DRep_var _look;
};

/// A representation as a viewer places it under an occurrence.
class Viewed final : public ZUVIPLMNavRepOccurrence {
public:
    explicit Viewed(ZUVIPLMNavRepReference_var representation) : _representation(std::move(representation)) {}
    ZUVIPLMNavRepReference_var GetReference() const override { return _representation; }

private:
    ZUVIPLMNavRepReference_var _representation;
};

// The workspace creates its initializer by class name, so a test can't hand it a list and leaves
// one here instead. The list belongs to the running test and has to outlive the draws that read
// it.
const Objects* gShownElements = nullptr;

class ShowingInitClass final : public QORExtIBmWorkspaceInitClass {
public:
    // Copies the current list at each call, so pointing gShownElements elsewhere changes the next
    // answer without a new workspace.
    HRESULT GetVisualizableElements(const ZUVBaseUnknown_var&, const IID& iid, Objects& elements) override {
        EXPECT_EQ(iid, IID_ZUVI3DGeoVisu);
        elements = *gShownElements;
        return S_OK;
    }
};

/// The host's production-system services, when they are installed only after their first use.
class LateProdSysServices final : public virtual QORIBmProdSysServicesAccess {
public:
    using System = const WUNIPLMRefReps_var&;
    using Text = const ZUVUnicodeString&;

    // All these methods answer S_OK, so an E_UNEXPECTED seen by a test can't have come from this
    // object.
    HRESULT GetRootProxy(System, QORIBmActivityProxy_var&) override { return S_OK; }
    HRESULT CreateProxy(System, Text, Text, Text, QORIBmActivityProxy_var&, bool) override { return S_OK; }
    HRESULT ListProxy(System, Objects&, bool) override { return S_OK; }
    HRESULT GetFeatureContainer(System, ZUVIContainer_var&, bool) override { return S_OK; }
    HRESULT CreateProdSysRep(const ZUVBaseUnknown_var&, WUNIPLMRefReps_var&) override { return S_OK; }
    HRESULT FindOrCreateDummyWorkspace(System, QORIBmWorkspace_var&, bool) override { return S_OK; }
    HRESULT InitWorkspace(const QORIBmWorkspace_var&, QORIBmActivityProxy_var&) override { return S_OK; }
    HRESULT RemoveProxy(const QORIBmActivityProxy_var&) override { return S_OK; }
};

class HostServices : public ModelFixture {
protected:
    ZUVIPLMNavReference_var Robot() { return Session().FindProduct("Robot"); }

    /// The robot's behaviour representation, made without workspace when it is missing.
    WUNIPLMRefReps_var Representation() {
        ZUVBaseUnknown_var representation;
        EXPECT_OK(WUNIPLMBmPrivateBehavioral_var(Robot())->GetBehaviorRep(representation, {.create = true}));
        return representation;
    }

    // Makes a new provider for each call and checks its answer against the expected code. The
    // children start out empty and are returned after a refusal too, so a test can see that
    // nothing was added.
    static Objects Provided(std::string_view provider, const ZUVBaseUnknown_var& object, HRESULT expected = S_OK) {
        Objects children;
        EXPECT_EQ(ZUVI3DVisuProvider_var(ZUVInstantiateComponent(provider))->GetChildren(object, children), expected);
        return children;
    }

    // The anchor's representation is a bag, and its children are the looks of the elements that
    // were drawn.
    static ZUVList<ZUV3DRep_var> Drawn(const ZUVI3DGeoVisu_var& anchor) {
        return ZUVHandle<ZUV3DBagRep>(anchor->GetRep())->GetChildren();
    }
};

}  // namespace

ZUV_COMPONENT(Shape, "ZUVBaseUnknown", ZUVI3DGeoVisu, ZUVIModelEvents);
ZUV_COMPONENT(Viewed, "ZUVBaseUnknown", ZUVIPLMNavRepOccurrence);
ZUV_COMPONENT(ShowingInitClass, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_COMPONENT(LateProdSysServices, "ZUVBaseUnknown", QORIBmProdSysServicesAccess);
// Needed for this class alone, because FindOrCreateWorkspace gets it as a name. The tests make
// Shape and Viewed directly, and LateProdSysServices comes from a creator that its test registers.
ZUV_CREATABLE(ShowingInitClass);

TEST_F(HostServices, AReviewProxyMakesItsOwnWorkspaceAndSurvivesALoad) {
    // The list starts with a foreign entry to show that a listing which finds nothing leaves the
    // earlier content in place.
    Objects proxies{Robot()};
    QORIBmWorkspace_var workspace;
    EXPECT_OK(QORBmReviewServices::ListProxy(Robot(), "BMGrab", proxies));
    EXPECT_EQ(proxies, Objects{Robot()});
    proxies.RemoveAll();
    // With creation switched off, S_FALSE proves that the listing above made no workspace as a
    // side effect.
    EXPECT_EQ(QORBmReviewServices::FindOrCreateReviewWorkspace(Robot(), workspace, false), S_FALSE);
    proxies = {};
    EXPECT_EQ(QORBmReviewServices::ListProxy(nullptr, "BMGrab", proxies), E_INVALIDARG);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    QORIBmActivityProxy_var proxy;
    ASSERT_OK(QORBmReviewServices::CreateProxy(Robot(), "BMGrab", "", kCatalog, proxy));
    EXPECT_OK(QORBmReviewServices::FindOrCreateReviewWorkspace(Robot(), workspace, false));
    // The description has to be set now, since the next CreateProxy puts another proxy into the
    // same variable. After the reload it identifies the first one.
    EXPECT_OK(proxy->SetDescription("too close"));
    // A second proxy of another type makes the count of one after the reload a test of the type
    // filter as well.
    ASSERT_OK(QORBmReviewServices::CreateProxy(Robot(), "BMRelease", "", kCatalog, proxy));
    QORIBmBehavior_var behavior;
    // The review workspace stands apart from the behaviour: two proxies exist and the robot still
    // has none.
    EXPECT_EQ(QORIBmBehavioral_var(Robot())->GetExistingBehavior(behavior), S_FALSE);

    SaveAndReopen();
    EXPECT_OK(QORBmReviewServices::ListProxy(Robot(), "BMGrab", proxies));
    ASSERT_EQ(proxies.Size(), 1);
    ZUVUnicodeString description;
    // These lists count from 1, so this is the first and sole entry.
    EXPECT_OK(QORIBmActivityProxy_var(proxies[1])->GetDescription(description));
    EXPECT_EQ(description, "too close");
}

TEST_F(HostServices, AResourceProxyMakesTheBehaviourAndIsListedInEveryWay) {
    Session().AddInstance(Session().CreateProduct("Cell"), Robot(), "Robot.1");
    const ZUVIPLMNavOccurrence_var occurrence = Session().FindOccurrence("Cell/Robot.1");
    Objects proxies{Robot()};
    EXPECT_OK(QORBmResourceServices::ListProxy(occurrence, "BMGrab", proxies));
    // Representation() creates the representation if need be, yet the check below still finds no
    // behaviour: having the one doesn't imply the other.
    EXPECT_OK(QORBmResourceServices::ListProxy(Representation(), "BMGrab", proxies));
    EXPECT_EQ(proxies, Objects{Robot()});
    QORIBmBehavior_var behavior;
    EXPECT_EQ(QORIBmBehavioral_var(Robot())->GetExistingBehavior(behavior), S_FALSE);

    QORIBmActivityProxy_var proxy;
    // Given an occurrence, the service creates the proxy in the behaviour of the robot product
    // behind it and makes that behaviour on the way.
    ASSERT_OK(QORBmResourceServices::CreateProxy(occurrence, "BMGrab", "", kCatalog, proxy));
    EXPECT_OK(QORIBmBehavioral_var(Robot())->GetExistingBehavior(behavior));
    QORIBmActivity_var activity;
    EXPECT_OK(proxy->GetAttachedActivity(activity));
    EXPECT_OK(QORBmResourceServices::ListProxy(occurrence, "BMGrab", proxies));
    // PhysicalActivity finds the BMGrab proxy too, so a listing takes in the types derived from
    // the one it is given.
    EXPECT_OK(QORBmResourceServices::ListProxy(Representation(), "PhysicalActivity", proxies));
    EXPECT_OK(QORBmResourceServices::ListProxy(Behavior(), "BMGrab", proxies));
    EXPECT_OK(QORBmResourceServices::ListProxy(Behavior(), "BMRelease", proxies));
    // Listings append without removing duplicates. The occurrence, the representation and the
    // behaviour each add the same proxy, and the search for BMRelease adds nothing, which gives
    // the robot and three equal entries.
    EXPECT_EQ(proxies, (Objects{Robot(), proxy, proxy, proxy}));
}

TEST_F(HostServices, AResourceProxyNeedsSomethingToHangOn) {
    using Services = QORBmResourceServices;
    // The handles are empty but typed, so that each call reaches the overload for its kind of
    // owner.
    const QORIBmBehavior_var noBehavior;
    const ZUVIPLMNavOccurrence_var noOccurrence;
    const WUNIPLMRefReps_var noRepresentation;
    QORIBmActivityProxy_var proxy;
    Objects proxies{Robot()};
    // The refusals share one code but differ in noise: creation stays silent for all three owners,
    // while listing raises a soft assertion for a behaviour or a representation and none for an
    // occurrence.
    const struct {
        std::function<HRESULT()> call;
        HRESULT expected;
        int softAssertions;
    } cases[] = {
        {[&] { return Services::CreateProxy(noBehavior, "BMGrab", "", kCatalog, proxy); }, E_INVALIDARG, 0},
        {[&] { return Services::CreateProxy(noOccurrence, "BMGrab", "", kCatalog, proxy); }, E_INVALIDARG, 0},
        {[&] { return Services::CreateProxy(noRepresentation, "BMGrab", "", kCatalog, proxy); }, E_INVALIDARG, 0},
        {[&] { return Services::ListProxy(noBehavior, "BMGrab", proxies); }, E_INVALIDARG, 1},
        {[&] { return Services::ListProxy(noOccurrence, "BMGrab", proxies); }, E_INVALIDARG, 0},
        {[&] { return Services::ListProxy(noRepresentation, "BMGrab", proxies); }, E_INVALIDARG, 1},
    };
    for (const auto& [call, expected, softAssertions] : cases) {
        EXPECT_EQ(call(), expected);
        EXPECT_EQ(TakeSoftAssertions(), softAssertions);
    }
    EXPECT_FALSE(proxy);
    EXPECT_EQ(proxies, Objects{Robot()});
}

TEST_F(HostServices, ProductionSystemsNeedTheHostsServices) {
    using Services = QORBmProdSysServices;
    const WUNIPLMRefReps_var system = Representation();
    QORIBmActivityProxy_var proxy;
    Objects proxies{Robot()};
    ZUVIContainer_var container;
    WUNIPLMRefReps_var made;
    QORIBmWorkspace_var workspace;
    // All six calls run while the list is built, before the loop body starts, so their soft
    // assertions are counted together afterwards.
    for (const HRESULT answer :
         {Services::GetRootProxy(system, proxy), Services::CreateProxy(system, "BMGrab", "", kCatalog, proxy, true),
          Services::ListProxy(system, proxies, true), Services::GetFeatureContainer(system, container, true),
          Services::CreateProdSysRep(Robot(), made), Services::FindOrCreateDummyWorkspace(system, workspace, true)}) {
        EXPECT_EQ(answer, E_UNEXPECTED);
    }
    EXPECT_EQ(TakeSoftAssertions(), 6);
    EXPECT_EQ(proxies, Objects{Robot()});

    // Registration has to come after the first use above. The next line shows that the component
    // can now be instantiated, yet the service still answers E_UNEXPECTED, because it keeps the
    // outcome of its first attempt.
    ZUVDictionary::RegisterCreator("QORBmProdSysServicesAccessImpl",
                                   []() -> ZUVBaseUnknown* { return new LateProdSysServices; });
    ASSERT_TRUE(QORIBmProdSysServicesAccess_var(ZUVInstantiateComponent("QORBmProdSysServicesAccessImpl")));
    EXPECT_EQ(Services::GetRootProxy(system, proxy), E_UNEXPECTED) << "the creation is not tried again";
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(HostServices, TheStationProviderOffersTrajectoryOperationsUnderARepresentationInstance) {
    const TemporaryFolder folder;
    // Declares a trajectory type in a catalog of its own. The folder has to be appended to the
    // runtime view before CreateProxy can find Paths.feat there.
    folder.Write("catalogs/Paths.feat", "import QORLcmPLM.feat\ntype JRFTrajectoryOp : PhysicalActivity\n");
    ZUVRuntimeView::AppendFolder(folder.Path());
    QORIBmActivityProxy_var path, grab;
    ASSERT_OK(QORBmResourceServices::CreateProxy(Representation(), "JRFTrajectoryOp", "", "Paths.feat", path));
    ASSERT_OK(QORBmResourceServices::CreateProxy(Representation(), "BMGrab", "", kCatalog, grab));
    // Both proxies are in the same behaviour, but the provider returns the trajectory operation
    // and leaves out the grab.
    EXPECT_EQ(Provided("QORPspVisuProvider", Robot()->ListRepInstances()[1]), Objects{path});
    // The representation itself, the product and an empty handle are all refused, because the
    // provider works from the instance of a representation.
    for (const ZUVBaseUnknown_var& notAnInstance :
         {ZUVBaseUnknown_var(Representation()), ZUVBaseUnknown_var(Robot()), ZUVBaseUnknown_var()}) {
        EXPECT_EQ(Provided("QORPspVisuProvider", notAnInstance, E_INVALIDARG), Objects{});
    }
}

TEST_F(HostServices, TheAnchorDrawsTheElementsOfItsWorkspaceUntilThatIsClosed) {
    constexpr std::string_view kProvider = "QORBmWorkspace3DVisuProvider";
    EXPECT_EQ(Provided(kProvider, nullptr, E_INVALIDARG), Objects{});
    const auto viewed = ZUVMake<Viewed>(Representation());
    // A representation without a workspace is a valid question with an empty answer, unlike the
    // null object above, which is refused.
    EXPECT_EQ(Provided(kProvider, Representation()), Objects{});
    EXPECT_EQ(Provided(kProvider, viewed), Objects{});

    const ZUV3DRep_var look = ZUVMake<ZUV3DRep>();
    const auto visible = ZUVMake<Shape>(look);
    const auto hidden = ZUVMake<Shape>();
    // Of these three elements one can be drawn: the first shape has no look and the robot product
    // contributes none.
    const Objects elements{hidden, Robot(), visible};
    gShownElements = &elements;
    QORIBmWorkspace_var workspace;
    ASSERT_OK(QORIBmWorkspaceAccess_var(Representation())->FindOrCreateWorkspace("ShowingInitClass", workspace));
    const ZUVI3DGeoVisu_var anchor = workspace->Get3DVisuAnchor();
    // The representation, its instance in the product and the occurrence in a viewer all lead to
    // one and the same anchor.
    EXPECT_EQ(Provided(kProvider, Representation()), Objects{anchor});
    EXPECT_EQ(Provided(kProvider, Robot()->ListRepInstances()[1]), Objects{anchor});
    EXPECT_EQ(Provided(kProvider, viewed), Objects{anchor});
    EXPECT_EQ(Drawn(anchor), ZUVList<ZUV3DRep_var>{look});
    // With the list swapped for an empty one, the same anchor draws nothing, so it asks for its
    // elements anew instead of keeping the first answer.
    const Objects none;
    gShownElements = &none;
    EXPECT_TRUE(Drawn(anchor).empty());
    gShownElements = &elements;

    const auto viewer = ZUVMake<Shape>();
    viewer->ConnectTo(anchor);
    visible->Dispatch(look);
    hidden->Dispatch(look);
    // Two events were dispatched and one arrives, since the hidden shape has no representation
    // under the anchor.
    EXPECT_EQ(viewer->received, 1);

    ASSERT_OK(Session().Unload(Robot()));
    // The test still holds its handle after the unload, so the anchor reports itself as null and
    // answers with an empty bag, which Drawn can still open.
    EXPECT_TRUE(anchor->IsNull());
    EXPECT_TRUE(Drawn(anchor).empty());
}
