#pragma once

#include "interfaces/workspace/QORIBmWorkspaceInitClass.h"

ZUV_DECLARE_INTERFACE(QORIBmeWorkspaceCusto);
/// A workspace's init class as the engine sees it: see `QORIBmWorkspaceInitClass`. A failure of the init class is
/// reported with a banner and answered as E_FAIL.
class QORIBmeWorkspaceCusto : public virtual ZUVBaseUnknown {
public:
    virtual QORBmWorkspaceType GetWorkspaceType() = 0;
    virtual HRESULT SubstituteBmeType(const QORIBmWorkspace_var& workspace, const ZUVBaseUnknown_var& owner,
                                      ZUVUnicodeString& lateType) = 0;
    virtual HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) = 0;
    virtual HRESULT AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) = 0;
    /// E_INVALIDARG without a workspace.
    virtual HRESULT GetRepChildren(const QORIBmWorkspace_var& workspace, ZUVListValZUVBaseUnknown_var& children) = 0;
    /// E_INVALIDARG without a workspace.
    virtual HRESULT Init(const QORIBmWorkspace_var& workspace) = 0;
    virtual QORBmProviderNames GetPrdVisuProviders() = 0;
    virtual QORBmProviderNames GetPrdCtxMenuProviders() = 0;
    /// Falls back to the init class's single provider.
    virtual QORBmProviderNames GetRepVisuProviders() = 0;
    virtual HRESULT GetVisualizableElements(const ZUVBaseUnknown_var& object, const IID& iid,
                                            ZUVListValZUVBaseUnknown_var& elements) = 0;
    virtual HRESULT GetNavigProvider(ZUVUnicodeString& provider) = 0;
};
