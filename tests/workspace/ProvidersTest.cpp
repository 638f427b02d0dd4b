/*
 * Checks that provider names given by a workspace's init class, or forced through an environment
 * variable, reach the right provider managers. Two components that do nothing stand for installed
 * providers, and the init class hands out their names. Each test creates a workspace, then asks
 * the managers what they list or reads the trace caught on standard error. Environment variables
 * and switches are set before the workspace is created, because registration takes place during
 * that creation.
 */
#include <cstdlib>

#include "WorkspaceFixture.h"
#include "host/base/ZUVSystem.h"
#include "host/view/ZUVProviders.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AnyProvider : public virtual ZUVI3DVisuProvider,
                    public virtual ZUVINavigateProvider,
                    public virtual ZUVICtxMenuProvider {
public:
    HRESULT GetChildren(const ZUVBaseUnknown_var&, ZUVListValZUVBaseUnknown_var&) override { return S_OK; }
    HRESULT GetCommands(const ZUVBaseUnknown_var&, ZUVListValZUVUnicodeString&) override { return S_OK; }
};

class Alpha final : public AnyProvider {};
class Beta final : public AnyProvider {};

class InitClassWithProviders final : public QORExtIBmWorkspaceInitClass {
public:
    // The empty name and "NotInstalled", which no component here declares, must be passed over
    // without stopping the list: the first test expects Beta, then Alpha, in this order.
    QORBmProviderNames GetPrdVisuProviders() override { return {{"Beta", "", "NotInstalled", "Alpha"}}; }
    QORBmProviderNames GetPrdCtxMenuProviders() override { return ZUVListValZUVUnicodeString{"Alpha"}; }
    // The comma operator assigns the name first and then gives S_OK as the value returned.
    HRESULT GetVisuProvider(ZUVUnicodeString& provider) override { return provider = "Beta", S_OK; }
    HRESULT GetNavigProvider(ZUVUnicodeString& provider) override { return provider = "Alpha", S_OK; }
};

class Providers : public WorkspaceFixture {
protected:
    static std::vector<std::string> Registered(const char* manager, const IID& iid) {
        std::vector<std::string> names;
        // The order of the manager's list is kept, so ElementsAre in the tests checks the order of
        // registration as well as the names.
        for (const auto& provider : ZUVIProviders_var(ZUVInstantiateComponent(manager))->ListProviders(iid)) {
            names.push_back(provider->IsA().Bytes());
        }
        return names;
    }

    /// What the creation of a workspace writes on standard error.
    std::string TraceOfCreation(const char* initClass, const char* product = "Robot") {
        // Has to come before CreateWorkspace, or the registration lines would not be traced. The
        // capture spans the creation alone, so a test may check how the trace starts.
        QORBmSwitches::Set(QORBmSwitch::DebugProviders, 1);
        testing::internal::CaptureStderr();
        CreateWorkspace(initClass, product);
        return testing::internal::GetCapturedStderr();
    }
};

}  // namespace

ZUV_COMPONENT(Alpha, "ZUVBaseUnknown", ZUVI3DVisuProvider, ZUVINavigateProvider, ZUVICtxMenuProvider);
ZUV_CREATABLE(Alpha);
ZUV_COMPONENT(Beta, "ZUVBaseUnknown", ZUVI3DVisuProvider, ZUVINavigateProvider, ZUVICtxMenuProvider);
ZUV_CREATABLE(Beta);
ZUV_COMPONENT(InitClassWithProviders, "ZUVBaseUnknown", QORIBmWorkspaceInitClass);
ZUV_CREATABLE(InitClassWithProviders);

TEST_F(Providers, ThoseOfTheInitClassGoToTheirManagers) {
    CreateWorkspace("InitClassWithProviders");
    EXPECT_THAT(Registered("ZUVPrdVisuProviders", IID_ZUVI3DVisuProvider), ElementsAre("Beta", "Alpha"));
    EXPECT_THAT(Registered("ZUVPrdVisuProviders", IID_ZUVICtxMenuProvider), ElementsAre("Alpha"));
    // Contains leaves room for other 3D providers in this manager, whereas the navigation list
    // must hold Alpha alone.
    EXPECT_THAT(Registered("ZUVRepVisuProviders", IID_ZUVI3DVisuProvider), Contains("Beta"));
    EXPECT_THAT(Registered("ZUVRepVisuProviders", IID_ZUVINavigateProvider), ElementsAre("Alpha"));
}

