#include "shared/QORExtIBmeCoreNamingServer.h"

#include "core/entity/QORIBmeCoreEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"

namespace {

HRESULT InsertNames(const std::vector<ZUVISpecObject_var>& members, const ZUVBaseUnknown_var& excluded,
                    ZUVOmxOrderedOSet<ZUVUnicodeString>& names) {
    for (const ZUVISpecObject_var& member : members) {
        if (!member || member == excluded) continue;
        const QORIBmeCoreNaming_var sibling = member;
        QOR_EXPECT(sibling);
        names.Insert(sibling->GetName());
    }
    return S_OK;
}

}  // namespace

HRESULT QORExtIBmeCoreNamingServer::GetUniqueName(const QORIBmeCoreNaming_var& entity) {
    QOR_EXPECT(entity);
    ZUVOmxOrderedOSet<ZUVUnicodeString> taken;
    QOR_TRY(ListNames(entity, taken));

    const ZUVUnicodeString wanted = entity->GetName();
    ZUVUnicodeString name = wanted;
    for (int number = 1; taken.Contains(name); ++number) name = wanted + std::to_string(number);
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

ZUVUnicodeString QORExtIBmeCoreNaming::GetName() { return QORIBmeCoreEntity_var(this)->GetID(); }

HRESULT QORExtIBmeCoreNaming::SetName(const ZUVUnicodeString& name) { return QORIBmeCoreEntity_var(this)->SetID(name); }

HRESULT MakeNameUnique(const QORIBmeCoreNaming_var& entity) {
    const QORIBmeCoreNamingServer_var server = entity ? entity->GetNamingServer() : nullptr;
    if (server) QOR_REPORT(server->GetUniqueName(entity));
    return S_OK;
}
