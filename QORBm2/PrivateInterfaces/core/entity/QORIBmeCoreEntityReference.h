#pragma once

#include <cstdint>

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeCoreEntity);

/// The view that a behaviour instance gives of an IO or a service, as that definition entity knows it.
class QORBmeRegisteredInstance : public virtual ZUVBaseUnknown {
public:
    /// Removes the view's per-instance data.
    virtual void RemoveData() = 0;
};

/// An IO or a service of a behaviour, which keeps its views in step with itself.
ZUV_DECLARE_INTERFACE(QORIBmeCoreEntityReference, "{8E6AB437-B100-422C-9903-FDA17A2F822D}");
class QORIBmeCoreEntityReference : public virtual ZUVBaseUnknown {
public:
    /// No reference is held: a view unregisters before it goes.
    virtual HRESULT RegisterInstance(QORBmeRegisteredInstance* instance) = 0;
    virtual HRESULT UnregisterInstance(QORBmeRegisteredInstance* instance) = 0;
    /// Removes an IO's own item data, then the per-instance data of every view.
    virtual void InvalidateInstances() = 0;
};

/// A core entity without a feature of its own, which gets one for its data only when a value must be stored.
ZUV_DECLARE_INTERFACE(QORIBmeCoreTransientEntity, "{B799EF9E-A372-4C24-9AFA-04BBE65933CB}");
class QORIBmeCoreTransientEntity : public virtual ZUVBaseUnknown {
public:
    virtual std::uint32_t GetTag() = 0;
    virtual bool IsConcretized() = 0;
    /// The data feature, made first, with an undo memento, when there is none and `create` is set. S_FALSE, with an
    /// empty handle, when there is none.
    virtual HRESULT GetData(QORIBmeCoreEntity_var& data, bool create) = 0;
    /// The definition entity that the view stands for; null for an array item.
    virtual ZUVBaseUnknown* GetEntityReference() = 0;
};
