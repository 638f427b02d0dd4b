#pragma once

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(LifeCycleObject);

/// An object that can be removed from the model.
class LifeCycleObject : public virtual ZUVBaseUnknown {
public:
    /// A close context other than 0 says that the object goes with its container, so that nobody need be told.
    virtual void remove(int closeContext = 0) = 0;
};

/// The life cycle of every feature, and the base of those that do more. An override of `remove` that goes on after
/// the feature is gone opens a `ZUVRemovalScope` first.
class ZUV_HOST_EXPORT ZUVSpecLifeCycleObjectExt : public virtual LifeCycleObject {
public:
    /// Removes the children, each through its own life cycle, and then the feature. Removing it again does nothing.
    void remove(int closeContext = 0) override;
};

/// Outside a transaction a removal is final. What is removed while such a scope is open stays in the state `Removed`,
/// with its extensions working, until the outermost scope ends.
class ZUV_HOST_EXPORT ZUVRemovalScope {
public:
    ZUVRemovalScope();
    ZUVRemovalScope(const ZUVRemovalScope&) = delete;
    ZUVRemovalScope& operator=(const ZUVRemovalScope&) = delete;
    ~ZUVRemovalScope();
};
