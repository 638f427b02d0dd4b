#include "shared/QORExtIBmeCoreNamingServer.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/entity/QORIBmeCoreEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"

namespace {

bool AnswersNaming(ZUVISpecObject& member) { return member.Answers(IID_QORIBmeCoreNaming); }

/// A sibling's name is its ID, read straight from its feature; the naming that it answers only vouches for it. When
/// any order will do, the feature keeps the IDs of a long list, and asks only the members that changed since; when it
/// keeps none, a member answers no naming, or the listing order is wanted, each member is asked here, in order, so that
/// such a member stops the listing where it stands.
HRESULT VisitNames(QORBmeAttributes owner, const ZUVISpecAttrKey* list, const ZUVBaseUnknown_var& excluded,
                   bool inAnyOrder, const std::function<void(const ZUVUnicodeString&)>& visit) {
    // Known once any entity's ID has been read, as the entity being named has.
    const ZUVISpecAttrKey* const name = Key::EntityID.cachedKey;
    if (inAnyOrder && name &&
        owner->VisitMemberTexts(list, name, excluded ? excluded->GetImpl() : nullptr, AnswersNaming, visit)) {
        return S_OK;
    }
    const auto show = [&](ZUVISpecObject& member) {
        if (member.IsEqual(excluded.Get())) return S_OK;
        QOR_EXPECT(AnswersNaming(member));
        visit(QORBmeAttributes(member).Text(Key::EntityID));
        return S_OK;
    };
    HRESULT result = S_OK;
    owner->VisitSpecObjects(list, [&](ZUVISpecObject& member) { return SUCCEEDED(result = show(member)); });
    return result;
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
    const ZUVUnicodeString wanted = entity->GetName();
    // Only the siblings that bear the wanted name or a numbered form of it can meet a candidate.
    std::unordered_set<std::string> taken;
    QOR_TRY(VisitSiblingNames(entity, NameOrder::Any, [&](const ZUVUnicodeString& sibling) {
        if (IsNumberedForm(sibling, wanted)) taken.insert(sibling.Bytes());
    }));
    ZUVUnicodeString name = wanted;
    for (int number = 1; taken.contains(name.Bytes()); ++number) name = wanted + std::to_string(number);
    QOR_TRY(entity->SetName(name));
    return S_OK;
}

HRESULT QORExtIBmeCoreNamingServer::ListNames(const QORIBmeCoreNaming_var& entity,
                                              ZUVOmxOrderedOSet<ZUVUnicodeString>& names) {
    return VisitSiblingNames(entity, NameOrder::Listing, [&](const ZUVUnicodeString& name) { names.Insert(name); });
}

HRESULT QORExtIBmeCoreNamingServer::VisitSiblingNames(const QORIBmeCoreNaming_var& entity, NameOrder order,
                                                      const NameVisitor& visit) {
    const ZUVISpecObject_var feature = entity;
    QOR_EXPECT(feature);
    const ZUVISpecAttrKey* key = nullptr;
    int position = 0;
    QOR_TRY(ZUVSpecObjServices::GetOwningAttribute(feature, key, position));
    // A faulty member only shortens the listing.
    VisitNames(QORBmeAttributes(this), key, entity, order == NameOrder::Any, visit);
    return S_OK;
}

HRESULT QORExtIBmeCoreNamingServer::VisitMemberNames(const QORBmeAttributes& owner, ZUVSpecAttrKeyDescriptor& key,
                                                     const ZUVBaseUnknown_var& excluded, NameOrder order,
                                                     const NameVisitor& visit) {
    return VisitNames(owner, owner.KeyOf(key), excluded, order == NameOrder::Any, visit);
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
