#pragma once

#include "host/feature/model/LifeCycleObject.h"

/// The removal of a core entity. A kind that has more to take along derives from it and overrides the hooks.
class QOREBmeCoreEntityLifeCycle : public ZUVSpecLifeCycleObjectExt {
public:
    void remove(int closeContext = 0) override;

protected:
    /// Removes what depends on the entity, which is still in its place.
    virtual void RemoveDependants() {}
    /// Runs first; by default it tells the front object.
    virtual void NotifyRemoval();
    virtual void AfterRemoval() {}

    /// For `RemoveDependants`: removes the loaded IO mappings that link to the entity, unless that is switched off.
    void RemovePointingMappings();

private:
    bool _isRemoving = false;
};
