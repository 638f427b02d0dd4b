#pragma once

// Between the two faces of an entity: clients hold its front object, the engine works on its core object.

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeEntity.h"

/// The front object of a core entity; null for any other object, and for an entity that has none.
inline ZUVBaseUnknown* FrontOf(const ZUVBaseUnknown_var& core) {
    auto* const entity = ZUVCast<QORIBmeCoreEntity>(core.Get());
    return entity ? entity->GetLateTypedEntity() : nullptr;
}

/// Appends the front object of a member of a listing. A member without one, which only a damaged model holds (an
/// entity whose stored type no catalog declares), raises the soft assertion and answers E_UNEXPECTED; nothing is
/// appended then, so that no listing hands out a null entry.
HRESULT AppendFrontOf(const ZUVBaseUnknown_var& core, ZUVListValZUVBaseUnknown_var& list);

/// The core object of a front object; null for any other object, and once the entity is deleted.
inline ZUVBaseUnknown* CoreOf(const ZUVBaseUnknown_var& front) {
    auto* const entity = ZUVCast<QORIBmeEntity>(front.Get());
    return entity ? entity->GetCoreImpl() : nullptr;
}

/// The same, but null also while the entity is removed.
inline ZUVBaseUnknown* LiveCoreOf(const ZUVBaseUnknown_var& front) {
    return front && !front->IsNull() ? CoreOf(front) : nullptr;
}

/// The workspace of a core entity; null for any other object, and for an entity that has none.
inline ZUVBaseUnknown* WorkspaceOf(const ZUVBaseUnknown_var& core) {
    auto* const entity = ZUVCast<QORIBmeCoreEntity>(core.Get());
    return entity ? entity->ResolveWorkspace() : nullptr;
}

/// An entity's `QueryInterfaceOnParents`, which asks front objects, into a handle. S_FALSE when none answers.
template <class Interface>
HRESULT QueryFrontOfParents(auto& entity, ZUVHandle<Interface>& found) {
    void* answer = nullptr;
    const HRESULT result = entity.QueryInterfaceOnParents(ZUVInterfaceTraits<Interface>::iid, &answer);
    found = ZUVHandle<Interface>::Adopt(static_cast<Interface*>(answer));
    return result;
}

/// The same for `QueryInterfaceOnSelfOrParents`.
template <class Interface>
HRESULT QueryFrontOfSelfOrParents(auto& entity, ZUVHandle<Interface>& found) {
    void* answer = nullptr;
    const HRESULT result = entity.QueryInterfaceOnSelfOrParents(ZUVInterfaceTraits<Interface>::iid, &answer);
    found = ZUVHandle<Interface>::Adopt(static_cast<Interface*>(answer));
    return result;
}
