#include "workspace/QORBmeExtIBmeWorkspaceAccess.h"

#include "catalog/QORBmeCatalog.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmStorage.h"
#include "host/view/ZUVIRedrawEvent.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeInvariant.h"
#include "workspace/QORBmeInitClassNames.h"

HRESULT QORBmeExtIBmeWorkspaceAccess::FindOrCreateWorkspace(const ZUVString& initClass,
                                                            QORIBmeWorkspace_var& workspace) {
    const HRESULT found = FindWorkspace(workspace);
    RETURN_IF_FAILED(found);
    if (found != S_FALSE) return workspace ? S_FALSE : E_FAIL;

    RETURN_IF_FAILED(CreateAndInit(initClass, &QORIBmeWorkspace::InitAfterCreation, workspace));
    if (const ZUVIRedrawEvent_var redrawEvent = this) redrawEvent->Redraw();
    return S_OK;
}

HRESULT QORBmeExtIBmeWorkspaceAccess::FindWorkspace(QORIBmeWorkspace_var& workspace) {
    workspace = NULL_var;
    const ZUVIContainer_var container = FindContainer(GetContainerNames().name);
    if (!container) return S_FALSE;

    const WUNIPLMBmWorkspaceSearch_var search = container;
    QOR_EXPECT(search);
    ZUVBaseUnknown_var found;
    const HRESULT result = search->FindWorkspace(found, IID_QORIBmeWorkspace);
    workspace = found;
    return result;
}

HRESULT QORBmeExtIBmeWorkspaceAccess::CreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) {
    return CreateAndInit(initClass, &QORIBmeWorkspace::InitAfterAccess, workspace);
}

HRESULT QORBmeExtIBmeWorkspaceAccess::CreateAndInit(const ZUVString& initClass, Initialisation initialise,
                                                    QORIBmeWorkspace_var& workspace) {
    const bool useDefault = QORBmeActivation::IsPartialRuntimeSupported() && initClass == kOlderModelInitClass;
    QORIBmeWorkspace_var created;
    RETURN_IF_FAILED(CreateWorkspaceInContainer(useDefault ? kDefaultInitClass : initClass, created));
    RETURN_IF_FAILED(created->CreateDefaultContent());
    // The workspace stays when its initialisation fails, so the caller gets it with the failure.
    workspace = created;
    QOR_REPORT((*created.*initialise)());
    return S_OK;
}

HRESULT QORBmeExtIBmeWorkspaceAccess::CreateWorkspaceInContainer(const ZUVString& initClass,
                                                                 QORIBmeWorkspace_var& workspace) {
    RETURN_IF_FAILED(QORBmeCatalogInitOnce());
    QORBmWorkspaceType type{};
    RETURN_IF_FAILED(ChooseWorkspaceType(initClass, type));

    ZUVIContainer_var container;
    RETURN_IF_FAILED(FindOrCreateContainer(GetContainerNames(), container));
    const ZUVUnicodeString& logicName = BmeKey::KEYS.WUNPLMBmLogicCont;
    ZUVIContainer_var logicContainer;
    RETURN_IF_FAILED(FindOrCreateContainer({.name = logicName, .lateType = logicName}, logicContainer));

    RETURN_IF_FAILED(CreateWorkspaceFeature(container, type, workspace));
    const HRESULT written =
        QORBmeAttributes(workspace, QORBmeAttributes::kAggrAttrAccess).SetText(Key::WorkspaceInitClass, initClass);
    if (FAILED(written)) QORFailedIdFct(Diagnostic::FailedCall);
    return written;
}

WUNIPLMBmWorkspaceStorageAbstraction_var QORBmeExtIBmeWorkspaceAccess::GetLoadedStorage() {
    const WUNIPLMBmWorkspaceStorageAbstraction_var storage = this;
    QOR_ASSERT_AS("hStorageAbstraction != NULL_var", storage != NULL_var);
    bool loaded = false;
    storage->LoadStorage(false, loaded);
    if (!loaded) storage->LoadStorage(true, loaded);
    return storage;
}

ZUVIContainer_var QORBmeExtIBmeWorkspaceAccess::FindContainer(const ZUVUnicodeString& name) {
    ZUVBaseUnknown_var container;
    if (FAILED(GetLoadedStorage()->FindContainer(name, container))) return NULL_var;
    return container;
}

HRESULT QORBmeExtIBmeWorkspaceAccess::FindOrCreateContainer(const ContainerNames& names, ZUVIContainer_var& container) {
    container = FindContainer(names.name);
    if (container) return S_OK;

    ZUVBaseUnknown_var created;
    RETURN_IF_FAILED(GetLoadedStorage()->CreateContainer(names.name, names.lateType, names.superType, created));
    if (const ZUVInit_var init = created) init->Init(false);
    container = created;
    return container ? S_OK : E_INVALIDARG;
}
