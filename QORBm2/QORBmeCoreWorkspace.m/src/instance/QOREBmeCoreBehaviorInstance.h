#pragma once

#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "instance/QORBmeCoreIOInst.h"
#include "instance/QORBmeCoreServiceInst.h"
#include "instance/QORBmeViewList.h"
#include "shared/QORBmeAttributes.h"

enum class ZUVLinkStatus;
struct QORBmeStoredViewData;
ZUV_FORWARD(PLMIOmbVirtualObjectDescriptor);
ZUV_FORWARD(QORIBmBehaviorWorkspace);

/// One use of a behaviour of another document. Only the link to it and the values set on this use are stored; its IOs
/// and services are shown through transient views.
class QOREBmeCoreBehaviorInstance final : public FeatureExtension,
                                          public virtual QORIBmeCoreBehaviorInstance,
                                          public virtual QORIBmeCoreBehaviorInterface,
                                          public virtual QORIBmeCoreErrors {
public:
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    HRESULT GetIOInstance(const QORIBmExternalIO_var& io, QORIBmExternalIO_var& ioInstance) override;
    HRESULT GetServiceInstance(const QORIBmService_var& service, QORIBmService_var& serviceInstance) override;
    HRESULT GetBehavior(QORIBmBehavior_var& behavior) override;
    HRESULT ResolveBehaviorLink(ZUVIPLMNavOccurrence_var& occurrence) override;
    bool HasLinkedBehavior() override;
    HRESULT GetBehaviorRelationSnapshot(ZUVOmbRelation_var& relation) override;
    HRESULT ListLinkedComponents(ZUVList<ZUVIPLMComponent_var>& components) override;
    HRESULT RefreshEntityInstances() override;
    HRESULT InitEntityInstances() override { return RefreshEntityInstances(); }
    HRESULT AddServiceInstance(const QORIBmService_var& service) override;
    HRESULT AddIOInstance(const QORIBmExternalIO_var& io) override;
    bool IsBehaviorLinkValid() override;
    QORBmeLinkStatus GetBehaviorLinkStatus() override;
    QORIBmeCoreDataSet_var GetDataSet() override;

    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) override;
    HRESULT ListServices(ZUVListValZUVBaseUnknown_var& services) override;
    HRESULT Refresh() override { return S_OK; }
    HRESULT GetDisplayStatus(ZUVUnicodeString& status) override;

    /// An instance has the problem of the behaviour that it instantiates.
    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override;
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Global; }
    bool IsChildCheckSkipped() override { return false; }

private:
    struct Link {
        PLMIOmbVirtualObjectDescriptor_var target;  ///< Empty when the link yields nothing.
        ZUVLinkStatus status;
    };

    Link ReadBehaviorLink() const;
    /// S_FALSE when the link does not lead to a workspace.
    HRESULT GetLinkedWorkspace(QORIBmBehaviorWorkspace_var& workspace) const;

    /// Makes the views that are missing and gives them their stored data.
    HRESULT BuildEntityInstances();
    HRESULT BindItemData(QORBmeStoredViewData& stored);

    QORBmeViewList<QORBmeCoreIOInst> _ios;
    QORBmeViewList<QORBmeCoreServiceInst> _services;
    bool _isBeingChecked = false;
};
