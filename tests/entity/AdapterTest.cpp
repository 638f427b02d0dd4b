// The exported entity and activity adapters, and the delegates through which front entities answer them.

#include <ranges>

#include "core/entity/QORIBmeCoreEntity.h"
#include "entity/QORExtIBmActivity.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/entity/QORBmModelDisplayPathOptions.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

// The class adds no delegate, so calls on it show what the exported adapter answers by itself.
class EntityWithoutDelegate final : public QORExtIBmEntity {};

ZUV_COMPONENT(EntityWithoutDelegate, "ZUVBaseUnknown", QORIBmEntity);

class ActivityWithoutDelegate final : public QORExtIBmActivity {};

ZUV_COMPONENT(ActivityWithoutDelegate, "ZUVBaseUnknown", QORIBmActivity);

class Adapter : public ModelFixture {
protected:
    // The definition is fixed, so a second call for the same entity asks for the proxy that the
    // first one attached.
    static HRESULT Attach(const QORIBmEntity_var& entity, QORIBmProxy_var& proxy) {
        return entity->FindOrAttachProxy("QORLcmProxy", "", "QORLcmPLM.feat", proxy);
    }
};

TEST_F(Adapter, FailsWithoutDelegateAndWritesNothing) {
    const QORIBmEntity_var entity = ZUVMake<EntityWithoutDelegate>();
    // The flag starts as true because a failing call must not write it. Starting with false could
    // not tell an untouched flag from one that was reset.
    bool inError = true;
    for (int call = 0; call < 2; ++call) EXPECT_EQ(entity->IsInError(inError), E_FAIL);
    EXPECT_TRUE(inError);
    const std::string banners = TakeBanners();
    // Splitting gives one piece more than there are separators, so three pieces mean two banners,
    // one for each of the two calls.
    EXPECT_EQ(std::ranges::distance(banners | std::views::split(std::string_view("Expecting valid pointer"))), 3)
        << "one banner a call";

    const QORIBmActivity_var activity = ZUVMake<ActivityWithoutDelegate>();
    ZUVUnicodeString name = "untouched";
    EXPECT_EQ(activity->GetName(name), E_FAIL);
    EXPECT_EQ(name, "untouched");
    QORIBmActivityProxy_var proxy;
    EXPECT_EQ(activity->AttachProxy("BMTrajectory", proxy), E_FAIL);
    EXPECT_FALSE(proxy);
    const std::string activityBanners = TakeBanners();
    // Again two banners: one from GetName and one from AttachProxy.
    EXPECT_EQ(std::ranges::distance(activityBanners | std::views::split(std::string_view("Expecting valid pointer"))),
              3);
}

TEST_F(Adapter, TheFixedAnswersNeedNoDelegate) {
    const QORIBmEntity_var entity = ZUVMake<EntityWithoutDelegate>();
    // The flags start as false, so true can only have been written by the calls.
    bool removable = false, extractable = false, editable = false;
    EXPECT_OK(entity->CanBeRemoved(removable));
    EXPECT_OK(entity->CanBeExtracted(extractable));
    EXPECT_OK(entity->CanBeEdited(editable));
    EXPECT_TRUE(removable && extractable && editable);
    EXPECT_TRUE(entity->CanPasteIn("QORBmeSequence") && entity->IsActive() && !entity->IsSubSequenceAtomic());
    EXPECT_OK(entity->AfterPaste());
    EXPECT_OK(entity->AfterBM1migration(entity));
    EXPECT_OK(entity->OnRemove());
    entity->OnModify();
}

TEST_F(Adapter, AttachesOneProxyOfAType) {
    const QORIBmEntity_var wait = AddWait("true");
    ZUVUnicodeString icon = "untouched";
    // Without a proxy, asking for an icon is no error: the answer is S_FALSE and the text stays as
    // it was.
    EXPECT_EQ(wait->GetIcon(icon), S_FALSE);

    QORIBmProxy_var proxy, found, refused;
    ASSERT_OK(Attach(wait, proxy));
    EXPECT_EQ(Attach(wait, found), S_FALSE);
    EXPECT_EQ(found, proxy);
    // AttachProxy differs from FindOrAttachProxy when the type is already attached: it fails
    // instead of answering S_FALSE, though it too hands back the existing proxy.
    EXPECT_EQ(wait->AttachProxy("QORLcmProxy", refused), E_FAIL);
    EXPECT_EQ(refused, proxy);
    EXPECT_EQ(wait->GetIcon(icon), E_INVALIDARG) << "it is no activity proxy";
    EXPECT_EQ(icon, "untouched");
    QORIBmProxy_var second;
    // Another definition may be attached next to the first. With two proxies the entity no longer
    // has a single one to ask for its icon, so the answer changes from E_INVALIDARG to E_FAIL.
    ASSERT_OK(wait->FindOrAttachProxy("PhysicalActivity", "", "QORLcmPLM.feat", second));
    EXPECT_EQ(wait->GetIcon(icon), E_FAIL);
    EXPECT_EQ(icon, "untouched");

    ZUVListValZUVBaseUnknown_var inTree;
    EXPECT_OK(QORIBmeCoreEntity_var(CoreOf(Behavior()))->ListTreeItems(inTree));
    EXPECT_THAT(inTree, testing::ElementsAre(proxy, second));
}

