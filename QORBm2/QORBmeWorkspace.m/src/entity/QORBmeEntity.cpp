/*
 * Gives each core entity a public front object and finds the proxies linked to it. Identity,
 * alias, tag and parent queries go to the core, which the front holds until it is deleted; after
 * that they fail or answer a fixed value. Proxies are not stored here: each request searches the
 * session for objects that point to the entity, and FindOrAttachProxy makes one only when that
 * search finds none. The display path is built by climbing from the entity through its parents.
 */
#include "shared/QORBmeEntity.h"

#include <algorithm>

#include "catalog/QORBmeCatalog.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVOmxMlkTracker.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORBmModelDisplayPathOptions.h"
#include "interfaces/entity/QORIBmModelPathDisplayedItem.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

ZUV_COMPONENT(QORBmeEntity, "ZUVNull", QORIBmCommon, QORIBmeEntity, QORIBmEntityExternalActionsRestricted, ZUVIAlias);

namespace {

/// Front entities built in the process. A host's leak tracker reads it as a serial number and may hook it.
constinit ZUVOmxMlkRecord gTracked;

}  // namespace

QORBmeEntity_var QORBmeEntity::Make(const ZUVString& lateType, const QORIBmeCoreEntity_var& core) {
    const QORBmeCatalogEntry* const entry = QORBmeCatalog::GetBmeCatalog().GetCatalogEntry(lateType);
    // The name of the parent entry is needed as the super type below, so a type without a parent
    // entry gives null, just as an unknown type does.
    if (!entry || !entry->GetSuperEntry()) return nullptr;
    return ZUVMake<QORBmeEntity>(entry->GetLateType(), entry->GetSuperEntry()->GetName(), core);
}

QORBmeEntity::QORBmeEntity(const ZUVMetaClass& lateType, std::string_view superType, QORIBmeCoreEntity_var core)
    : ZUVObject(lateType, superType), _core(std::move(core)) {
    // Tests the member and not the parameter, which has been moved from by now.
    QOR_ASSERT_AS("_hCoreEntity != NULL_var", _core != NULL_var);
    // The record is registered with the first entity built. This must come before the construction
    // is counted, or the counter would no longer be zero here.
    if (gTracked.GetCounter() == 0) {
        ZUVOmxMlkTracker::Register(gTracked, ZUVDictionary::TypeOfClass(typeid(QORBmeEntity)), "QORBm2", {});
    }
    gTracked.CountConstruction(this);
}

QORBmeEntity::~QORBmeEntity() { gTracked.TellDestruction(this); }

// The order matters: the core's object is looked at only once the handle is known to be set. A
// front whose core has become null counts as null too.
bool QORBmeEntity::IsNull() const { return !_core || _core.GetImpl()->IsNull() || ZUVObject::IsNull(); }

HRESULT QORBmeEntity::ChangeComponentState(ComponentState from, ComponentState to) {
    const HRESULT result = ZUVObject::ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) {
        // Providers already looked for stay looked for, so later error requests answer S_FALSE quietly; an entity
        // never asked before still raises the soft assertion of a search without core at each request.
        _coreErrors = nullptr;
        // The providers were obtained from the core, its action set and this object, so they are
        // cleared along with the core. This is done even when the base class reports a failure,
        // which is still returned.
        _actionSetErrors = nullptr;
        _externalErrors = nullptr;
        _core = nullptr;
    }
    return result;
}

HRESULT QORBmeEntity::QueryInterfaceOnParents(const IID& iid, void** answer) {
    QOR_EXPECT(_core);
    return _core->QueryInterfaceOnParents(iid, answer);
}

HRESULT QORBmeEntity::QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) {
    QOR_EXPECT(_core);
    return _core->QueryInterfaceOnSelfOrParents(iid, answer);
}

HRESULT QORBmeEntity::GetRoidString(ZUVString& roid) {
    QOR_EXPECT(_core);
    return _core->GetRoidString(roid);
}

// Answers kNoValue once the core is gone, as there is no HRESULT to carry a failure.
std::uint32_t QORBmeEntity::GetTag() { return _core ? _core->GetTag() : kNoValue; }

ZUVBaseUnknown* QORBmeEntity::GetCoreWorkspace() { return _core ? _core->GetWorkspace() : nullptr; }

HRESULT QORBmeEntity::CheckExternalAction() {
    QOR_EXPECT(_core);
    return _core->OnModify();
}

// The method returns nothing, so a failure in the core shows only as a soft assertion. Without a
// core the request is dropped silently, while GetAlias answers a fixed text.
void QORBmeEntity::SetAlias(const ZUVUnicodeString& alias) {
    if (_core && FAILED(_core->SetAlias(alias))) ZUV_SOFT_ASSERTION();
}

ZUVUnicodeString QORBmeEntity::GetAlias() {
    if (!_core) return "Dead";
    ZUVUnicodeString alias;
    if (FAILED(_core->GetAlias(alias))) ZUV_SOFT_ASSERTION();
    return alias;
}

