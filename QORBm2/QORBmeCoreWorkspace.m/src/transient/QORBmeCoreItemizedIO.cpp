#include "transient/QORBmeCoreItemizedIO.h"

#include <algorithm>

#include "core/data/QORIBmeCoreDataSet.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "language/QORBmeDataDefinition.h"

namespace {

void AppendFrontOfItem(QORBmeCoreIOItem& item, ZUVListValZUVBaseUnknown_var& items) {
    if (ZUVBaseUnknown* const front = item.GetLateTypedEntity()) items.Append(front);
}

}  // namespace

HRESULT QORBmeCoreItemizedIO::GetShape(Shape& shape) {
    shape = IsArray() ? Shape::Array : Shape::Scalar;
    return S_OK;
}

int QORBmeCoreItemizedIO::CountItems() {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    return definition ? std::max(definition->GetArrayItemNumber(), 0) : 0;
}

QORBmeCoreIOItem& QORBmeCoreItemizedIO::ItemAt(int position) {
    auto found = _items.find(position);
    if (found == _items.end()) found = _items.emplace(position, MakeItem(position)).first;
    return *found->second;
}

HRESULT QORBmeCoreItemizedIO::GetItemByPosition(int position, QORIBmExternalIO_var& item) {
    if (!IsArray()) return E_FAIL;
    if (position < 1 || position > CountItems()) return E_INVALIDARG;
    item = IsNull() ? nullptr : ItemAt(position).GetLateTypedEntity();
    return OkIf(item != nullptr);
}

HRESULT QORBmeCoreItemizedIO::GetItemByIndexes(const int* indexes, int count, QORIBmExternalIO_var& item) {
    const QORBmeDataDefinition* const definition = GetDataDefinitionEntry();
    if (!definition) return E_FAIL;
    if (!indexes || count < 0) return E_INVALIDARG;
    return GetItemByPosition(definition->ComputePositionFromIndexes(std::span(indexes, count)), item);
}

HRESULT QORBmeCoreItemizedIO::VisitGroupItems(ZUVListValZUVBaseUnknown_var& items) {
    const int count = IsNull() ? 0 : CountItems();
    for (int index = 0; index < count; ++index) AppendFrontOfItem(ItemAt(index + 1), items);
    return S_OK;
}

HRESULT QORBmeCoreItemizedIO::ListItemsInUse(ZUVListValZUVBaseUnknown_var& items) {
    if (IsNull() || CountItems() == 0) return S_OK;
    // A mapping asks for the items at its ends only when it is resolved.
    const QORIBmeCoreDataSet_var dataSet = GetDataSet();
    QOR_EXPECT(dataSet);
    QOR_TRY(dataSet->ComputeMappings());

    for (const auto& [position, item] : _items) {
        if (!item->IsNull()) AppendFrontOfItem(*item, items);
    }
    return S_OK;
}

void QORBmeCoreItemizedIO::ResizeItems() {
    if (_items.empty()) return;
    const int count = CountItems();
    for (const auto& [position, item] : _items) item->SetInRange(position <= count);
}

void QORBmeCoreItemizedIO::RemoveDataOfItems() {
    for (const auto& [position, item] : _items) item->RemoveItemData();
}

void QORBmeCoreItemizedIO::ForwardComponentState(ComponentState from, ComponentState to) {
    for (const auto& [position, item] : _items) item->ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) _items.clear();
}
