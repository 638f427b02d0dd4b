#include "workspace/QORBmeWorkspaceCusto.h"

#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVToken.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

namespace {

/// Lets a test replace one late type that init classes choose by another.
class LateTypeOverride {
public:
    explicit LateTypeOverride(const char* setting) {
        ZUVToken parts(setting);
        _lateType = parts.GetNextToken(";");
        _substitute = parts.GetNextToken(";");
    }

    void ApplyTo(ZUVUnicodeString& lateType) const {
        if (!_substitute.empty() && lateType == _lateType) lateType = _substitute;
    }

private:
    ZUVUnicodeString _lateType;
    ZUVUnicodeString _substitute;
};

HRESULT ReportedIfFailed(HRESULT result) { return FAILED(result) ? QORFailedIdFct(Diagnostic::FailedCall) : result; }

/// Presents an init class to the engine.
class QORBmeWorkspaceCusto_QORIBmWorkspaceInitClass final : public virtual QORIBmeWorkspaceCusto {
public:
    explicit QORBmeWorkspaceCusto_QORIBmWorkspaceInitClass(QORIBmWorkspaceInitClass_var initClass)
        : _initClass(std::move(initClass)) {}

    QORBmWorkspaceType GetWorkspaceType() override { return _initClass->GetWorkspaceType(); }

    HRESULT SubstituteBmeType(const QORIBmWorkspace_var& workspace, const ZUVBaseUnknown_var& owner,
                              ZUVUnicodeString& lateType) override {
        static const LateTypeOverride kOverride(ZUVGetEnv("UXRQORBmOverloadSubstituteLateType"));
        const HRESULT result = _initClass->SubstituteBmeType(workspace, owner, lateType);
        kOverride.ApplyTo(lateType);
        return ReportedIfFailed(result);
    }

    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override {
        QOR_REPORT(_initClass->GetPhysicalActivityCatalogs(catalogs));
        return S_OK;
    }

    HRESULT AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) override {
        QOR_REPORT(_initClass->AfterTransactionWithChanges(workspace));
        return S_OK;
    }

    HRESULT GetRepChildren(const QORIBmWorkspace_var& workspace, ZUVListValZUVBaseUnknown_var& children) override {
        if (!workspace) return E_INVALIDARG;
        return ReportedIfFailed(_initClass->GetRepChildren(workspace, children));
    }

    HRESULT Init(const QORIBmWorkspace_var& workspace) override {
        if (!workspace) return E_INVALIDARG;
        QOR_REPORT(_initClass->Init(workspace));
        return S_OK;
    }

    QORBmProviderNames GetPrdVisuProviders() override { return _initClass->GetPrdVisuProviders(); }
    QORBmProviderNames GetPrdCtxMenuProviders() override { return _initClass->GetPrdCtxMenuProviders(); }

    QORBmProviderNames GetRepVisuProviders() override {
        if (QORBmProviderNames providers = _initClass->GetRepVisuProviders()) return providers;
        ZUVUnicodeString provider;
        _initClass->GetVisuProvider(provider);
        if (provider.empty()) return std::nullopt;
        return ZUVListValZUVUnicodeString{provider};
    }

    HRESULT GetVisualizableElements(const ZUVBaseUnknown_var& object, const IID& iid,
                                    ZUVListValZUVBaseUnknown_var& elements) override {
        return ReportedIfFailed(_initClass->GetVisualizableElements(object, iid, elements));
    }

    HRESULT GetNavigProvider(ZUVUnicodeString& provider) override {
        return ReportedIfFailed(_initClass->GetNavigProvider(provider));
    }

private:
    QORIBmWorkspaceInitClass_var _initClass;
};

}  // namespace

ZUV_COMPONENT(QORBmeWorkspaceCusto_QORIBmWorkspaceInitClass, "ZUVBaseUnknown", QORIBmeWorkspaceCusto);

HRESULT QORBmeWorkspaceCusto::BindCusto(const ZUVString& lateType, QORIBmeWorkspaceCusto_var& custo) {
    if (custo) return E_INVALIDARG;
    const ZUVBaseUnknown_var component = _BindCusto(lateType);
    if (!component) return E_ACCESSDENIED;

    const QORIBmWorkspaceInitClass_var initClass = component;
    if (!initClass) {
        ZUVSysLogAbend(
            "***ERROR*** To be compatible with BME, QORIBmWorkspaceInitClass has to be implemented on LateType : " +
            lateType.Bytes());
        return QORFailedIdFct(Diagnostic::FailedCall);
    }
    custo = ZUVMake<QORBmeWorkspaceCusto_QORIBmWorkspaceInitClass>(initClass);
    return S_OK;
}

HRESULT QORBmeWorkspaceCusto::CheckCusto(const ZUVString& lateType, bool& exists, bool& compatible) {
    const ZUVBaseUnknown_var component = _BindCusto(lateType);
    exists = component != NULL_var;
    compatible = exists && component->Answers(IID_QORIBmWorkspaceInitClass);
    return S_OK;
}

ZUVBaseUnknown_var QORBmeWorkspaceCusto::_BindCusto(const ZUVString& lateType) {
    const auto controller = WUNPLMBmUxrRuntimeController::Get();
    if (controller && !controller->IsInitClassAvailable(lateType)) return NULL_var;
    return ZUVInstantiateComponent(lateType);
}
