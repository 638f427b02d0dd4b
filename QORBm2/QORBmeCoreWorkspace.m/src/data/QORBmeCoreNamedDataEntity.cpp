/*
 * Gives data entities their name and keeps the expressions that use it in step with a renaming.
 * FindUses walks the enclosing scope with one of two finders: SetName uses the result to rewrite
 * expressions, ListReferencingEntities to list entities. The uses must be collected before the
 * name changes, because they are found by the old one.
 */
#include "shared/data/QORBmeCoreNamedDataEntity.h"

#include "core/entity/QORIBmeCoreScoping.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "data/QORBmeExpressionFinders.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "language/QORBmeNamingServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

template <class Finder, class Results>
HRESULT QORBmeCoreNamedDataEntity::FindUses(const ZUVUnicodeString& name, Results& results) {
    const QORIBmeCoreScoping_var scope = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeCoreScoping>(this);
    QOR_EXPECT(scope);
    Finder finder(name, this, results);
    QORBmeCoreOsmServices::VisitChildren(scope,
                                         [&](const ZUVBaseUnknown_var& feature) { return finder.Visit(feature); });
    return S_OK;
}

HRESULT QORBmeCoreNamedDataEntity::GetName(ZUVUnicodeString& name) {
    const QORIBmeCoreEntity_var entity = this;
    QOR_ASSERT_AS("hCoreEntity != NULL_var", entity != NULL_var);
    name = entity->GetID();
    return OkIf(!name.empty());
}

HRESULT QORBmeCoreNamedDataEntity::GetExpressionName(ZUVUnicodeString& name) {
    QOR_TRY(GetName(name));
    if (QORBmeNamingServices::IsQuotedNameNeeded(name)) name = QORBmeNamingServices::Quote(name);
    return S_OK;
}

HRESULT QORBmeCoreNamedDataEntity::SetName(const ZUVUnicodeString& name, bool reroute) {
    const QORIBmeCoreEntity_var entity = this;
    QOR_EXPECT(entity);
    const ZUVUnicodeString oldName = entity->GetID();

    std::vector<QORIBmeCoreExpression_var> uses;
    if (reroute && !oldName.empty()) RETURN_IF_FAILED(FindUses<QORBmeReroutingExpressionFinder>(oldName, uses));
    ZUVUnicodeString asWritten;
    // Checked before SetID, so a name that cannot be written in an expression is refused with
    // nothing changed. With no uses to rewrite, the name is not tested here.
    if (!uses.empty() && !QORBmeNamingServices::WriteExpressionName(name, asWritten)) return E_INVALIDARG;

    QOR_TRY(entity->SetID(name));
    QOR_TRY(MakeNameUnique());

    QORBmeRenameMap newNames;
    // Reads the ID back because MakeNameUnique may have altered it: if "b" became "b1", the
    // expressions must say "b1".
    newNames.Insert(oldName, entity->GetID());
    for (const QORIBmeCoreExpression_var& use : uses) QOR_TRY(use->RenameIdentifiers(newNames));
    return S_OK;
}

HRESULT QORBmeCoreNamedDataEntity::GetPublicEntity(QORIBmEntity_var& owner) {
    // The search starts at the parents, so the result is the owning entity and not this data.
    owner = FrontOf(QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreEntity>(this));
    QOR_EXPECT(owner);
    return S_OK;
}

HRESULT QORBmeCoreNamedDataEntity::ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) {
    ZUVUnicodeString name;
    QOR_TRY(GetName(name));
    return FindUses<QORBmeReferencingEntitiesFinder>(name, entities);
}
