#include "host/component/ZUVObject.h"
#include "host/component/ZUVRegistration.h"
#include "notification/QORBmProcedureNotification.h"
#include "notification/QORBmProxyNotification.h"
#include "service/QORBmFrameUtils.h"
#include "service/QORBmRecoveryTools.h"
#include "support/Fixture.h"

namespace {

using HostServices = Fixture;
using testing::ElementsAre;

struct ChannelListener : ZUVBaseUnknown {
    void OnProcedure(const char* event, void*, ZUVNotification* notification, void* label, ZUVCallback) {
        EXPECT_STREQ(event, "QORBmProcedureNotificationDispatcherDISPATCHER_QORBmProcedure_EVENTEvt");
        EXPECT_TRUE(notification->IsAKindOf("QORBmProcedureNotification"));
        const auto& told = dynamic_cast<QORBmProcedureNotification&>(*notification);
        QORIBmProcedure_var procedure;
        told.GetProcedure(procedure);
        EXPECT_FALSE(procedure);
        heard.push_back(static_cast<char*>(label) + std::to_string(static_cast<int>(told.GetKind())));
    }
    void OnProxy(const char* event, void*, ZUVNotification*, void*, ZUVCallback) { heard.emplace_back(event); }

    std::vector<std::string> heard;
};

TEST_F(HostServices, ChannelsAreSeparateAndSendAForeignObjectAsAnEmptyHandle) {
    ChannelListener listener;
    char first[] = "first ", second[] = "second ";
    QORBmProcedureNotification::AddCallback(&listener, &ChannelListener::OnProcedure, first);
    QORBmProcedureNotificationDispatcher::AddCallback(&listener, &ChannelListener::OnProcedure, second);
    QORBmProxyNotification::AddCallback(&listener, &ChannelListener::OnProxy);

    const auto foreign = ZUVMake<ZUVObject>("Foreign");
    QORBmProcedureNotificationDispatcher::Dispatch(QORBmProcedureNotification::Kind::BeforeRemove, foreign);
    QORBmProcedureNotification::RemoveCallback(&listener);
    QORBmProcedureNotificationDispatcher::Dispatch(QORBmProcedureNotification::Kind::AfterRemove, foreign);
    QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::Created, nullptr);
    QORBmProxyNotification::RemoveCallback(&listener);
    EXPECT_THAT(listener.heard,
                ElementsAre("first 2", "second 2", "QORBmProxyNotificationDispatcherDISPATCHER_QORBmProxy_EVENTEvt"));
}

class SilentFrame final : public virtual QORIBmFrameUtils {
    bool PromptMessage(std::string_view, std::string_view, std::string_view,
                       std::span<const ZUVUnicodeString>) override {
        return false;
    }
    void DisplayMessage(MessageKind, std::string_view, std::string_view, std::string_view) override {}
};

ZUV_COMPONENT(SilentFrame, "ZUVBaseUnknown", QORIBmFrameUtils);

void InstallFrameUtils() {
    ZUVDictionary::RegisterCreator("QORBmFrameUtilsImpl", []() -> ZUVBaseUnknown* { return new SilentFrame; });
}

TEST_F(HostServices, ASingletonIsCreatedOnceByName) {
    InstallFrameUtils();
    EXPECT_NE(QORBmFrameUtils::Get(), nullptr);
    EXPECT_EQ(QORBmFrameUtils::Get(), QORBmFrameUtils::Get());
    EXPECT_EQ(QORBmRecoveryTools::Get(), nullptr);
}

TEST_F(HostServices, AMissingSingletonIsNotAskedForAgain) {
    EXPECT_EQ(QORBmFrameUtils::Get(), nullptr);
    InstallFrameUtils();
    EXPECT_EQ(QORBmFrameUtils::Get(), nullptr);
}

}  // namespace
