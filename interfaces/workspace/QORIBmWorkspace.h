#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/workspace/QORBmWorkspaceType.h"

struct ZUVPLMID;
ZUV_FORWARD(ZUVIContainer);

ZUV_DECLARE_INTERFACE(QORIBmWorkspace);
/// The root of the behaviour model that one representation stores.
class QORIBmWorkspace : public virtual ZUVBaseUnknown {
public:
    /// The late type of the init class that the workspace was created for.
    virtual HRESULT GetInitClass(ZUVString& initClass) = 0;
    /// E_NOTIMPL.
    virtual HRESULT Reserved1() = 0;
    /// The representation that stores the workspace.
    virtual HRESULT GetPLMComponent(ZUVBaseUnknown_var& component) = 0;
    /// The objects that the init class shows below the representation; S_FALSE when it has none to show.
    virtual HRESULT ListCustoObjects(ZUVListValZUVBaseUnknown_var& objects) = 0;
    /// The container of the workspace's features; E_FAIL when there is none.
    virtual HRESULT RetrieveFeatureContainer(ZUVIContainer_var& container) = 0;
    /// With `attributeOnly`, the representation's "PLM_ExternalID". Otherwise appends the values of all its
    /// identifying attributes, "---" standing for an empty one.
    virtual HRESULT GetPLMExternalID(ZUVUnicodeString& externalId, bool attributeOnly) = 0;
    virtual HRESULT GetWorkspaceType(QORBmWorkspaceType& type) = 0;
    /// False.
    virtual bool Reserved2() = 0;
    /// The identifier of the representation.
    virtual HRESULT GetPLMID(ZUVPLMID& id) = 0;
    /// 3.
    virtual int Reserved3() = 0;
    /// The object that stands for the workspace in the 3D view; empty when the workspace is inactive.
    virtual ZUVBaseUnknown_var Get3DVisuAnchor() = 0;
    /// The elements that the init class visualises through an interface; S_FALSE when it has none.
    virtual HRESULT QueryCustoInterface(const IID& iid, ZUVListValZUVBaseUnknown_var& elements) = 0;
    /// Appends the members of the feature container that are of the named type or answer the named interface.
    virtual HRESULT ListMembers(const ZUVUnicodeString& typeName, ZUVListValZUVBaseUnknown_var& members) = 0;
    /// Whether the workspace was loaded without its representation or its init class. Its content is then out of reach.
    virtual bool IsInactive() = 0;
};
