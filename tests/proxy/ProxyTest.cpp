/*
 * Exercises what every proxy shares, whatever its kind: how an entity finds and attaches it, whom
 * its display name comes from, and what its removal and pasting announce. Two proxy classes stand
 * in for those of a client. They are registered at the end of the file under type names that a
 * test first has to define in a catalog, after which attaching a proxy of that type brings the
 * class into play. WatchingProxy and NotificationLog append to the same gHeard, so the order
 * between the two kinds of message can be checked.
 */
#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVICutAndPastable.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "proxy/ProxyFixture.h"
#include "proxy/QORExtIBmProxy.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;
using Answer = std::pair<HRESULT, std::string>;

/// What the watchers were told and what was notified, in order.
std::vector<std::string> gHeard;

/// A client's proxy, which notes the proxies whose removal it is told of.
struct WatchingProxy final : QORExtIBmProxy {
    void OnPointedRemove(const QORIBmProxy_var& proxy) override {
        // The call has to come while the sensor still exists, so that a watcher can still ask it
        // something.
        EXPECT_FALSE(proxy->IsNull());
        // Only the address is noted, for comparison. The list does not keep the removed proxy
        // alive.
        removed.push_back(proxy.GetImpl());
        gHeard.push_back("told");
    }

    std::vector<ZUVBaseUnknown*> removed;
};

struct NotificationLog : ZUVBaseUnknown {
    void OnProxy(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
        // The kind is written as its number, so the expected texts depend on the order of the
        // enumeration.
        gHeard.push_back(
            "kind " + std::to_string(static_cast<int>(dynamic_cast<QORBmProxyNotification&>(*notification).GetKind())));
    }
};

/// A client's proxy that takes its entity and answers that it held it already.
struct AlreadyBoundProxy final : QORILcmProxy {
    // Hands the held entity to the caller and tests it for null in the same expression.
    HRESULT GetLogicEntity(ZUVBaseUnknown_var& entity) override { return OkIf((entity = bound) != nullptr); }
    HRESULT BindLogicEntity(const ZUVBaseUnknown_var& entity) override {
        // Keeps the entity although the answer is S_FALSE, so the binding has worked and only the
        // result code is unusual.
        bound = entity;
        return S_FALSE;
    }

    ZUVBaseUnknown_var bound;
};

class Proxy : public ProxyFixture {
protected:
    static Answer DisplayNameOf(const QORIBmProxy_var& proxy) {
        ZUVUnicodeString name;
        const HRESULT result = proxy->GetDisplayName(name);
        return {result, name.Bytes()};
    }

    static unsigned RedrawsOf(const ZUVIRedrawEvent_var& proxy) { return proxy->GetRedrawCount(); }
};

TEST_F(Proxy, AnEntityFindsItsProxiesByTypeAndInterface) {
    const QORIBmEntity_var entity = AddProcedure("Weld");
    QORIBmProxy_var found;
    Objects all;
    ZUVUnicodeString icon;
    // Without any proxy both lookups answer S_FALSE. This differs from the E_FAIL further down,
    // where there are too many to choose from.
    EXPECT_EQ(entity->GetAttachedProxy(found), S_FALSE);
    EXPECT_EQ(entity->ListOfAttachedProxies(all), S_FALSE);

    const QORIBmProxy_var plain = Attach(entity, "QORLcmProxy");
    // The plain proxy offers no icon, and the entity passes that on as an error. Once it is
    // removed below, the icon of the remaining proxy comes through.
    EXPECT_EQ(entity->GetIcon(icon), E_INVALIDARG);
    // Asking again for the same type finds the first proxy and says so with S_FALSE. AttachProxy,
    // which doesn't look for one first, refuses a second proxy of that type.
    EXPECT_EQ(entity->FindOrAttachProxy("QORLcmProxy", "", kCatalog, found), S_FALSE);
    EXPECT_EQ(found, plain);
    EXPECT_EQ(entity->AttachProxy("QORLcmProxy", found), E_FAIL);

    const QORIBmProxy_var motion = Attach(entity, "BMTrajectory");
    EXPECT_EQ(TakeKinds(), (Kinds{Kind::Created, Kind::Created}));
    // With two proxies attached, a lookup that names neither type nor interface can't decide and
    // fails.
    EXPECT_EQ(entity->GetAttachedProxy(found), E_FAIL);
    // The proxy was attached as BMTrajectory, yet it is found under PhysicalActivity as well, so
    // the lookup doesn't need the exact type name.
    EXPECT_OK(entity->GetAttachedProxy("PhysicalActivity", found));
    EXPECT_EQ(found, motion);
    EXPECT_OK(entity->FindAttachedProxyFromIID(IID_QORIBmActivityProxy, found));
    EXPECT_EQ(found, motion);
    EXPECT_OK(entity->ListOfAttachedProxies(all));
    EXPECT_EQ(all, (Objects{plain, motion}));

    Remove(plain);
    ASSERT_OK(QORIBmActivityProxy_var(motion)->SetIcon("I_Weld"));
    EXPECT_OK(entity->GetIcon(icon));
    EXPECT_EQ(icon, "I_Weld");
}

