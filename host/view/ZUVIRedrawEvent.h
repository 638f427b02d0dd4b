#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIRedrawEvent);
/// Asks the trees that show an object to draw it again. Every feature and PLM component answers it, removed or not.
class ZUVIRedrawEvent : public virtual ZUVBaseUnknown {
public:
    virtual void Redraw() = 0;
    /// How often that was asked: a tree draws the object again when the count has moved.
    virtual unsigned GetRedrawCount() const = 0;
};
