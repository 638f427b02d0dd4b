/*
 * Works out which init class suits a representation. The representation's own type is tried first;
 * only when no row matches is the associated object asked for its resource type. That type selects
 * a row whose name may lead to an installed naming component, and whose init class applies when
 * there is no such component.
 */
#include "host/manufacturing/WUNPLMInitClass.h"

#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNIPLMRMResourceAttributes.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVPLMComponents.h"
#include "host/simulation/ZUVSimulation.h"

namespace {

constexpr std::string_view kDefaultInitClass = "WUNPLMBmWorkspaceResourceDefault";

/// How a resource type gets its init class: from its naming class where one is installed, else from this table.
struct ResourceInitClass {
    WUNResourceType type;
    std::string_view name;
    std::string_view initClass = kDefaultInitClass;
};

// A row without a third value takes the default from the member initialiser: Robot gives
// WUNPLMBmWorkspaceResourceDefault, UserDefined gives WUNPLMBmWorkspaceUserDefined. The second
// value is part of a component name, so changing it cuts the link to that component.
constexpr ResourceInitClass kResourceInitClasses[] = {
    {WUNResourceType::Organizational, "Organizational"},
    {WUNResourceType::Robot, "Robot"},
    {WUNResourceType::Tool, "Tool"},
    {WUNResourceType::IndustrialMachine, "IndustrialMachine"},
    {WUNResourceType::LogicController, "LogicController"},
    {WUNResourceType::ToolHolder, "ToolHolder"},
    {WUNResourceType::Inspect, "Inspect"},
    {WUNResourceType::Storage, "Storage"},
    {WUNResourceType::Transport, "Transport"},
    {WUNResourceType::UserDefined, "UserDefined", "WUNPLMBmWorkspaceUserDefined"},
    {WUNResourceType::Group, "Group"},
    {WUNResourceType::ManufacturedProduct, "ManufacturedProduct", "WUNPLMBmWorkspacePrdTemplate"},
};

/// The representations whose own type decides.
constexpr std::pair<std::string_view, std::string_view> kRepresentationInitClasses[] = {
    {ZUVPLMLateType::kReviewRep, "WUNPLMBmWorkspaceReview"},
    {ZUVPLMLateType::kLibraryRep, "WUNPLMBmWorkspaceLibrary"},
    {ZUVPLMLateType::kSimulationRep, "WUNPLMBmWorkspaceKYV"},
};

HRESULT GetResourceInitClass(WUNResourceType type, const ZUVPLMRepRole& role, ZUVString& initClass) {
    // This remains the answer for a type that has no row, and the call still succeeds.
    initClass = kDefaultInitClass;
    for (const ResourceInitClass& row : kResourceInitClasses) {
        if (row.type != type) continue;
        initClass = row.initClass;
        // For a robot the name is WUNPLMGetInitClass_Robot. An installed component has the last
        // word: its result is returned even when it is a failure, and initClass holds the row's
        // class when the component is called.
        const WUNIPLMGetInitClass_var naming = ZUVInstantiateComponent(ZUVString("WUNPLMGetInitClass_") + row.name);
        if (naming) return naming->GetInitClass(role.discipline, role.usage, initClass);
    }
    return S_OK;
}

class WUNEPLMRepInitClass final : public WUNIPLMRepInitClass {
public:
    HRESULT GetClass(ZUVString& initClass) const override {
        const auto representation = ZUVPLMRepReference::Of(this);
        if (!representation) return E_FAIL;
        // Subtypes match too and the first matching row wins, so a more specific type must stand
        // before its base.
        for (const auto& [lateType, itsInitClass] : kRepresentationInitClasses) {
            if (!representation->IsAKindOf(lateType)) continue;
            initClass = itsInitClass;
            return S_OK;
        }

        ZUVBaseUnknown_var described;
        RETURN_IF_FAILED(WUNIPLMRepServices_var(representation)->GetAssociatedObject(described));
        const WUNIPLMRMResourceAttributes_var resource = described;
        WUNResourceType type{};
        // S_FALSE passes the check above with an empty object, as for a removed occurrence. That
        // case, like an object that is no resource, ends here in E_FAIL and does not get the
        // default class.
        RETURN_IF_FAILED(resource ? resource->GetResourceType(type) : E_FAIL);
        return GetResourceInitClass(type, representation->GetRole(), initClass);
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMRepInitClass, ZUVLateTypes("ZUVPLMRepReference", ZUVSimAccessServices::kManagerType),
              BOA(WUNIPLMRepInitClass));
