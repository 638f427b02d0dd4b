/*
 * Implements one item of an array IO as a thin layer over the array. The array is the item's Owner
 * and also its delegate, so most answers come from it; the item adds its position and the indexes
 * derived from that position. Deleting the item detaches it, after which the array can no longer
 * be asked.
 */
#include "transient/QORBmeCoreIOItem.h"

#include "catalog/QORBmeCatalog.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "language/QORBmeDataDefinition.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

// The order matters: Owner is tested before it is asked. A null array makes its items null.
bool QORBmeCoreIOItem::IsNull() const { return !_inRange || !Owner() || Owner()->IsNull(); }

HRESULT QORBmeCoreIOItem::ChangeComponentState(ComponentState from, ComponentState to) {
    // Holds a reference of its own, so that the item outlives the base call and Detach even if
    // they release the last other one.
    const ZUVBaseUnknown_var keptAlive = this;
    const HRESULT result = QORBmeCoreTransientEntity::ChangeComponentState(from, to);
    // Detaches after the base has handled the change, and whatever result it gave.
    if (to == ComponentState::Deleted) Detach();
    return result;
}

QORIBmeCoreIO_var QORBmeCoreIOItem::GetDelegate() const {
    if (!Owner()) ZUV_SOFT_ASSERTION();
    return Owner();
}

HRESULT QORBmeCoreIOItem::GetInferredExpressionType(unsigned& type) {
    const QORIBmeCoreIO_var array = GetDelegate();
    // Without an array, type stays as the caller set it, so S_OK alone does not prove that it was
    // filled.
    return array ? array->GetInferredExpressionType(type) : S_OK;
}

QORBmeEntity_var QORBmeCoreIOItem::MakeFront() {
    const ZUVBaseUnknown* const array = FrontOf(Owner());
    if (!array) {
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
    const QORBmeCatalogEntry* const entry = QORBmeCatalog::GetBmeCatalog().GetCatalogEntry(array->IsA());
    QOR_ASSERT_AS("ArrayEntry", entry);
    QOR_ASSERT_AS("ArraySuperEntry", entry->GetSuperEntry());
    // The front takes the array's late type, so the catalog must hold an entry for that type, with
    // a super entry, as asserted above.
    return QORBmeEntity::Make(array->IsA(), this);
}

HRESULT QORBmeCoreIOItem::GetName(ZUVUnicodeString& name) {
    QOR_EXPECT(Owner());
    // The qualified call reaches the forwarding version, which asks the array; an unqualified one
    // would come back to this override without end.
    QOR_TRY(QORBmeCoreDelegatingIO::GetName(name));
    return AppendIndexes(name);
}

HRESULT QORBmeCoreIOItem::GetExpressionName(ZUVUnicodeString& name) {
    QOR_EXPECT(Owner());
    QOR_TRY(QORBmeCoreDelegatingIO::GetExpressionName(name));
    return AppendIndexes(name);
}

HRESULT QORBmeCoreIOItem::GetAlias(ZUVUnicodeString& alias) {
    QOR_EXPECT(Owner());
    QOR_TRY(Owner()->GetAlias(alias));
    return AppendIndexes(alias);
}

HRESULT QORBmeCoreIOItem::AppendIndexes(ZUVUnicodeString& text) {
    const QORBmArrayItemIndexes* const indexes = GetItemIndexes();
    // text already holds the array's name by now, so a failure here leaves the caller with the
    // name but no indexes.
    QOR_EXPECT(indexes);
    text += indexes->GetIndexesAsString();
    return S_OK;
}

HRESULT QORBmeCoreIOItem::GetCustoType(ZUVUnicodeString& custoType) {
    return AskOwner(&QORIBmeCoreEntity::GetCustoType, E_UNEXPECTED, custoType);
}

HRESULT QORBmeCoreIOItem::GetBaseType(ZUVUnicodeString& baseType) {
    return AskOwner(&QORIBmeCoreEntity::GetBaseType, E_UNEXPECTED, baseType);
}

HRESULT QORBmeCoreIOItem::GetShape(Shape& shape) {
    shape = Shape::ArrayItem;
    return S_OK;
}

HRESULT QORBmeCoreIOItem::GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) {
    return Ask(&IO::GetOwnerBehaviorInterface, owner);
}

QORIBmeCoreDataSet_var QORBmeCoreIOItem::GetDataSet() { return Ask(&IO::GetDataSet); }

HRESULT QORBmeCoreIOItem::GetParentArrayIO(QORIBmExternalIO_var& array) {
    array = FrontOf(Owner());
    QOR_EXPECT(Owner());
    return array ? S_OK : E_FAIL;
}

HRESULT QORBmeCoreIOItem::GetItemPosition(int& position) {
    position = _position;
    return S_OK;
}

const QORBmArrayItemIndexes* QORBmeCoreIOItem::GetItemIndexes() {
    // Testing Owner first avoids the soft assertion that GetDelegate raises without an array. The
    // definition is the array's, and it maps this item's position to indexes.
    const QORBmeDataDefinition* const definition = Owner() ? GetDataDefinitionEntry() : nullptr;
    return definition ? definition->GetIndexesInfoFromPosition(_position) : nullptr;
}

void QORBmeCoreIOItem::SetConcreteData(const QORIBmeCoreEntity_var& data) {
    // An empty handle leaves the present binding as it is.
    if (!data) return ZUV_SOFT_ASSERTION();
    BindData(data);
}
