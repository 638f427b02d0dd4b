#include "service/QORBmDumpServices.h"

#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVKnowledge.h"
#include "interfaces/entity/QORIBmEntity.h"

namespace {

ZUVIPLMComponent_var ComponentToIdentify(const ZUVBaseUnknown_var& object) {
    ZUVIPLMComponent_var component;
    ZUVPLMComponentInterfacesServices::GetPLMComponentOf(object, component);
    if (component) return component;

    // A front object is stored nowhere, but its workspace is.
    const QORIBmEntity_var entity = object;
    QORIBmWorkspace_var workspace;
    if (entity && SUCCEEDED(entity->GetOwningWorkspace(workspace))) {
        ZUVPLMComponentInterfacesServices::GetPLMComponentOf(workspace, component);
    }
    return component;
}

}  // namespace

ZUVUnicodeString QORBmDumpServices::DumpIODirection(QORBmIODirection direction) {
    switch (direction) {
        case QORBmIODirection::In: return "In";
        case QORBmIODirection::Out: return "Out";
        case QORBmIODirection::InOut: return "InOut";
        case QORBmIODirection::DirUnknown: return "DirUnknown";
    }
    ZUVFatalError("AssertionFailed:0", __FILE__, __LINE__);
}

ZUVUnicodeString QORBmDumpServices::GetUserIdentificationString(const ZUVBaseUnknown_var& object) {
    if (const ZUVIInstance_var component = ComponentToIdentify(object)) {
        const auto valueOf = [&](std::string_view attribute) { return component->GetValue(attribute).value_or(""); };
        return ZUVUnicodeString("Title=") + valueOf("V_Name") + " - Name=" + valueOf("PLM_ExternalID") +
               " - Revision=" + valueOf("revision");
    }
    const ZUVIAlias_var alias = object;
    return alias ? ZUVUnicodeString("Alias=") + alias->GetAlias() : ZUVUnicodeString();
}

ZUVUnicodeString QORBmDumpServices::GetOccurrenceUserIdentificationString(const ZUVBaseUnknown_var& object) {
    return GetUserIdentificationString(object);
}