TEST_F(Proxy, ANewProxyAnswersWhatItsBindingAnswers) {
    ZUVFileError error;
    ASSERT_TRUE(ZUVFeatureCatalog::Define("Bound.feat", "import QORLcmPLM.feat\ntype Bound : QORLcmProxy\n", error));
    const QORIBmEntity_var entity = AddProcedure("Weld");
    QORIBmProxy_var proxy;
    // No proxy existed before, so this S_FALSE is not the "found" answer but the one from
    // BindLogicEntity, passed through. The proxy is handed out all the same.
    EXPECT_EQ(entity->FindOrAttachProxy("Bound", "", "Bound.feat", proxy), S_FALSE);
    ASSERT_TRUE(proxy);
    ZUVBaseUnknown_var bound;
    EXPECT_OK(QORILcmProxy_var(proxy)->GetLogicEntity(bound));
    EXPECT_EQ(bound, entity);
    TakeKinds();
}

TEST_F(Proxy, AProxyThatCannotBeMadeLeavesNothing) {
    const QORIBmEntity_var entity = AddProcedure("Weld");
    const std::string before = Dump();
    QORIBmProxy_var proxy;
    EXPECT_EQ(entity->AttachProxy("BMGrab", proxy), E_FAIL);
    EXPECT_TRUE(TookBanner("BMGrab"));
    EXPECT_EQ(entity->FindOrAttachProxy("BMTrajectoryTable", "", kCatalog, proxy), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
    // Both attempts must take back whatever they had begun, as the model has to read exactly as
    // before.
    EXPECT_EQ(Dump(), before);
}

TEST_F(Proxy, AProxyOfSomethingElseHasNoEntity) {
    // Needed only for its container; the loose proxy is not attached to its activity.
    const ZUVISpecObject_var neighbour = ProxyOf(AddActivity());
    const QORIBmProxy_var proxy = MakeFeature("BMGrab", "Loose", neighbour);
    QORIBmEntity_var entity;
    QORIBmActivity_var activity;
    // No entity at all is S_FALSE, an entity of the wrong kind is E_INVALIDARG.
    // GetAttachedActivity makes no such difference and answers E_INVALIDARG in both cases.
    EXPECT_EQ(proxy->GetLogicEntity(entity), S_FALSE);
    EXPECT_EQ(QORIBmActivityProxy_var(proxy)->GetAttachedActivity(activity), E_INVALIDARG);
    ASSERT_OK(QORILcmProxy_var(proxy)->BindLogicEntity(neighbour));
    EXPECT_EQ(proxy->GetLogicEntity(entity), E_INVALIDARG);
    EXPECT_EQ(QORIBmActivityProxy_var(proxy)->GetAttachedActivity(activity), E_INVALIDARG);
    // With no label and no usable entity the name of the feature is shown, and S_FALSE marks it as
    // a substitute.
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_FALSE, "Loose"));

    TakeKinds();
    EXPECT_OK(proxy->SetDisplayName("Shown"));
    EXPECT_EQ(TakeKinds(), Kinds{Kind::DisplayNameChanged});
    EXPECT_EQ(RedrawsOf(proxy), 1u);
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_OK, "Shown"));
}

