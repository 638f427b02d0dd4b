#pragma once

#include <map>

#include "core/data/QORIBmeCoreArrayItems.h"
#include "core/data/QORIBmeCoreIO.h"
#include "transient/QORBmeCoreIOItem.h"

/// A whole IO, stored or in a behaviour instance, with the items that it has when it is an array. The user chooses how
/// many there are, so each is made only when it is first asked for; it then stays until the IO is deleted.
///
/// A class registers `QORIBmeCoreArrayItems`, and calls the three operations that keep the items in step with it.
class QORBmeCoreItemizedIO : public virtual QORIBmeCoreIO, public virtual QORIBmeCoreArrayItems {
public:
    HRESULT GetShape(Shape& shape) override;
    HRESULT VisitGroupItems(ZUVListValZUVBaseUnknown_var& items) override;
    HRESULT GetItemByIndexes(const int* indexes, int count, QORIBmExternalIO_var& item) override;
    HRESULT GetItemByPosition(int position, QORIBmExternalIO_var& item) override;
    HRESULT ListItemsInUse(ZUVListValZUVBaseUnknown_var& items) override;

    // What only an item has.
    bool IsArrayItem() override { return false; }
    HRESULT GetParentArrayIO(QORIBmExternalIO_var&) override { return S_FALSE; }
    HRESULT GetItemPosition(int&) override { return E_UNEXPECTED; }
    const QORBmArrayItemIndexes* GetItemIndexes() override { return nullptr; }
    void SetConcreteData(const QORIBmeCoreEntity_var&) override {}

protected:
    virtual QORBmeCoreIOItem_var MakeItem(int position) = 0;

    /// 0 for a scalar, and for an array whose size is open or faulty.
    int CountItems();
    /// The item at a position from 1 to `CountItems()`. Not for a deleted IO.
    QORBmeCoreIOItem& ItemAt(int position);

    /// For `ResetArrayItems`: puts each item in or out of range.
    void ResizeItems();
    /// For `RemoveItemData`; the items out of range are included.
    void RemoveDataOfItems();
    /// For `ChangeComponentState`. The items, which hold their array, are released when it is deleted.
    void ForwardComponentState(ComponentState from, ComponentState to);

private:
    std::map<int, QORBmeCoreIOItem_var> _items;  ///< By position.
};
