#include "shared/QORExtIBmeCoreNamingServer.h"

#include <algorithm>
#include <unordered_set>

#include "core/entity/QORIBmeCoreEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"

namespace {

HRESULT InsertNames(const std::vector<ZUVISpecObject_var>& members, const ZUVBaseUnknown_var& excluded,
                    ZUVOmxOrderedOSet<ZUVUnicodeString>& names) {
    names.Reserve(names.size() + members.size());
    for (const ZUVISpecObject_var& member : members) {
        if (!member || member == excluded) continue;
        const QORIBmeCoreNaming_var sibling = member;
        QOR_EXPECT(sibling);
        names.Insert(sibling->GetName());
    }
    return S_OK;
}

/// Whether a name is the wanted one, or the wanted one followed by digits: only those can meet a candidate.
bool IsNumberedForm(std::string_view name, std::string_view wanted) {
    if (!name.starts_with(wanted)) return false;
    name.remove_prefix(wanted.size());
    return std::all_of(name.begin(), name.end(), [](char each) { return each >= '0' && each <= '9'; });
}

}  // namespace

HRESULT QORExtIBmeCoreNamingServer::GetUniqueName(const QORIBmeCoreNaming_var& entity) {
    QOR_EXPECT(entity);
    ZUVOmxOrderedOSet<ZUVUnicodeString> siblings;
    QOR_TRY(ListNames(entity, siblings));

    const ZUVUnicodeString wanted = entity->GetName();
    std::unordered_set<std::string_view> taken;
    for (const ZUVUnicodeString& sibling : siblings) {
        if (IsNumberedForm(sibling, wanted)) taken.insert(sibling);
    }
    ZUVUnicodeString name = wanted;
    for (int number = 1; taken.contains(name); ++number) name = wanted + std::to_string(number);
    QOR_TRY(entity->SetName(name));
    return S_OK;
}

HRESULT QORExtIBmeCoreNamingServer::ListNames(const QORIBmeCoreNaming_var& entity,
                                              ZUVOmxOrderedOSet<ZUVUnicodeString>& names) {
    const ZUVISpecObject_var feature = entity;
    QOR_EXPECT(feature);
    const ZUVISpecAttrKey* key = nullptr;
    int position = 0;
    QOR_TRY(ZUVSpecObjServices::GetOwningAttribute(feature, key, position));
    // A faulty member only shortens the listing.
    InsertNames(QORBmeAttributes(this)->ListSpecObjects(key), entity, names);
    return S_OK;
}

HRESULT QORExtIBmeCoreNamingServer::AppendSiblingNames(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                                                       ZUVOmxOrderedOSet<ZUVUnicodeString>& names,
                                                       const ZUVBaseUnknown_var& excluded) {
    return InsertNames(QORBmeAttributes(owner).Features(key), excluded, names);
}

QORIBmeCoreNamingServer_var QORExtIBmeCoreNaming::GetNamingServer() {
    auto server = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreNamingServer>(this);
    if (!server) ZUV_SOFT_ASSERTION();
    return server;
}

// The entity's ID, read from its feature at once: a listing of siblings asks each of them.
ZUVUnicodeString QORExtIBmeCoreNaming::GetName() { return QORBmeAttributes(this).Text(Key::EntityID); }

HRESULT QORExtIBmeCoreNaming::SetName(const ZUVUnicodeString& name) { return QORIBmeCoreEntity_var(this)->SetID(name); }

HRESULT MakeNameUnique(const QORIBmeCoreNaming_var& entity) {
    const QORIBmeCoreNamingServer_var server = entity ? entity->GetNamingServer() : nullptr;
    if (server) QOR_REPORT(server->GetUniqueName(entity));
    return S_OK;
}
