/*
 * Resolves data entities by name through nested scopes. Each scope keeps a map of its own entities
 * and a link to the enclosing scope, and Refresh must run on a scope before its kept data is read.
 * Searching and listing both start at this scope and go outwards.
 */
#include "shared/QORBmeScope.h"

#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORBmDataEntityFilter.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "shared/QORBmeCoreOsmServices.h"

void QORBmeVisibleMap::Insert(const ZUVUnicodeString& name, const ZUVBaseUnknown_var& entity) {
    if (!entity) return ZUV_SOFT_ASSERTION();
    _entities.Insert(name, entity);
}

void QORBmeVisibleMap::InsertAll(const QORBmeVisibleMap& other) {
    for (const auto& [name, entity] : other._entities) _entities.Insert(name, entity);
}

ZUVBaseUnknown* QORBmeVisibleMap::Find(const ZUVUnicodeString& name) const {
    const ZUVBaseUnknown_var* const entity = _entities.Find(name);
    return entity ? entity->Get() : nullptr;
}

void QORBmeVisibleMap::ListEntities(ZUVListValZUVBaseUnknown_var& entities, const QORBmDataEntityFilter* filter) const {
    for (const auto& [name, entity] : _entities) {
        // A filter by interface ignores kinds. With no filter, or with AllKinds, no entity is left
        // out.
        if (filter && filter->mode == QORBmDataEntityFilter::Mode::ByInterface) {
            if (!entity->Answers(filter->iid)) continue;
        } else if (filter && filter->kinds != QORBmDataEntityFilter::AllKinds) {
            const QORIBmDataEntityFilter_var matcher = entity;
            // An entity that cannot be matched ends the whole listing; those appended before it
            // stay in the list.
            if (!matcher) return ZUV_SOFT_ASSERTION();
            if (!matcher->MatchesFilter(*filter)) continue;
        }
        entities.Append(entity);
    }
}

HRESULT QORBmeScope::FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) {
    entity = nullptr;
    // Stops at the first match, so a name in an inner scope hides the same name further out.
    for (QORBmeScope* scope = this; scope && !entity; scope = scope->EnclosingScope()) {
        QOR_TRY(scope->Refresh());
        entity = scope->_kept->own.Find(name);
    }
    return OkIf(entity != nullptr);
}

HRESULT QORBmeScope::ListDataEntities(QORBmeVisibleMap& visible) {
    for (QORBmeScope* scope = this; scope; scope = scope->EnclosingScope()) {
        QOR_TRY(scope->Refresh());
        visible.InsertAll(scope->_kept->own);
    }
    return S_OK;
}

HRESULT QORBmeScope::ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                              const QORBmDataEntityFilter* filter) {
    QORBmeVisibleMap visible;
    RETURN_IF_FAILED(ListDataEntities(visible));
    visible.ListEntities(entities, filter);
    return S_OK;
}

HRESULT QORBmeScope::Refresh() {
    // The workspace's counter version is the stamp of the kept data, so that the enclosing scope
    // and the own entities need not be looked up again for every request.
    return _kept.Refresh(QORIBmeCoreEntity_var(this)->GetWorkspaceCounterVersion(), [this](Kept& kept) {
        kept.enclosingHandle = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreScoping>(this);
        // enclosingHandle is kept beside this raw pointer and holds the object it points to.
        kept.enclosing = dynamic_cast<QORBmeScope*>(kept.enclosingHandle.Get());
        // Unstamped, so that the next request looks again; the caller reports it.
        if (!kept.enclosingHandle && NeedsEnclosingScope()) return E_UNEXPECTED;
        return ListOwnDataEntities(kept.own);
    });
}
