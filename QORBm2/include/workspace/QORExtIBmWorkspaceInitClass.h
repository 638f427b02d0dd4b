#pragma once

#include "QORBm2Export.h"
#include "interfaces/workspace/QORIBmWorkspaceInitClass.h"

/// The base of init classes: a behaviour workspace without substitutions, catalogs or providers of its own.
class QORBM2_EXPORT QORExtIBmWorkspaceInitClass : public virtual QORIBmWorkspaceInitClass {
public:
    QORBmWorkspaceType GetWorkspaceType() override;
    HRESULT SubstituteBmeType(const QORIBmWorkspace_var& workspace, const ZUVBaseUnknown_var& owner,
                              ZUVUnicodeString& lateType) override;
    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override;
    /// Tells the behaviour of a behaviour workspace that it was modified.
    HRESULT AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) override;
    /// The children of the behaviour; S_FALSE for any other workspace than a behaviour workspace.
    HRESULT GetRepChildren(const QORIBmWorkspace_var& workspace, ZUVListValZUVBaseUnknown_var& children) override;
    HRESULT Init(const QORIBmWorkspace_var& workspace) override;
    QORBmProviderNames GetPrdVisuProviders() override;
    QORBmProviderNames GetPrdCtxMenuProviders() override;
    QORBmProviderNames GetRepVisuProviders() override;
    HRESULT GetVisuProvider(ZUVUnicodeString& provider) override;
    HRESULT GetVisualizableElements(const ZUVBaseUnknown_var& object, const IID& iid,
                                    ZUVListValZUVBaseUnknown_var& elements) override;
    HRESULT GetNavigProvider(ZUVUnicodeString& provider) override;
};
