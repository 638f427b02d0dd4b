/*
 * Walks the feature tree through ZUVISpecObject and hands out base objects. An object without that
 * interface has no parent and no children here, which is not treated as an error.
 */
#include "shared/QORBmeCoreOsmServices.h"

#include "host/feature/model/ZUVISpecObject.h"
#include "shared/QORBmeFrontAndCore.h"

ZUVBaseUnknown* QORBmeCoreOsmServices::GetParent(const ZUVBaseUnknown_var& feature) {
    const auto* const specObject = ZUVCast<ZUVISpecObject>(feature.Get());
    return specObject ? specObject->GetFather().GetImpl() : nullptr;
}

std::vector<ZUVBaseUnknown_var> QORBmeCoreOsmServices::ListChildren(const ZUVBaseUnknown_var& feature) {
    const auto* const specObject = ZUVCast<ZUVISpecObject>(feature.Get());
    if (!specObject) return {};
    std::vector<ZUVISpecObject_var> children = specObject->ListChildren();
    return {std::make_move_iterator(children.begin()), std::make_move_iterator(children.end())};
}

bool QORBmeCoreOsmServices::HasAncestor(const ZUVBaseUnknown_var& feature, const ZUVBaseUnknown_var& candidate) {
    for (const ZUVBaseUnknown* ancestor : Ancestors(feature)) {
        // Compares identity, not content: an equal but separate object is no ancestor.
        if (ancestor == candidate.GetImpl()) return true;
    }
    return false;
}

void QORBmeCoreOsmServices::AppendLateTypedEntityIfImplements(const ZUVBaseUnknown_var& core, const IID& iid,
                                                              ZUVListValZUVBaseUnknown_var& entities) {
    // A core with no front, or with one that does not answer the interface, leaves the list as it
    // was.
    if (ZUVBaseUnknown* const front = FrontOf(core); front && front->Answers(iid)) entities.Append(front);
}
