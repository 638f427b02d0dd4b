/*
 * Tells which procedures a procedure can call or spawn, by reading the ordered lists that hold it
 * and the procedures around it. Collecting and testing are written apart: `AppendSiblings` and
 * `IsSibling` share one rule of positions, `ListCallable` and `IsCallable` share one climb, and
 * each pair must change together. Two activation switches widen the answers, one for calls and one
 * for spawning. Candidates are gathered in local lists first and then appended to the list of the
 * caller.
 */
#include "procedure/QORBmeProcedureVisibility.h"

#include <algorithm>
#include <vector>

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/support/QORBmActivation.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"

namespace QORBmeProcedureVisibility {
namespace {

using Features = std::vector<ZUVISpecObject_var>;
using Role = QORBmeProcedureType;

/// False for anything but a procedure.
bool HasRole(const QORIBmeCoreProcedure_var& procedure, Role roles) {
    // The test for null comes first, so the loops below can pass on what `ParentOf` gives without
    // a check of their own.
    Role type{};
    return procedure && SUCCEEDED(procedure->GetProcedureType(type)) && Includes(type, roles);
}

// A parent that is no procedure comes back as an empty handle, which ends the climbs at a
// behaviour or a library.
QORIBmeCoreProcedure_var ParentOf(const ZUVBaseUnknown_var& procedure) {
    return QORBmeCoreOsmServices::GetParent(procedure);
}

Features SubProceduresOf(const ZUVBaseUnknown_var& procedure) {
    return QORBmeAttributes(procedure).Features(Key::ProcedureSubProcedures);
}

/// Appends the other members of the list that holds the procedure, or only those before it.
HRESULT AppendSiblings(const ZUVISpecObject_var& procedure, bool laterOnesToo, Features& siblings) {
    const ZUVISpecAttrKey* list = nullptr;
    int ownPosition = 0;
    QOR_TRY(ZUVSpecObjServices::GetOwningAttribute(procedure, list, ownPosition));
    const ZUVISpecObject_var owner = procedure->GetFather();
    // Positions count from 1. For a procedure at position 3 of 5, `last` is 5 with the later ones
    // and 2 without, so the loop gives 1, 2, 4, 5 or just 1, 2.
    const int last = laterOnesToo ? owner->GetListSize(list) : ownPosition - 1;
    for (int position = 1; position <= last; ++position) {
        if (position != ownPosition) siblings.push_back(owner->GetSpecObject(list, position));
    }
    return S_OK;
}

/// Whether `AppendSiblings` would give the candidate.
bool IsSibling(const ZUVISpecObject_var& procedure, bool laterOnesToo, const ZUVISpecObject_var& candidate) {
    const ZUVISpecAttrKey* list = nullptr;
    int ownPosition = 0;
    if (FAILED(ZUVSpecObjServices::GetOwningAttribute(procedure, list, ownPosition))) return false;
    const int position = procedure->GetFather()->Locate(list, candidate);
    // `Locate` gives 0 for a candidate outside the list. Without the first test, 0 would pass for
    // a position before the procedure's own.
    return position != 0 && (laterOnesToo ? position != ownPosition : position < ownPosition);
}

/// The procedure of the top level that holds this one, or is this one; empty when there is none.
QORIBmeCoreProcedure_var TopLevelProcedureOf(QORIBmeCoreProcedure_var procedure) {
    if (QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehavior>(procedure)) {
        while (procedure && !HasRole(procedure, Role::AnyMain)) procedure = ParentOf(procedure);
        return procedure;
    }
    // Outside a behaviour the last sub-procedure met is the answer. When a scenario procedure S
    // holds A and A holds B, the climb from B keeps B, then A, and stops at S, so A is returned.
    QORIBmeCoreProcedure_var outermost;
    for (; HasRole(procedure, Role::SubProcedure); procedure = ParentOf(procedure)) outermost = procedure;
    return outermost;
}

/// The front objects of the top-level procedures, but for the one that holds the procedure.
HRESULT ListOtherTopLevelProcedures(const ZUVBaseUnknown_var& procedure, ZUVListValZUVBaseUnknown_var& others) {
    Features features;
    if (HasRole(procedure, Role::ScenarioProcedure)) {
        // Seen from the scenario procedure itself, the top level is its own list of
        // sub-procedures, and none of them holds it.
        features = SubProceduresOf(procedure);
    } else {
        const QORIBmeCoreProcedure_var topLevel = TopLevelProcedureOf(procedure);
        QOR_EXPECT(topLevel);
        RETURN_IF_FAILED(AppendSiblings(topLevel, /*laterOnesToo=*/true, features));
        // Every sibling must be a procedure. This is checked before the first front object is
        // appended, so `others` is still untouched when it fails.
        for (const QORIBmeCoreProcedure_var sibling : features) QOR_EXPECT(sibling);
    }
    for (const ZUVISpecObject_var& feature : features) RETURN_IF_FAILED(AppendFrontOf(feature, others));
    return S_OK;
}

}  // namespace

HRESULT ListCallable(const ZUVBaseUnknown_var& procedure, const IID& iid, bool climb, bool own,
                     ZUVListValZUVBaseUnknown_var& callable) {
    const bool laterOnesToo = QORBmeActivation6::IsFullVisibilityOnRunnableProcedures();
    Features features = own ? SubProceduresOf(procedure) : Features();
    for (QORIBmeCoreProcedure_var level = procedure; level && !HasRole(level, Role::ScenarioProcedure);
         level = climb ? ParentOf(level) : nullptr) {
        // With earlier siblings only, for a procedure at position 2 below A, itself at position 3,
        // this adds sibling 1, then the siblings 1 and 2 of A. A itself is left out, as its own
        // position is skipped.
        RETURN_IF_FAILED(AppendSiblings(level, laterOnesToo, features));
    }
    for (const ZUVISpecObject_var& feature : features) {
        QORBmeCoreOsmServices::AppendLateTypedEntityIfImplements(feature, iid, callable);
    }
    return S_OK;
}

bool IsCallable(const ZUVBaseUnknown_var& procedure, const ZUVBaseUnknown_var& candidate) {
    if (!candidate || candidate->IsNull()) return false;
    const QORBmeAttributes attributes(procedure);
    // An own sub-procedure counts whatever its position, since the order matters only among
    // siblings.
    if (attributes->Locate(attributes.KeyOf(Key::ProcedureSubProcedures), candidate) != 0) return true;

    const bool laterOnesToo = QORBmeActivation6::IsFullVisibilityOnRunnableProcedures();
    for (QORIBmeCoreProcedure_var level = procedure; level && !HasRole(level, Role::ScenarioProcedure);
         level = ParentOf(level)) {
        if (IsSibling(level, laterOnesToo, candidate)) return true;
    }
    return false;
}

HRESULT ListSpawnable(const ZUVBaseUnknown_var& procedure, bool sort, ZUVListValZUVBaseUnknown_var& spawnable) {
    const bool fullVisibility = QORBmeActivation6::IsFullVisibilityOnSpawnableProcedures();
    ZUVListValZUVBaseUnknown_var candidates;
    RETURN_IF_FAILED(fullVisibility
                         ? ListOtherTopLevelProcedures(procedure, candidates)
                         : ListCallable(procedure, IID_QORIBmProcedure, /*climb=*/true, /*own=*/true, candidates));
    candidates.RemoveIf([](const QORIBmProcedure_var& candidate) { return !candidate || !candidate->IsSpawnable(); });
    // Without full visibility the result is sorted even when the caller did not ask for it.
    AppendEntities(candidates, sort || !fullVisibility, spawnable);
    return S_OK;
}

bool CanBeSpawnable(const ZUVBaseUnknown_var& procedure) {
    if (HasRole(procedure, Role::ScenarioProcedure)) return false;
    // When a scenario procedure holds A and A holds B, A passes and B does not.
    return !HasRole(procedure, Role::SubProcedure) || HasRole(ParentOf(procedure), Role::ScenarioProcedure);
}

void AppendEntities(const ZUVListValZUVBaseUnknown_var& entities, bool sort, ZUVListValZUVBaseUnknown_var& list) {
    // Only the new entities are sorted. What `list` holds already stays in front, in its order.
    if (!sort) return list.AppendAll(entities);

    using AliasedEntity = std::pair<ZUVUnicodeString, ZUVBaseUnknown_var>;
    std::vector<AliasedEntity> sorted;
    sorted.reserve(entities.size());
    for (const ZUVBaseUnknown_var& entity : entities) {
        const ZUVIAlias_var alias = entity;
        sorted.emplace_back(alias ? alias->GetAlias() : ZUVUnicodeString(), entity);
    }
    // Only the aliases are compared, and an entity without one has the empty name, which comes
    // first.
    std::ranges::stable_sort(sorted, {}, &AliasedEntity::first);
    for (AliasedEntity& entry : sorted) list.Append(std::move(entry.second));
}

}  // namespace QORBmeProcedureVisibility
