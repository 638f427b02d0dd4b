/*
 * Creates knowledge parameters as features and gives typed access to them. The factory
 * instantiates a catalog entry in its container and stores the magnitude by name. The parameter
 * later turns that name back into a type through FindMagnitude and keeps its number in a separate
 * attribute. Time is the one magnitude recognised here.
 */
#include "host/plm/ZUVKnowledgeParameters.h"

#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"

namespace {

constexpr std::string_view kParameterType = "ZUVVbrParm";
constexpr std::string_view kMagnitudeAttribute = "Magnitude";
constexpr std::string_view kValueAttribute = "Value";

class ZUVTimeMagnitude final : public ZUVIVbrType {
public:
    ZUVUnicodeString Name() const override { return ZUVParmDictionary::kTime; }
};

/// A parameter is its own value object.
class ZUVEVbrParm final : public ZUVIVbrParm, public ZUVIVbrInst {
public:
    ZUVIVbrType_var Type() const override {
        return ZUVParmDictionary::FindMagnitude(Feature().GetString(Feature().GetAttrKey(kMagnitudeAttribute)));
    }
    // The result is empty while the attribute is unset, so callers must test it before they call
    // AsReal.
    ZUVIVbrInst_var Value() const override { return Feature().IsSet(ValueKey()) ? this : nullptr; }
    HRESULT Valuate(double value) override { return Feature().SetDouble(ValueKey(), value); }
    double AsReal() const override { return Feature().GetDouble(ValueKey()); }

private:
    ZUVISpecAttrAccess& Feature() const { return *ZUVCast<ZUVISpecAttrAccess>(this); }
    const ZUVISpecAttrKey* ValueKey() const { return Feature().GetAttrKey(kValueAttribute); }
};

class ZUVEVbrParmFactory final : public ZUVIVbrParmFactory {
public:
    ZUVIVbrParm_var CreateParameter(const ZUVIVbrType_var& type, const ZUVUnicodeString& name) override {
        ZUVStartup_var startup;
        // A null type or an entry that cannot be retrieved stops here, before any feature is made
        // in the container.
        if (!type || FAILED(ZUVOsmSUHandler(kParameterType, "", "ZUVKnowledge.feat").RetrieveSU(startup))) {
            return nullptr;
        }
        const ZUVISpecObject_var parameter = startup->Instantiate(name, this);
        // Type reads this attribute to find the magnitude, so it is written before the parameter
        // is handed out.
        if (parameter) parameter->SetString(parameter->GetAttrKey(kMagnitudeAttribute), type->Name());
        return parameter;
    }
};

}  // namespace

ZUV_COMPONENT(ZUVTimeMagnitude, "ZUVBaseUnknown", ZUVIVbrType);
ZUV_EXTENSION(ZUVEVbrParm, kParameterType, BOA(ZUVIVbrParm), TIE(ZUVIVbrInst));
ZUV_EXTENSION(ZUVEVbrParmFactory, "ZUVFeatCont", BOA(ZUVIVbrParmFactory));

ZUVIVbrType_var ZUVParmDictionary::FindMagnitude(std::string_view name) {
    // Each call makes a new object, so two time magnitudes should be compared by Name and not by
    // address. An unknown name gives null, which CreateParameter rejects.
    return name == kTime ? ZUVMake<ZUVTimeMagnitude>() : nullptr;
}

// Defined here as well, so that the library exports it to programs that take its address.
constexpr std::string_view ZUVParmDictionary::kTime;
