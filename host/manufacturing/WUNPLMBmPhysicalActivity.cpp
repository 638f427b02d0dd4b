/*
 * Pastes physical activities and lets trajectory tables delete themselves. Paste settles on one
 * neighbour, replaces each object in the caller's list with a copy made in that neighbour's
 * container, then drops the entries that gave no copy. The caller's list is therefore changed in
 * place and is also what comes back.
 */
#include "host/manufacturing/WUNPLMBmPhysicalActivity.h"

#include "host/component/ZUVRegistration.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"

namespace {

constexpr std::string_view kPhysicalActivityType = "PhysicalActivity";

class WUNEPLMBmTrajectoryTableRemove final : public WUNIPLMBmTrajectoryTableRemove {
public:
    HRESULT RemoveTable() override {
        LifeCycleObject_var(this)->remove();
        return S_OK;
    }
};

/// Empty when the original is no live physical activity.
ZUVISpecObject_var CopyActivityBeside(const ZUVISpecObject_var& original, const ZUVISpecObject& neighbour) {
    if (!original || !original->IsAKindOf(kPhysicalActivityType)) return nullptr;
    const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(original, neighbour.GetFeatContainer());
    if (!copy) return nullptr;
    copy->Unset(copy->GetAttrKey("LogicEntity"));
    // A neighbour at the top level has no father; the copy then gets none either, but still lies
    // in the neighbour's container.
    if (const ZUVISpecObject_var father = neighbour.GetFather()) copy->SetProvisionalFather(father);
    return copy;
}

}  // namespace

ZUV_EXTENSION(WUNEPLMBmTrajectoryTableRemove, "BMTrajectoryTable", BOA(WUNIPLMBmTrajectoryTableRemove));
ZUV_EXTENSION(WUNPLMBmPhysicalActivityCCPExt, kPhysicalActivityType, BOA(ZUVICutAndPastable));

ZUVListValZUVBaseUnknown_var WUNPLMBmPhysicalActivityCCPExt::Paste(ZUVListValZUVBaseUnknown_var& objects,
                                                                   const ZUVListValZUVBaseUnknown_var* targets,
                                                                   const ZUVFormat*) {
    const ZUVISpecObject_var neighbour = targets && !targets->empty() ? (*targets)[1] : ZUVBaseUnknown_var(this);
    for (ZUVBaseUnknown_var& object : objects) object = neighbour ? CopyActivityBeside(object, *neighbour) : nullptr;
    // Objects of other types became null in the loop and go here: three objects with one of
    // another type leave at most two copies.
    objects.RemoveIf([](const ZUVBaseUnknown_var& copy) { return !copy; });
    return objects;
}
