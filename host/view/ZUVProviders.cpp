/*
 * Holds the providers of both managers in one global list, each entry marked with its manager's
 * class. The managers have no state of their own, so every instance of a class sees the same
 * providers until the list is cleared.
 */
#include "host/view/ZUVProviders.h"

#include <vector>

#include "host/component/ZUVRegistration.h"

namespace {

struct ProviderRegistration {
    const ZUVMetaClass* manager;
    IID iid;
    ZUVBaseUnknown_var provider;
};

constinit std::vector<ProviderRegistration> gProviderRegistrations;

class ZUVProvidersManager : public virtual ZUVIProviders {
public:
    HRESULT AddProvider(const IID& iid, const ZUVBaseUnknown_var& provider) override {
        // A provider must answer the interface that it is registered for.
        if (!provider || !provider->Answers(iid)) return E_INVALIDARG;
        for (const ZUVBaseUnknown_var& known : ListProviders(iid)) {
            // One provider per class and interface: a second object of the same class is not
            // stored, and the first stays.
            if (known->IsA() == provider->IsA()) return S_FALSE;
        }
        gProviderRegistrations.push_back({&GetMetaObject(), iid, provider});
        return S_OK;
    }

    ZUVListValZUVBaseUnknown_var ListProviders(const IID& iid) const override {
        ZUVListValZUVBaseUnknown_var providers;
        for (const ProviderRegistration& registration : gProviderRegistrations) {
            if (registration.manager == &GetMetaObject() && registration.iid == iid) {
                providers.Append(registration.provider);
            }
        }
        return providers;
    }
};

// The two classes differ only in their meta objects, which is what keeps their entries apart.
class ZUVPrdVisuProviders final : public ZUVProvidersManager {};
class ZUVRepVisuProviders final : public ZUVProvidersManager {};

}  // namespace

ZUV_COMPONENT(ZUVPrdVisuProviders, "ZUVBaseUnknown", ZUVIProviders);
ZUV_CREATABLE(ZUVPrdVisuProviders);
ZUV_COMPONENT(ZUVRepVisuProviders, "ZUVBaseUnknown", ZUVIProviders);
ZUV_CREATABLE(ZUVRepVisuProviders);

void ZUVReleaseProviders() { gProviderRegistrations.clear(); }
