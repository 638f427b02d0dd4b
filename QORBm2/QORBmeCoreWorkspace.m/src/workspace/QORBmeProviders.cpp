#include "workspace/QORBmeProviders.h"

#include <iostream>

#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVMetaClass.h"
#include "host/view/ZUVProviders.h"
#include "interfaces/support/QORBmActivation.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

struct ProviderInterface {
    IID iid;
    std::string_view name;
};

constexpr ProviderInterface k3DVisu{IID_ZUVI3DVisuProvider, "IID_ZUVI3DVisuProvider"};
constexpr ProviderInterface kCtxMenu{IID_ZUVICtxMenuProvider, "IID_ZUVICtxMenuProvider"};
constexpr ProviderInterface kNavigate{IID_ZUVINavigateProvider, "IID_ZUVINavigateProvider"};

/// Where a provider is registered, and the switch that turns that off.
struct ProviderRole {
    std::string_view manager;
    ProviderInterface providerInterface;
    bool (*isOff)() = [] { return false; };
};

constexpr std::string_view kProductManager = "ZUVPrdVisuProviders";
constexpr std::string_view kRepresentationManager = "ZUVRepVisuProviders";

constexpr ProviderRole kProduct3D{kProductManager, k3DVisu, QORBmeActivation::IsPrdVisu3DProvidersDeactivated};
constexpr ProviderRole kProductMenu{kProductManager, kCtxMenu, QORBmeActivation::IsPrdVisuCtxMenuProvidersDeactivated};
constexpr ProviderRole kRepresentation3D{kRepresentationManager, k3DVisu,
                                         QORBmeActivation::IsRepVisu3DProvidersDeactivated};
constexpr ProviderRole kRepresentationTree{kRepresentationManager, kNavigate,
                                           QORBmeActivation::IsRepVisuNavigateProvidersDeactivated};

void TraceProviders(const auto&... parts) {
    if (QORBmeActivation::IsDebugProvidersActivated()) {
        ((std::cerr << "##BME_DEBUG_PROVIDERS## ") << ... << parts) << std::endl;
    }
}

void TraceProviderRequest(const ProviderRole& role, std::string_view provider, bool active) {
    TraceProviders("Registration request on : ", role.manager, ',', role.providerInterface.name, ',', provider, " --> ",
                   active ? "YES" : "NO");
}

/// The items of a separated list, up to the first empty one.
std::vector<std::string> LeadingItems(std::string_view list, char separator) {
    std::vector<std::string> items;
    while (!list.empty() && list.front() != separator) {
        const std::size_t length = std::min(list.find(separator), list.size());
        items.emplace_back(list.substr(0, length));
        list.remove_prefix(std::min(length + 1, list.size()));
    }
    return items;
}

/// The list that an environment variable holds, in which blanks and double quotes mean nothing.
std::vector<std::string> ReadListSetting(const char* variable, char separator) {
    std::string value = ZUVUnicodeString(ZUVGetEnv(variable)).Bytes();
    std::erase_if(value, [](char character) { return character == ' ' || character == '"'; });
    return LeadingItems(value, separator);
}

bool IsProviderFiltered(std::string_view provider) {
    static const std::vector<std::string> kFiltered = ReadListSetting("BME_PROVIDERS_FILTER", ',');
    if (std::ranges::find(kFiltered, provider) == kFiltered.end()) return false;
    TraceProviders("WARNING - Provider ", provider, " is FILTERED !!!");
    return true;
}

void RegisterProvider(const ProviderRole& role, std::string_view className) {
    if (IsProviderFiltered(className)) return;

    const ZUVIProviders_var manager = ZUVInstantiateComponent(role.manager);
    if (!manager) return TraceProviders("WARNING - Providers manager ", role.manager, " not in runtime view.");

    const IID& iid = role.providerInterface.iid;
    const ZUVBaseUnknown_var provider = ZUVInstantiateComponent(className);
    if (!provider || !provider->Answers(iid)) {
        return TraceProviders("WARNING - Provider ", className, " not in runtime view.");
    }
    if (FAILED(manager->AddProvider(iid, provider))) ZUV_SOFT_ASSERTION();
}

void RequestProviders(const ProviderRole& role, const ZUVListValZUVUnicodeString& classNames) {
    for (const ZUVUnicodeString& className : classNames) {
        if (className.empty()) continue;
        const bool active = !role.isOff();
        TraceProviderRequest(role, className, active);
        if (active) RegisterProvider(role, className);
    }
}

void RequestCustomProviders(const ProviderRole& role, const QORBmProviderNames& classNames) {
    if (classNames) RequestProviders(role, *classNames);
}

void RequestForcedProvider(const std::string& entry) {
    const std::vector<std::string> parts = LeadingItems(entry, ',');
    if (parts.size() < 3) return;

    for (const ProviderInterface& providerInterface : {k3DVisu, kCtxMenu}) {
        if (parts[1] == providerInterface.name) return RequestProviders({parts[0], providerInterface}, {parts[2]});
    }
    ZUVSysLogWarning("_RegisterProvider() - Provider registration is not possible for : " + entry);
}

}  // namespace

HRESULT QORBmeProviders::RegisterVisuProviders(const QORIBmeWorkspaceCusto_var& custo) {
    QOR_EXPECT(custo);
    RequestProviders(kProduct3D, {"JRFTvlOccVisuProvider", "WUNDbgSensorOccVisuProvider"});
    RequestCustomProviders(kProduct3D, custo->GetPrdVisuProviders());
    RequestCustomProviders(kProductMenu, custo->GetPrdCtxMenuProviders());
    RequestProviders(kRepresentation3D,
                     {"JRFTvlBm3DVisuProvider", "JRFFITTrackBmVisuProvider", "QORBmWorkspace3DVisuProvider"});
    RequestCustomProviders(kRepresentation3D, custo->GetRepVisuProviders());
    return S_OK;
}

HRESULT QORBmeProviders::RegisterNavigateProviders(const QORIBmeWorkspaceCusto_var& custo) {
    RequestProviders(kRepresentationTree, {"QORLcmPLMNavigateProvider", "JRFTvlBmNavigProvider"});
    QOR_EXPECT(custo);
    ZUVUnicodeString className;
    custo->GetNavigProvider(className);
    RequestProviders(kRepresentationTree, {className});
    return S_OK;
}

HRESULT QORBmeProviders::RegisterForcedProviders() {
    static bool done = false;
    if (std::exchange(done, true)) return S_FALSE;
    for (const std::string& entry : ReadListSetting("BME_FORCE_PROVIDERS", '#')) RequestForcedProvider(entry);
    return S_OK;
}
