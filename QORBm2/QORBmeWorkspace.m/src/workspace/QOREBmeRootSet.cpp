// The root set of a behaviour container, and the way from it to the initialisation of a loaded workspace.

#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "feature/QORBmOsmSecured.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeSchema.h"
#include "shared/QORBmeStartups.h"
#include "workspace/QORBmeRootSetFactory.h"
#include "workspace/QORIBmeRootSet.h"

namespace {

class QOREBmeRootSet final : public virtual QORIBmeRootSet, public virtual ZUVICbiDelegate {
public:
    HRESULT GetCCPDelegateIID(IID& iid) override {
        iid = IID_QORIBmeContainerDelegateCCP;
        return S_OK;
    }

    HRESULT GetInitDelegateIID(IID& iid) override {
        iid = IID_QORIBmeContainerDelegateInit;
        return S_OK;
    }

    /// S_OK and `workspace` left as it was when none is stored.
    HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace) override {
        ZUVISpecAttrAccess_var access;
        const ZUVISpecAttrKey* key = nullptr;
        RETURN_IF_FAILED(FindWorkspaceAttribute(access, key));
        if (const ZUVISpecObject_var stored = access->GetSpecObject(key)) workspace = stored;
        return S_OK;
    }

    HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) override {
        ZUVISpecAttrAccess_var access;
        const ZUVISpecAttrKey* key = nullptr;
        RETURN_IF_FAILED(FindWorkspaceAttribute(access, key));
        QOR_TRY(QORBmOsmSecured::SetSpecObject(access, key, ZUVISpecObject_var(workspace), 0));
        return S_OK;
    }

private:
    /// Client code may give the late type to an object that is no root-set feature: that is refused, not fatal.
    HRESULT FindWorkspaceAttribute(ZUVISpecAttrAccess_var& access, const ZUVISpecAttrKey*& key) {
        access = this;
        QOR_EXPECT(access);
        key = ResolveKey(Key::RootSetWorkspace, access.Get());
        QOR_EXPECT(key);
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
