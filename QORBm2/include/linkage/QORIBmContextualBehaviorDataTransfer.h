#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmBehaviorInstance);

/// Lets a new contextual behaviour take data over from the product's own, absolute one. S_FALSE when nothing is copied.
ZUV_DECLARE_INTERFACE(QORIBmContextualBehaviorDataTransfer, "{837C1012-7553-4C55-9BDD-65EA0356CA1C}");
class QORIBmContextualBehaviorDataTransfer : public virtual ZUVBaseUnknown {
public:
    /// Called when the contextual workspace has been made.
    virtual HRESULT FillFromUninstantiatedAbsoluteBehavior(const QORIBmBehavior_var& behavior) = 0;
    /// Called when its instance takes the place of an instance of the absolute behaviour.
    virtual HRESULT FillFromInstantiatedAbsoluteBehavior(const QORIBmBehaviorInstance_var& newInstance,
                                                         const QORIBmBehavior_var& behavior,
                                                         const QORIBmBehaviorInstance_var& formerInstance) = 0;
};

/// The base for other modules: it copies nothing.
class QORBM2_EXPORT QORExtIBmContextualBehaviorDataTransfer : public virtual QORIBmContextualBehaviorDataTransfer {
public:
    HRESULT FillFromUninstantiatedAbsoluteBehavior(const QORIBmBehavior_var& behavior) override;
    HRESULT FillFromInstantiatedAbsoluteBehavior(const QORIBmBehaviorInstance_var& newInstance,
                                                 const QORIBmBehavior_var& behavior,
                                                 const QORIBmBehaviorInstance_var& formerInstance) override;
};
