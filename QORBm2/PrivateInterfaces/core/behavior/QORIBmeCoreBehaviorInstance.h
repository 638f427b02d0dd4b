#pragma once

#include "core/behavior/QORBmeLinkStatus.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmService);
ZUV_FORWARD(QORIBmeCoreDataSet);
ZUV_FORWARD(ZUVIPLMComponent);
ZUV_FORWARD(ZUVIPLMNavOccurrence);
ZUV_FORWARD(ZUVOmbRelation);

ZUV_DECLARE_INTERFACE(QORIBmeCoreBehaviorInstance);

/// The core side of QORIBmBehaviorInstance, which documents the operations that the two share.
class QORIBmeCoreBehaviorInstance : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetIOInstance(const QORIBmExternalIO_var& io, QORIBmExternalIO_var& ioInstance) = 0;
    virtual HRESULT GetServiceInstance(const QORIBmService_var& service, QORIBmService_var& serviceInstance) = 0;
    virtual HRESULT GetBehavior(QORIBmBehavior_var& behavior) = 0;
    virtual HRESULT ResolveBehaviorLink(ZUVIPLMNavOccurrence_var& occurrence) = 0;
    /// Whether the link to the behaviour yields an object.
    virtual bool HasLinkedBehavior() = 0;
    /// The host's relation behind the link to the behaviour. The handle must be empty.
    virtual HRESULT GetBehaviorRelationSnapshot(ZUVOmbRelation_var& relation) = 0;
    /// The product instances on the way to the behaviour. The list must be empty.
    virtual HRESULT ListLinkedComponents(ZUVList<ZUVIPLMComponent_var>& components) = 0;
    /// Builds the views of a new instance. S_OK even when that fails.
    virtual HRESULT RefreshEntityInstances() = 0;
    /// Builds the missing views after a load and binds their stored data. S_OK even when that fails.
    virtual HRESULT InitEntityInstances() = 0;
    /// Appends a view of a service of the behaviour.
    virtual HRESULT AddServiceInstance(const QORIBmService_var& service) = 0;
    /// Appends a view of an IO of the behaviour.
    virtual HRESULT AddIOInstance(const QORIBmExternalIO_var& io) = 0;
    /// Whether the behaviour is reached, with or without a runtime.
    virtual bool IsBehaviorLinkValid() = 0;
    /// Whether the behaviour, and the resource behind it, can be reached.
    virtual QORBmeLinkStatus GetBehaviorLinkStatus() = 0;
    /// The data set that holds the instance.
    virtual QORIBmeCoreDataSet_var GetDataSet() = 0;
};
