#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(QORIBmeCoreInstantiator);

ZUV_DECLARE_INTERFACE(QORIBmInstantiator);

/// Creates, finds and removes the behaviour instances of a behaviour or a scenario.
///
/// An instance is identified by (occurrence, behaviour); the occurrence is empty for a contextual behaviour.
/// An owner that has no data yet answers S_FALSE to listing, finding and removing.
class QORIBmInstantiator : public virtual ZUVBaseUnknown {
public:
    /// Whether the behaviour is one of this engine and the object an occurrence that is held only through holders.
    virtual bool IsOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object,
                                                 const ZUVBaseUnknown_var& behavior) = 0;
    /// Always E_NOTIMPL.
    virtual HRESULT NotImplemented1() = 0;
    /// Always E_NOTIMPL.
    virtual HRESULT NotImplemented2() = 0;
    /// Finds the instance, or creates it.
    virtual HRESULT Instantiate(const ZUVBaseUnknown_var& occurrence, const QORIBmBehavior_var& behavior,
                                QORIBmBehaviorInstance_var* instance = nullptr) = 0;
    /// The reserved operations do nothing and answer S_OK.
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    /// Appends the instances.
    virtual HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) = 0;
    /// S_FALSE when there is no such instance.
    virtual HRESULT FindBehaviorInstance(const ZUVBaseUnknown_var& occurrence, const QORIBmBehavior_var& behavior,
                                         QORIBmBehaviorInstance_var& instance) = 0;
    /// Removes an instance.
    virtual HRESULT RemoveBehaviorInstance(const QORIBmBehaviorInstance_var& instance) = 0;
    /// S_FALSE when there is no such instance.
    virtual HRESULT RemoveBehaviorInstanceFor(const ZUVBaseUnknown_var& occurrence,
                                              const QORIBmBehavior_var& behavior) = 0;
    /// Always true.
    virtual bool IsActive() = 0;
    virtual HRESULT Reserved3() = 0;
    /// True on a behaviour, false on a scenario.
    virtual bool IsBehaviorInstantiator() = 0;
    virtual HRESULT Reserved4() = 0;
    virtual HRESULT Reserved5() = 0;
    virtual HRESULT Reserved6() = 0;
    virtual HRESULT Reserved7() = 0;
    /// The engine's own instantiator behind this one. S_FALSE when the owner has no data and `create` is false.
    virtual HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) = 0;
};