TEST_F(Proxy, ProceduresAndInstructionsLendTheirProxiesTheirNames) {
    const QORIBmProcedure_var procedure = AddProcedure("Weld");
    const QORIBmWait_var wait = AddWait("true");
    const QORIBmProxy_var ofProcedure = Attach(procedure, "BMTrajectory"), ofWait = Attach(wait, "QORLcmProxy");
    TakeKinds();
    EXPECT_EQ(DisplayNameOf(ofProcedure), Answer(S_OK, "Weld"));
    EXPECT_EQ(DisplayNameOf(ofWait), Answer(S_FALSE, ""));

    EXPECT_OK(ofProcedure->SetDisplayName("Glue"));
    EXPECT_OK(ofWait->SetDisplayName("Pause"));
    // Both names were written to the entities: the procedure took its as name, the wait as
    // description. Nothing changed in the proxies, so they send nothing.
    EXPECT_EQ(TakeKinds(), Kinds{});
    ZUVUnicodeString name;
    EXPECT_OK(procedure->GetName(name));
    EXPECT_EQ(name, "Glue");
    EXPECT_EQ(DescriptionOf(wait), "Pause");
    EXPECT_EQ(DisplayNameOf(ofWait), Answer(S_OK, "Pause"));
    // Asked without going through the entity, the proxy has no label of its own, although "Glue"
    // was set through it.
    EXPECT_EQ(ofProcedure->GetDisplayNameWithoutLogicalEntityDelegation(name), S_FALSE);
    EXPECT_EQ(name, "");
}

TEST_F(Proxy, TheProxyOfALocalActivityKeepsItsOwnLabel) {
    const QORIBmActivity_var activity = AddActivity();
    const QORIBmProxy_var proxy = ProxyOf(activity);
    TakeKinds();
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_FALSE, ""));
    EXPECT_OK(proxy->SetDisplayName("Take the part"));
    EXPECT_EQ(TakeKinds(), Kinds{Kind::DisplayNameChanged});
    EXPECT_EQ(RedrawsOf(proxy), 1u);
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_OK, "Take the part"));
    ZUVUnicodeString name;
    EXPECT_OK(activity->GetName(name));
    // The label stays with the proxy: the activity keeps the name that AddActivity gave it. For a
    // procedure the same call would have renamed the entity.
    EXPECT_EQ(name, "Pick");
}

TEST_F(Proxy, TheProxyOfALocalActivityRunKeepsItsOwnLabel) {
    QORIBmLocalActivityRun_var run;
    ASSERT_OK(Body()->CreateLocalActivityRunOfType(run));
    const QORIBmProxy_var proxy = Attach(run, "QORLcmProxy");
    const std::string featureName = ZUVISpecObject_var(proxy)->GetName().Bytes();
    TakeKinds();
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_FALSE, featureName));
    EXPECT_OK(proxy->SetDisplayName("Shown"));
    EXPECT_EQ(TakeKinds(), Kinds{Kind::DisplayNameChanged});
    EXPECT_EQ(DisplayNameOf(proxy), Answer(S_OK, "Shown"));
    EXPECT_EQ(DescriptionOf(run), "Shown") << "a run without activity tells the label of its proxy";
}

