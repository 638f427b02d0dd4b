#pragma once

#include <optional>

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/workspace/QORBmWorkspaceType.h"

ZUV_FORWARD(QORIBmWorkspace);

/// The class names of providers. To have no list is not the same as to have an empty one.
using QORBmProviderNames = std::optional<ZUVListValZUVUnicodeString>;

ZUV_DECLARE_INTERFACE(QORIBmWorkspaceInitClass);
/// Tells the engine how to set up the workspaces of one type of resource. `QORExtIBmWorkspaceInitClass` has defaults.
class QORIBmWorkspaceInitClass : public virtual ZUVBaseUnknown {
public:
    virtual QORBmWorkspaceType GetWorkspaceType() = 0;
    /// May replace the late type of an entity that is about to be created in `owner` by one derived from it.
    virtual HRESULT SubstituteBmeType(const QORIBmWorkspace_var& workspace, const ZUVBaseUnknown_var& owner,
                                      ZUVUnicodeString& lateType) = 0;
    /// Appends the feature catalogs to open in the workspace's container.
    virtual HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) = 0;
    /// Called after the commit, undo or redo of a transaction that changed the workspace.
    virtual HRESULT AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) = 0;
    /// The objects to show below the representation; S_FALSE when there are none to show.
    virtual HRESULT GetRepChildren(const QORIBmWorkspace_var& workspace, ZUVListValZUVBaseUnknown_var& children) = 0;
    /// Called at every initialisation of the workspace.
    virtual HRESULT Init(const QORIBmWorkspace_var& workspace) = 0;
    /// The 3D visualisation providers of products.
    virtual QORBmProviderNames GetPrdVisuProviders() = 0;
    /// The context-menu providers of products.
    virtual QORBmProviderNames GetPrdCtxMenuProviders() = 0;
    /// The 3D visualisation providers of representations.
    virtual QORBmProviderNames GetRepVisuProviders() = 0;
    /// The one provider of representations, asked for when `GetRepVisuProviders` has no list.
    virtual HRESULT GetVisuProvider(ZUVUnicodeString& provider) = 0;
    /// The elements of an object to visualise through an interface; S_FALSE when there are none.
    virtual HRESULT GetVisualizableElements(const ZUVBaseUnknown_var& object, const IID& iid,
                                            ZUVListValZUVBaseUnknown_var& elements) = 0;
    /// The navigation provider of representations.
    virtual HRESULT GetNavigProvider(ZUVUnicodeString& provider) = 0;
};
