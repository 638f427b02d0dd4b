#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(ZUVIPLMNavOccurrence);

ZUV_DECLARE_INTERFACE(QORIBmeCoreInstantiator);

/// Keeps the behaviour instances of a data set, each identified by (occurrence, behaviour).
class QORIBmeCoreInstantiator : public virtual ZUVBaseUnknown {
public:
    /// Whether the behaviour is one of this engine and the object an occurrence that is held only through holders.
    virtual bool IsOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object,
                                                 const ZUVBaseUnknown_var& behavior) = 0;
    /// Finds the instance; S_FALSE when there is none and `create` is false. A new instance of a contextual
    /// behaviour replaces that of the resource's ordinary behaviour.
    virtual HRESULT Instantiate(const ZUVIPLMNavOccurrence_var& occurrence, const QORIBmBehavior_var& behavior,
                                QORIBmBehaviorInstance_var& instance, bool* created, bool create) = 0;
    /// Removes an instance through its life cycle.
    virtual HRESULT RemoveBehaviorInstance(const QORIBmBehaviorInstance_var& instance) = 0;
    /// Appends the front objects of the instances.
    virtual HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) = 0;
    /// Finds or creates the instance, and replaces no other.
    virtual HRESULT InstantiateWithoutCleanup(const ZUVIPLMNavOccurrence_var& occurrence,
                                              const QORIBmBehavior_var& behavior,
                                              QORIBmBehaviorInstance_var& instance) = 0;
};