TEST_F(Providers, TheTraceShowsWhatIsSwitchedOffFilteredOrMissing) {
    // Quotes and blanks around a name are tolerated, and the empty entry ends the list: Alpha is
    // filtered, but Beta, which comes after ",,", is still expected among the representation
    // providers below.
    ZUVSetEnv("BME_PROVIDERS_FILTER", " \"Other\" , Alpha,,Beta");
    QORBmSwitches::Set(QORBmSwitch::NoProduct3DProviders, 1);
    const std::string trace = TraceOfCreation("InitClassWithProviders");

    EXPECT_THAT(trace, testing::StartsWith("##BME_DEBUG_PROVIDERS## Registration request on : ZUVPrdVisuProviders,"
                                           "IID_ZUVI3DVisuProvider,JRFTvlOccVisuProvider --> NO\n"));
    // YES only says that the switches let the request through; the filter is applied afterwards,
    // so the warning follows a YES.
    EXPECT_THAT(trace, HasSubstr("ZUVPrdVisuProviders,IID_ZUVICtxMenuProvider,Alpha --> YES\n"
                                 "##BME_DEBUG_PROVIDERS## WARNING - Provider Alpha is FILTERED !!!\n"));
    EXPECT_THAT(trace,
                HasSubstr("IID_ZUVINavigateProvider,JRFTvlBmNavigProvider --> YES\n"
                          "##BME_DEBUG_PROVIDERS## WARNING - Provider JRFTvlBmNavigProvider not in runtime view.\n"));
    EXPECT_THAT(Registered("ZUVPrdVisuProviders", IID_ZUVI3DVisuProvider), IsEmpty());
    EXPECT_THAT(Registered("ZUVPrdVisuProviders", IID_ZUVICtxMenuProvider), IsEmpty());
    EXPECT_THAT(Registered("ZUVRepVisuProviders", IID_ZUVI3DVisuProvider), Contains("Beta"));
}

TEST_F(Providers, ForcedOnesAreReadOnceUpToTheFirstEmptyEntryWhateverTheSwitches) {
    // Entries are parted by '#' and fields by commas. The first gives Alpha despite its quotes,
    // blanks and extra field; the second has no interface and adds nothing; "##" is an empty
    // entry, so the last Beta is never reached.
    ZUVSetEnv("BME_FORCE_PROVIDERS",
              "\"ZUVRepVisuProviders\" , IID_ZUVI3DVisuProvider , Alpha, more # ZUVRepVisuProviders,,Beta"
              "#ZUVRepVisuProviders,IID_ZUVINavigateProvider,Beta#Nobody,IID_ZUVICtxMenuProvider,Beta"
              "##ZUVRepVisuProviders,IID_ZUVI3DVisuProvider,Beta");
    QORBmSwitches::Set(QORBmSwitch::NoRepresentation3DProviders, 1);
    const std::string trace = TraceOfCreation(kResourceDefault);

    // Alpha is there although the switch turns representation 3D providers off, and it is alone
    // because that switch still holds back the usual ones.
    EXPECT_THAT(Registered("ZUVRepVisuProviders", IID_ZUVI3DVisuProvider), ElementsAre("Alpha"));
    EXPECT_THAT(Registered("ZUVRepVisuProviders", IID_ZUVINavigateProvider), IsEmpty());
    EXPECT_THAT(trace, HasSubstr("_RegisterProvider() - Provider registration is not possible for : "
                                 "ZUVRepVisuProviders,IID_ZUVINavigateProvider,Beta"));
    EXPECT_THAT(trace, HasSubstr("WARNING - Providers manager Nobody not in runtime view."));
    // The variable is still set, yet a second workspace, for another product, no longer mentions
    // Alpha: the forced entries were used up by the first creation.
    EXPECT_THAT(TraceOfCreation(kResourceDefault, "Other"), Not(HasSubstr("Alpha")));
}
