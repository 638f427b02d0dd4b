/*
 * Registers two extensions by late type: one loads a simulation representation and hands out its
 * manager, the other answers workspace requests without providing any workspace. All the methods
 * clear their output first, so a caller finds no stale value there.
 */
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/plm/ZUVPLMComponents.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/lcm/QORILcmPLMInsideRepManager.h"
#include "interfaces/lcm/QORIPLMWorkspaceRep.h"

namespace {

class QORELcmPLMInsideRepManager final : public QORILcmPLMInsideRepManager {
public:
    HRESULT GetInsideRepManager(ZUVBaseUnknown_var& manager) override {
        manager = nullptr;
        ZUVFileError error;
        // The load has to come before the lookup; when it fails, its result is returned and the
        // manager is still null.
        RETURN_IF_FAILED(ZUVPLMRepReference_var(this)->Load(error));
        manager = ZUVSimAccessServices::GetSpecManagerFrom(this);
        return manager ? S_OK : E_FAIL;
    }
};

/// The answers while the older model is not installed; its own extension replaces this one.
class QOREPLMWorkspaceRep final : public QORIPLMWorkspaceRep {
public:
    HRESULT FindOrCreateWorkspace(const ZUVString&, ZUVBaseUnknown_var& workspace) override {
        workspace = nullptr;
        // Creation answers an error, but the three queries below answer S_FALSE, which SUCCEEDED
        // accepts, so callers must compare with S_OK or test the output.
        return E_NOTIMPL;
    }
    HRESULT FindWorkspace(ZUVBaseUnknown_var& workspace) override {
        workspace = nullptr;
        return S_FALSE;
    }
    HRESULT GetWorkspaceInitClass(ZUVString& initClass) override {
        initClass.clear();
        return S_FALSE;
    }
    HRESULT QueryWorkspaceRep(ZUVBaseUnknown_var& representation) override {
        representation = nullptr;
        return S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QORELcmPLMInsideRepManager, ZUVPLMLateType::kSimulationRep, BOA(QORILcmPLMInsideRepManager));
ZUV_EXTENSION(QOREPLMWorkspaceRep, ZUVLateTypes("ZUVPLMRepReference", ZUVSimAccessServices::kManagerType),
              BOA(QORIPLMWorkspaceRep));
