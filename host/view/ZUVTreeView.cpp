#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/view/ZUVINavigateObject.h"
#include "host/view/ZUVIRedrawEvent.h"

namespace {

class ZUVERedrawEvent final : public ZUVIRedrawEvent {
public:
    void Redraw() override { ++_count; }
    unsigned GetRedrawCount() const override { return _count; }

private:
    unsigned _count = 0;
};

/// Shows a feature with the features that it owns.
class ZUVEFeatureNavigateObject final : public ZUVINavigateObject {
public:
    ZUVListValZUVBaseUnknown_var GetChildren() override {
        ZUVListValZUVBaseUnknown_var children;
        for (const ZUVISpecObject_var& child : ZUVISpecObject_var(this)->ListChildren()) children.Append(child);
        return children;
    }
};

}  // namespace

ZUV_EXTENSION(ZUVERedrawEvent, ZUVLateTypes("ZUVFeature", "ZUVPLMComponent", "QORBmeEntity"), BOA(ZUVIRedrawEvent));
ZUV_EXTENSION(ZUVEFeatureNavigateObject, "ZUVFeature", BOA(ZUVINavigateObject));