TEST_F(Proxy, ASensorsRemovalIsAnnouncedOnceUnlessItsContainerCloses) {
    ZUVFileError error;
    ASSERT_TRUE(ZUVFeatureCatalog::Define("Watch.feat", "import QORLcmPLM.feat\ntype Watcher : QORLcmProxy\n", error));
    const QORIBmProxy_var sensor = Attach(AddProcedure("Sense"), "BMSimulationSensor");
    const QORIBmProxy_var watcher = Attach(AddProcedure("Watch"), "Watcher", "Watch.feat");
    const QORIBmProxy_var second = Attach(AddProcedure("Guard"), "Watcher", "Watch.feat");
    // The watchers were attached to procedures. Binding them anew makes them point to the sensor,
    // and that is what gets them told of its removal.
    ASSERT_OK(QORILcmProxy_var(watcher)->BindLogicEntity(sensor));
    ASSERT_OK(QORILcmProxy_var(second)->BindLogicEntity(sensor));
    // References into the living objects, so they show what is added during the removals below.
    const auto& told = dynamic_cast<WatchingProxy&>(*watcher).removed;
    const auto& alsoTold = dynamic_cast<WatchingProxy&>(*second).removed;
    TakeKinds();
    NotificationLog log;
    QORBmProxyNotification::AddCallback(&log, &NotificationLog::OnProxy);

    // Removing with the argument 1 is the silent way: no notification, and no watcher told either,
    // since the lists at the end hold one entry each. The undo brings the sensor back for the
    // announced removal.
    Session().Transact([&] { LifeCycleObject_var(sensor)->remove(1); });
    EXPECT_TRUE(sensor->IsNull());
    EXPECT_EQ(TakeKinds(), Kinds{});
    ASSERT_OK(Session().Undo());

    Remove(sensor);
    // The sensor is already gone, so this second call must neither tell the watchers nor notify
    // again.
    Remove(sensor);
    EXPECT_TRUE(sensor->IsNull());
    // The log is a local object and has to be unregistered before the test ends.
    QORBmProxyNotification::RemoveCallback(&log);
    EXPECT_THAT(told, testing::ElementsAre(sensor.GetImpl()));
    EXPECT_THAT(alsoTold, testing::ElementsAre(sensor.GetImpl()));
    // Both watchers are told before the first notification goes out. Read together with the next
    // check, kind 7 is BeforeRemove and kind 1 is AfterRemove.
    EXPECT_THAT(gHeard, testing::ElementsAre("told", "told", "kind 7", "kind 1"));
    EXPECT_EQ(TakeKinds(), (Kinds{Kind::BeforeRemove, Kind::AfterRemove}));
    EXPECT_EQ(LastNotified(), sensor);
    EXPECT_EQ(RedrawsOf(sensor), 1u);
}

TEST_F(Proxy, PastedSensorsShowTheirFeatureNames) {
    const QORIBmActivity_var activity = AddActivity("QORBmeLocalActivity");
    const QORIBmProxy_var sensor = Attach(activity, "BMSimulationSensor");
    const QORIBmProxy_var named = MakeFeature("BMSimulationSensor", "Sensor.1", sensor);
    ASSERT_OK(named->SetDisplayName("Door"));
    ASSERT_OK(QORIBmActivityProxy_var(named)->SetSpecifiedDuration(2));
    TakeKinds();

    const QORIBmProxy_var third = MakeFeature("BMSimulationSensor", "Sensor.2", sensor);
    ASSERT_OK(third->SetDisplayName("Window"));
    TakeKinds();

    // The activity is no sensor and is passed over, so four objects give three copies, in the
    // order of the list.
    Objects objects{named, activity, sensor, third};
    const Objects pasted = ZUVICutAndPastable_var(sensor)->Paste(objects);
    ASSERT_EQ(pasted.Size(), 3);
    // Each copy gets a new label, which makes three changes. The single Created comes last and is
    // about the sensor pasted into, not about a copy.
    EXPECT_EQ(TakeKinds(),
              (Kinds{Kind::DisplayNameChanged, Kind::DisplayNameChanged, Kind::DisplayNameChanged, Kind::Created}));
    EXPECT_EQ(LastNotified(), sensor);
    for (const ZUVISpecObject_var copy : pasted) {
        // A copy is labelled with its feature name, not with the label of its source: the copy of
        // "Door" shows "Sensor.1". Other data, such as the duration of 2, is carried over.
        EXPECT_EQ(DisplayNameOf(copy), Answer(S_OK, copy->GetName().Bytes()));
    }
    EXPECT_EQ(DisplayNameOf(pasted[1]), Answer(S_OK, "Sensor.1"));
    EXPECT_EQ(DisplayNameOf(named), Answer(S_OK, "Door"));
    double duration = 0;
    EXPECT_OK(QORIBmActivityProxy_var(pasted[1])->GetSpecifiedDuration(duration));
    EXPECT_EQ(duration, 2);
    EXPECT_EQ(ProxyOf(activity), sensor);

    // Even when there is nothing to paste, the target sends its Created notification.
    Objects none;
    EXPECT_TRUE(ZUVICutAndPastable_var(sensor)->Paste(none).empty());
    EXPECT_EQ(TakeKinds(), Kinds{Kind::Created});
}

}  // namespace

// The names here must match the types that the tests define in Watch.feat and Bound.feat, as that
// is how a new feature finds its class.
ZUV_EXTENSION(WatchingProxy, "Watcher", BOA(QORIBmProxy));
ZUV_EXTENSION(AlreadyBoundProxy, "Bound", BOA(QORILcmProxy));
