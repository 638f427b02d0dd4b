// The classes that tell the host which init class each type of resource has.

#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "interfaces/support/QORBmActivation.h"

namespace {

const char* StationInitClass() { return "QORPspWorkspace"; }

const char* MachineInitClass() { return "WUNPLMBmWorkspaceProdExperience"; }

const char* DefaultInitClass() {
    return QORBmeActivation::IsBmeActivated() ? "WUNPLMBmWorkspaceResourceDefault" : "WUNPLMBmWorkspace";
}

template <const char* (*ChooseInitClass)()>
class InitClassNamer : public virtual WUNIPLMGetInitClass {
public:
    HRESULT GetInitClass(const ZUVUnicodeString&, const ZUVUnicodeString&, ZUVString& initClass) override {
        initClass = ChooseInitClass();
        return S_OK;
    }
};

}  // namespace

#define QOR_INIT_CLASS_NAMER(Class, ChooseInitClass)               \
    namespace {                                                    \
    class Class final : public InitClassNamer<ChooseInitClass> {}; \
    }                                                              \
    ZUV_COMPONENT(Class, "ZUVBaseUnknown", WUNIPLMGetInitClass);   \
    ZUV_CREATABLE(Class)

QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_Organizational, StationInitClass);
QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_IndustrialMachine, MachineInitClass);
QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_Inspect, DefaultInitClass);
QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_LogicController, DefaultInitClass);
QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_Storage, DefaultInitClass);
QOR_INIT_CLASS_NAMER(WUNPLMGetInitClass_Transport, DefaultInitClass);
