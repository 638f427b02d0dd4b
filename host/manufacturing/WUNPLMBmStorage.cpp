/*
 * Gives access to the containers in a representation's storage, and finds the workspace that a
 * feature container belongs to. The storage methods keep no state: each looks up the
 * representation again and works on whatever storage it has at that moment. Creating or finding a
 * container therefore needs the storage in memory, which LoadStorage brings about when asked to
 * load.
 */
#include "host/manufacturing/WUNPLMBmStorage.h"

#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/plm/ZUVPLMComponents.h"
#include "host/simulation/ZUVSimulation.h"

namespace {

class WUNEPLMBmStorage final : public WUNIPLMBmWorkspaceStorageAbstraction {
public:
    HRESULT LoadStorage(bool load, bool& loaded) override {
        loaded = bool(Storage());
        // A pure query ends here: with load false and no storage, the result is S_OK with loaded
        // false, so callers must read the flag and not just the result.
        if (loaded || !load) return S_OK;
        const auto representation = ZUVPLMRepReference::Of(this);
        if (!representation || representation->IsNull()) return E_ACCESSDENIED;
        ZUVFileError error;
        const HRESULT result = representation->Load(error);
        loaded = SUCCEEDED(result);
        if (!loaded) ZUVSysLogAbend(error.Describe());
        return result;
    }

    HRESULT CreateContainer(const ZUVUnicodeString& name, const ZUVUnicodeString& lateType,
                            const ZUVUnicodeString& superType, ZUVBaseUnknown_var& container) override {
        const ZUVDocument_var storage = Storage();
        ZUVIContainer_var created;
        const HRESULT result = storage ? storage->CreateContainer(name, lateType, superType, created) : E_ACCESSDENIED;
        container = created;
        return result;
    }

    HRESULT FindContainer(const ZUVUnicodeString& name, ZUVBaseUnknown_var& container) override {
        const ZUVDocument_var storage = Storage();
        container = storage ? storage->FindContainer(name) : nullptr;
        return OkIf(bool(container));
    }

private:
    ZUVDocument_var Storage() const {
        const auto representation = ZUVPLMRepReference::Of(this);
        return representation ? representation->GetStorage() : nullptr;
    }
};

/// The root set names the workspace. A simulation has none: its manager owns the workspace.
class WUNEPLMBmWorkspaceSearch final : public WUNIPLMBmWorkspaceSearch {
public:
    HRESULT FindWorkspace(ZUVBaseUnknown_var& workspace, const IID& iid) override {
        workspace = nullptr;
        if (IsNull()) return S_FALSE;
        ZUVBaseUnknown_var found;
        // The branch depends on whether there is a root set, not on whether it leads to a
        // workspace. A root set without a delegate leaves found empty and does not fall through to
        // the simulation manager.
        if (ZUVICbiRootSet_var rootSet; SUCCEEDED(ZUVICbiNavContainer_var(this)->GetRootSet(rootSet))) {
            if (const ZUVICbiDelegate_var delegate = rootSet) RETURN_IF_FAILED(delegate->GetWorkspace(found));
        } else if (const ZUVISimRepRoot_var manager = ZUVSimAccessServices::GetSpecManagerFrom(this)) {
            found = manager->GetApplicativeFeature();
        }
        // A workspace that does not answer iid counts as none, so the caller gets S_FALSE and the
        // handle emptied at the start.
        if (found && found->Answers(iid)) workspace = found;
        return OkIf(bool(workspace));
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMBmStorage, ZUVLateTypes("ZUVPLMRepReference", ZUVSimAccessServices::kManagerType),
              BOA(WUNIPLMBmWorkspaceStorageAbstraction));
ZUV_EXTENSION(WUNEPLMBmWorkspaceSearch, "ZUVFeatCont", BOA(WUNIPLMBmWorkspaceSearch));
