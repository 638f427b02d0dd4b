/*
 * Turns directions, identifiers and objects into short texts that a reader can recognise. An
 * object is described by the title, name and revision of a PLM component found for it, or else by
 * its alias. An identifier is first looked up among the loaded components and then in the
 * database, as the target allows, and can be added to the text itself. When nothing is found, most
 * of the object functions give an empty text and not an error.
 */
#include "service/QORBmDumpServices.h"

#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVKnowledge.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "host/plm/ZUVPLMQuery.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"

namespace {

ZUVIPLMComponent_var ComponentToIdentify(const ZUVBaseUnknown_var& object) {
    // A component stands for itself, also when it is stored in another, as a simulation manager is.
    ZUVIPLMComponent_var component = object;
    if (component) return component;
    // The return value is not needed, since the component itself is tested next.
    ZUVPLMComponentInterfacesServices::GetPLMComponentOf(object, component);
    if (component) return component;

    // A front object is stored nowhere, but its workspace is.
    const QORIBmEntity_var entity = object;
    QORIBmWorkspace_var workspace;
    // If there is no entity or no workspace, the component stays null and the caller falls back on
    // the alias.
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
        // Catches values outside the enumeration, so a dump of bad data still gives a text.
        default: return "DirUnknown";
    }
}

ZUVUnicodeString QORBmDumpServices::DumpGroupIODirection(QORBmGroupIODirection direction) {
    switch (direction) {
        case QORBmGroupIODirection::In: return "In";
        case QORBmGroupIODirection::Out: return "Out";
        default: return "DirUnknown";
    }
}

ZUVUnicodeString QORBmDumpServices::DumpPLMID(const ZUVPLMID& id, bool withMajorId, bool withLogicalId) {
    // An id that is not simple has its own dump, and the two flags have no effect on it.
    if (!id.IsSimple()) return id.GetUnicodeDump();
    if (!withMajorId && !withLogicalId) return id.physicalId + " " + id.typeName;
    ZUVUnicodeString text = "[P:" + id.physicalId;
    // The star marks a major id that differs from the physical one. With physical id A1, type T
    // and both flags, a major id A1 and logical id L9 give "[P:A1, M:A1, L:L9] T", while a major
    // id B2 gives "[P:A1,*M:B2, L:L9] T". Without flags the text is "A1 T".
    if (withMajorId) text += (id.majorId == id.physicalId ? ", M:" : ",*M:") + id.majorId;
    if (withLogicalId) text += ", L:" + id.logicalId;
    return text + "] " + id.typeName;
}

ZUVUnicodeString QORBmDumpServices::DumpPLMID(const ZUVBaseUnknown_var& object) {
    const ZUVIPLMComponent_var component = object;
    // Only an object that is itself a component gets an id here; the one it is stored in is not
    // looked up, unlike in GetUserIdentificationString.
    return component ? DumpPLMID(component->GetPLMID(), false, false) : "???";
}

ZUVUnicodeString QORBmDumpServices::GetUserIdentificationString(const ZUVBaseUnknown_var& object) {
    if (const ZUVIInstance_var component = ComponentToIdentify(object)) {
        // A missing attribute gives an empty value after its label, so the text keeps its three
        // parts.
        const auto valueOf = [&](std::string_view attribute) { return component->GetValue(attribute).value_or(""); };
        return ZUVUnicodeString("Title=") + valueOf("V_Name") + " - Name=" + valueOf("PLM_ExternalID") +
               " - Revision=" + valueOf("revision");
    }
    // Also reached when a component was found but does not offer the instance interface.
    const ZUVIAlias_var alias = object;
    return alias ? ZUVUnicodeString("Alias=") + alias->GetAlias() : ZUVUnicodeString();
}

ZUVUnicodeString QORBmDumpServices::GetOccurrenceUserIdentificationString(const ZUVBaseUnknown_var& object) {
    return GetUserIdentificationString(object);
}

// Goes from the workspace to its behavior and on to the object associated with that behavior. If a
// step fails or leads to nothing, the text is empty.
ZUVUnicodeString QORBmDumpServices::GetResourceUserIdentificationString(const QORIBmWorkspace_var& workspace) {
    const QORIBmBehaviorWorkspace_var behaviorWorkspace = workspace;
    QORIBmBehavior_var behavior;
    if (!behaviorWorkspace || FAILED(behaviorWorkspace->GetBehavior(behavior)) || !behavior) return {};
    ZUVBaseUnknown_var resource;
    if (FAILED(behavior->GetAssociatedObject(resource)) || !resource) return {};
    // An occurrence is replaced by its reference, so the text describes the reference and not its
    // place in the structure.
    if (const ZUVIPLMNavOccurrence_var occurrence = resource) resource = occurrence->GetReference();
    return GetUserIdentificationString(resource);
}

ZUVUnicodeString QORBmDumpServices::GetUserIdentificationString(const ZUVPLMID& id, QORBmDumpSearchTarget target,
                                                                bool withIdentifier) {
    const ZUVUnicodeString identifier = DumpPLMID(id, false, false);
    ZUVUnicodeString text;
    // The session is left out for the Database target, and the database for the Session target.
    // With other targets the database is asked only if the session gave no text.
    if (target != QORBmDumpSearchTarget::Database) {
        if (const ZUVIPLMComponent_var loaded = ZUVPLMSpaceServices::FindLoadedComponent(id)) {
            text = GetUserIdentificationString(loaded);
        }
    }
    if (target != QORBmDumpSearchTarget::Session && text.empty()) {
        // A failed query marks the id as dead. A query that succeeds without rows leaves the text
        // empty, which the last line handles.
        if (FAILED(GetUserIdentificationStringInDatabase(id, text))) text = identifier + " - DEAD";
    }
    // The condition covers both tests: the identifier is added when asked for, or when there is
    // nothing else to show. Id "A1 T" that is not loaded gives " PID='A1 T'" for the Session
    // target; after a failed query it gives "A1 T - DEAD", with the PID behind it if asked for.
    return text.empty() || withIdentifier ? text + " PID='" + identifier + "'" : text;
}

HRESULT QORBmDumpServices::GetUserIdentificationStringInDatabase(const ZUVPLMID& id, ZUVUnicodeString& text) {
    ZUVPLMQuery query;
    QOR_TRY(query.SetInput(id));
    // The columns of a row count from 1, in the order of the names passed to Select, so a change
    // to that list must be made in the indexes below too.
    for (const ZUVPLMQuery::Row& row : query.Select({"V_Name", "PLM_ExternalID", "revision"})) {
        // Rows are added one behind the other to what text already holds, so the caller passes an
        // empty text.
        text += "Title='" + row[1] + "' Name='" + row[2] + "' Revision='" + row[3] + "'";
    }
    return S_OK;
}
