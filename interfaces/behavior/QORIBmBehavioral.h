#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmWorkspace);

/// The way from a product, an instance, an occurrence or a representation to its behaviour. Each operation answers
/// S_FALSE and an empty handle when there is none. `type` and the options only go to the host's lookups.
ZUV_DECLARE_INTERFACE(QORIBmBehavioral);
class QORIBmBehavioral : public virtual ZUVBaseUnknown {
public:
    /// With `create`, makes the representation, the workspace and the behaviour where they are missing.
    virtual HRESULT GetBehavior(QORIBmBehavior_var& behavior, bool create, int type = 0) = 0;
    /// Makes and loads nothing.
    virtual HRESULT GetExistingBehavior(QORIBmBehavior_var& behavior) = 0;
    /// The behaviour that an occurrence has only inside a product above it, the context.
    virtual HRESULT GetBehaviorInContext(const ZUVBaseUnknown_var& context, QORIBmBehavior_var& behavior, bool create,
                                         int type = 0, const ZUVBaseUnknown_var& option = nullptr) = 0;
};

/// Two variants of the lookup for the engine's own services.
ZUV_DECLARE_INTERFACE(QORIBmBehavioralRestricted);
class QORIBmBehavioralRestricted : public virtual ZUVBaseUnknown {
public:
    /// The behaviour's workspace, hidden or not, looked up with the binding flag raised.
    virtual HRESULT GetBehaviorWithBindingParams(QORIBmWorkspace_var& workspace, bool create, int type = 0) = 0;
    /// `GetBehavior` with an option for the host's customisation.
    virtual HRESULT GetBehaviorWithOption(QORIBmBehavior_var& behavior, bool create, int type,
                                          const ZUVBaseUnknown_var& secondOption) = 0;
};
