// The root set of a behaviour container, and the way from it to the initialisation of a loaded workspace.

#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeStartups.h"
#include "workspace/QORBmeRootSetFactory.h"
#include "workspace/QORIBmeRootSet.h"

namespace {

class QOREBmeRootSet final : public FeatureExtension, public virtual QORIBmeRootSet, public virtual ZUVICbiDelegate {
public:
    HRESULT GetCCPDelegateIID(IID& iid) override {
        iid = IID_QORIBmeContainerDelegateCCP;
        return S_OK;
    }

    HRESULT GetInitDelegateIID(IID& iid) override {
        iid = IID_QORIBmeContainerDelegateInit;
        return S_OK;
    }

    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace) override {
        if (const ZUVBaseUnknown_var stored = Attributes().Feature(Key::RootSetWorkspace)) workspace = stored;
        return S_OK;
    }

    HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) override {
        QOR_TRY(Attributes().SetFeature(Key::RootSetWorkspace, workspace));
        return S_OK;
    }
};

class WUNEPLMBmActivityContDelegateInit final : public virtual QORIBmeContainerDelegateInit {
public:
    void Init() override {
        SpecBindNativeFormat(BmeKey::KEYS.WUNPLMBmActivityCont);
        InitWorkspace();
    }

private:
    /// Nobody hears the result: the soft assertions are the only report.
    HRESULT InitWorkspace() {
        const ZUVICbiNavContainer_var container = this;
        QOR_EXPECT(container);
        ZUVICbiRootSet_var anyRootSet;
        QOR_TRY(container->GetRootSet(anyRootSet));
        const QORIBmeRootSet_var rootSet = anyRootSet;
        QOR_EXPECT(rootSet);

        ZUVBaseUnknown_var stored;
        QOR_TRY(rootSet->GetWorkspace(stored));
        if (const QORIBmeWorkspace_var workspace = stored) QOR_TRY(workspace->InitAfterLoad());
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeRootSet, "QORBmeRootSet", TIE(QORIBmeRootSet), BOA(ZUVICbiDelegate));
ZUV_EXTENSION(WUNEPLMBmActivityContDelegateInit, "WUNPLMBmActivityCont", BOA(QORIBmeContainerDelegateInit));

HRESULT QORBmeRootSetFactory::CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var& rootSet) {
    rootSet = NULL_var;
    const ZUVUnicodeString& startup = BmeKey::KEYS.QORBmeRootSetSU;
    ZUVISpecObject_var feature;
    RETURN_IF_FAILED(InstantiateStartup(startup, BmeKey::KEYS.Catalog, startup, container, feature));
    rootSet = feature;
    QOR_TRY(rootSet ? S_OK : E_NOINTERFACE);
    return S_OK;
}
