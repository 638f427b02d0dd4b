/*
 * Answers questions about features that arrive through the general object interface. The functions
 * first ask ZUVFeature::Of for the implementation, and give a neutral answer when there is none.
 */
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"

std::uint32_t ZUVSpecObjServices::GetTag(const ZUVISpecObject_var& feature) {
    const ZUVFeature* const implementation = ZUVFeature::Of(feature);
    return implementation ? implementation->GetTag() : UINT32_MAX;
}

HRESULT ZUVSpecObjServices::GetOwningAttribute(const ZUVISpecObject_var& feature, const ZUVISpecAttrKey*& key,
                                               int& position) {
    const ZUVFeature* const child = ZUVFeature::Of(feature);
    key = child ? child->GetOwningKey() : nullptr;
    // Positions count from 1, so that 0 can mean that no list owns the feature: index 0 is
    // reported as 1, index 4 as 5.
    position = key ? static_cast<int>(child->GetIndex()) + 1 : 0;
    return key ? S_OK : E_FAIL;
}

ZUVISpecObject_var ZUVSpecObjServices::DeepCopy(const ZUVISpecObject_var& feature, const ZUVIContainer_var& container) {
    ZUVFeature* const source = ZUVFeature::Of(feature);
    const ZUVFeatCont_var destination = container;
    // Both ends must be live, and the destination must be a feature container, as other kinds
    // convert to an empty pointer here.
    if (!source || source->IsNull() || !destination || destination->IsNull()) return nullptr;
    return source->DeepCopy(*destination);
}

bool ZUVSpecIsClipSource(const ZUVISpecObject_var& feature) {
    const ZUVFeature* const implementation = ZUVFeature::Of(feature);
    return implementation && implementation->Document().GetId() == ZUVDocument::kClipboardId;
}