TEST_F(Adapter, TwoProxiesOfOneDefinitionLeaveTheEntityWithoutOne) {
    const QORIBmEntity_var wait = AddWait("true");
    QORIBmProxy_var first, second, found;
    ASSERT_OK(Attach(wait, first));
    QORIBmWorkspace_var workspace;
    ASSERT_OK(wait->GetOwningWorkspace(workspace));
    // The second proxy is made without being bound to the entity, which avoids the check that
    // refuses a second one of the same definition.
    ASSERT_OK(
        QORIBmWorkspacePrivateAccess_var(workspace)->RetrieveProxyStartup("QORLcmProxy", "", "QORLcmPLM.feat", second));
    const ZUVDocument_var clipboard = ZUVDocument::Create(ZUVString(ZUVDocument::kClipboardId), nullptr);
    ZUVIContainer_var clipped;
    ASSERT_OK(clipboard->CreateContainer("Features", "Clipped", "ZUVFeatCont", clipped));
    const QORILcmProxy_var copy = ZUVSpecObjServices::DeepCopy(ZUVISpecObject_var(first), clipped);
    ZUVBaseUnknown_var pointed;
    ASSERT_OK(copy->GetLogicEntity(pointed));
    // The copy in the clipboard document still points to the wait. This is asserted first, so that
    // the lookup below is known to pass over a copy that really refers to the entity.
    ASSERT_EQ(pointed, wait);
    EXPECT_OK(QORIBmeEntity_var(wait)->GetAttachedProxyByDefinition("QORLcmProxy", found)) << "the copy is ignored";
    EXPECT_EQ(found, first);

    ASSERT_OK(QORILcmProxy_var(second)->BindLogicEntity(wait));
    // Now two bound proxies share one definition. The lookup fails instead of choosing one, and
    // FindOrAttachProxy must fail as well rather than add a third.
    EXPECT_EQ(QORIBmeEntity_var(wait)->GetAttachedProxyByDefinition("QORLcmProxy", found), E_FAIL);
    EXPECT_EQ(Attach(wait, found), E_FAIL);
    EXPECT_OK(clipboard->Unload());
}

TEST_F(Adapter, AnActivityAttachesOneActivityProxyAndHasNoDefaults) {
    QORIBmActivity_var activity;
    ASSERT_OK(AddProcedure("Load")->CreateLocalActivity("Pick", activity));
    ZUVString runType = "untouched";
    EXPECT_EQ(activity->GetDefaultRunLateType(runType), S_FALSE);
    EXPECT_EQ(runType, "untouched");
    ZUVUnicodeString type = "untouched", client = "untouched", catalog = "untouched";
    EXPECT_EQ(QORIBmEntity_var(activity)->GetDefaultProxyDefinition(type, client, catalog), S_FALSE);
    EXPECT_EQ(std::vector({type, client, catalog}), std::vector<ZUVUnicodeString>(3, "untouched"));

    QORIBmActivityProxy_var proxy, refused, found;
    // An activity without a proxy answers S_FALSE; the same handle is still empty and can be used
    // again after the attachment.
    EXPECT_EQ(activity->GetProxy(found), S_FALSE);
    ASSERT_OK(activity->FindOrAttachProxy("BMTrajectory", "", "WUNPLMBehavior.feat", proxy));
    EXPECT_EQ(activity->AttachProxy("BMTrajectory", refused), E_FAIL);
    EXPECT_EQ(refused, proxy);
    EXPECT_OK(activity->GetProxy(found));
    EXPECT_EQ(found, proxy);
}

TEST_F(Adapter, AProxyFollowsItsEntityThroughRemovalUndoAndLoad) {
    const QORIBmSequence_var sequence = AddSequence();
    QORIBmProxy_var proxy;
    ASSERT_OK(Attach(AddWait("true", sequence), proxy));
    // Only the sequence is removed. The wait inside it and the proxy of that wait have to go along
    // and come back with one undo.
    Session().Transact([&] { Remove(sequence); });
    EXPECT_TRUE(proxy->IsNull());
    EXPECT_OK(Session().Undo());
    EXPECT_FALSE(proxy->IsNull());

    SaveAndReopen();
    // After the load the wait is reached from the body again: the first instruction is the
    // sequence, and the first in it is the wait. List positions count from 1.
    EXPECT_OK(QORIBmEntity_var(InstructionsOf(InstructionsOf(Body())[1])[1])->GetAttachedProxy(proxy));
}

TEST_F(Adapter, WritesTheDisplayPathInEitherDirection) {
    const QORIBmEntity_var variable = AddVariable("x", DataType::Integer, AddProcedure("Main"));
    // The parameter type of the lambda selects the overload, either the flag or the options.
    // Default options must give the same path as true.
    const auto pathOf = [&](auto how) {
        ZUVUnicodeString path = "stale";
        EXPECT_OK(variable->GetModelDisplayPath(path, how));
        return path.Bytes();
    };
    EXPECT_EQ(pathOf(true), R"(x\Main\Robot)");
    EXPECT_EQ(pathOf(false), R"(Robot\Main\x)");
    EXPECT_EQ(pathOf(QORBmModelDisplayPathOptions{}), R"(x\Main\Robot)");
    // Without the root only "Robot" is dropped, and the order with the variable first stays.
    EXPECT_EQ(pathOf(QORBmModelDisplayPathOptions{.includeRoot = false}), R"(x\Main)");
}

}  // namespace