// Adds to the caller's list without emptying it. The result speaks only of this search: S_FALSE
// means that nothing was added, even if the list already held objects, or that the entity cannot
// be linked to.
HRESULT QORBmeEntity::ListPointingObjects(std::string_view lateType, const IID& iid,
                                          ZUVListValZUVBaseUnknown_var& objects) {
    const ZUVILinkableObject_var linkable = this;
    if (!linkable) return S_FALSE;
    ZUVListValZUVBaseUnknown_var pointing;
    QOR_TRY(ZUVOmbLinkApplicativeServices::FindPointingObjectsInSession(linkable, pointing,
                                                                        ZUVOmbFilterOnInverseLink(lateType)));
    // Keeps the objects that answer the interface and are not the source of a clip. Of three
    // found, one without the interface and one clip source, a single object is added.
    pointing.RemoveIf(
        [&](const ZUVBaseUnknown_var& object) { return !object->Answers(iid) || ZUVSpecIsClipSource(object); });
    objects.AppendAll(pointing);
    return OkIf(!pointing.empty());
}

// Expects at most one match: none gives S_FALSE with a null proxy, one gives S_OK, and two or more
// give E_FAIL, since nothing tells which to take.
HRESULT QORBmeEntity::FindPointingObject(std::string_view lateType, const IID& iid, QORIBmProxy_var& proxy) {
    proxy = nullptr;
    ZUVListValZUVBaseUnknown_var objects;
    RETURN_IF_FAILED(ListPointingObjects(lateType, iid, objects));
    if (objects.Size() != 1) return objects.empty() ? S_FALSE : E_FAIL;
    // This list counts from 1, so the single object is at index 1.
    proxy = objects[1];
    // The search may have been made for another interface, as in FindAttachedProxyFromIID, so the
    // object found need not be a QORIBmProxy.
    QOR_EXPECT(proxy);
    return S_OK;
}

HRESULT QORBmeEntity::GetAttachedProxy(QORIBmProxy_var& proxy) {
    return FindPointingObject({}, IID_QORIBmProxy, proxy);
}

HRESULT QORBmeEntity::GetAttachedProxyByDefinition(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) {
    return FindPointingObject(type, IID_QORIBmProxy, proxy);
}

HRESULT QORBmeEntity::FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) {
    return FindPointingObject({}, iid, proxy);
}

// Several matches are fine here, unlike in the methods above: they are all added to the list.
HRESULT QORBmeEntity::GetLcmProxy(ZUVListValZUVBaseUnknown_var& proxies) {
    return ListPointingObjects({}, IID_QORILcmProxy, proxies);
}

// S_FALSE means that a proxy of this type was already attached; clientId and catalog are then not
// looked at. Two or more attached proxies fail at the first line, and no other is made.
HRESULT QORBmeEntity::FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                        const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) {
    RETURN_IF_FAILED(GetAttachedProxyByDefinition(type, proxy));
    // The search gives S_FALSE when it finds nothing, which is no failure, so the proxy itself has
    // to be tested.
    if (proxy) return S_FALSE;

    const QORIBmWorkspacePrivateAccess_var workspace = GetCoreWorkspace();
    QOR_EXPECT(workspace);
    return InCreationScope(proxy, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(workspace->RetrieveProxyStartup(type, clientId, catalog, proxy));
        // Added before the binding, so that the creation scope already knows of the proxy if one
        // of the next steps fails.
        created.Add(proxy);
        const QORILcmProxy_var binding = proxy;
        QOR_EXPECT(binding);
        const HRESULT bound = binding->BindLogicEntity(this);
        QOR_REPORT(bound);
        return bound;
    });
}

// Texts are collected from the entity upwards and then turned round, unless entityFirst is set. A
// task B under a root A gives "A\B", or "B\A" with entityFirst. Null options stand for the default
// ones.
HRESULT QORBmeEntity::GetModelDisplayPath(ZUVUnicodeString& path, const QORBmModelDisplayPathOptions* options) {
    const QORBmModelDisplayPathOptions wanted = options ? *options : QORBmModelDisplayPathOptions{};
    path.clear();
    std::vector<ZUVUnicodeString> texts;
    QORIBmModelPathDisplayedItem_var item;
    QOR_TRY(QueryFrontOfSelfOrParents(*this, item));
    while (item && (wanted.includeRoot || !item->IsPathRoot())) {
        QOR_TRY(item->GetDisplayedName(texts.emplace_back()));
        // Added after the name, so once the texts are turned round each tag comes before its name.
        if (wanted.includeTypeTags) QOR_TRY(item->GetTypeTag(texts.emplace_back()));
        // Without this break, a root that is to be included would be asked for its parents.
        if (item->IsPathRoot()) break;
        const QORIBmeEntity_var entity = item;
        QOR_EXPECT(entity);
        QOR_TRY(QueryFrontOfParents(*entity, item));
    }

    if (!wanted.entityFirst) std::ranges::reverse(texts);
    for (const ZUVUnicodeString& text : texts) {
        // An empty text gets no separator: "A", "" and "B" give "A\B" and not "A\\B".
        if (!path.empty() && !text.empty()) path += '\\';
        path += text;
    }
    return S_OK;
}
