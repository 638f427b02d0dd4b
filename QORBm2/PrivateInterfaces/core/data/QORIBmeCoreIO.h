#pragma once

#include "core/data/QORIBmeCoreDataEntity.h"

class QORBmArrayItemIndexes;
ZUV_FORWARD(QORIBmBehaviorInterface);
ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmeCoreDataSet);
ZUV_FORWARD(QORIBmeCoreEntity);

ZUV_DECLARE_INTERFACE(QORIBmeCoreIO);

/// The core side of QORIBmIO and QORIBmExternalIO, which document the operations that they share with it.
///
/// Answered by stored IOs, by their views in behaviour instances, and by the array items of both.
class QORIBmeCoreIO : public ZUVExtends<QORIBmeCoreDataEntity> {
public:
    using Direction = QORBmIODirection;
    using Shape = QORBmIOShape;

    /// What an IO belongs to. The values are stored.
    enum class IOType {
        Procedure = 0,  ///< A parameter of a procedure or an activity.
        Behavior = 1,   ///< An external IO.
    };

    /// S_FALSE, `type` untouched, when the stored value is no IO type.
    virtual HRESULT GetIOType(IOType& type) = 0;
    /// E_FAIL for a value outside the enumeration.
    virtual HRESULT SetIOType(IOType type) = 0;
    virtual HRESULT GetDirection(Direction& direction) = 0;
    virtual HRESULT SetDirection(Direction direction) = 0;
    virtual HRESULT GetShape(Shape& shape) = 0;
    virtual HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) = 0;
    virtual HRESULT GetExternalIO(QORIBmExternalIO_var& definition) = 0;
    virtual bool IsDefinitionSide() = 0;
    virtual bool IsArrayItem() = 0;
    virtual HRESULT GetParentArrayIO(QORIBmExternalIO_var& array) = 0;
    virtual HRESULT VisitGroupItems(ZUVListValZUVBaseUnknown_var& items) = 0;
    virtual HRESULT GetItemByIndexes(const int* indexes, int count, QORIBmExternalIO_var& item) = 0;
    virtual HRESULT GetItemByPosition(int position, QORIBmExternalIO_var& item) = 0;
    virtual HRESULT GetItemPosition(int& position) = 0;
    virtual const QORBmArrayItemIndexes* GetItemIndexes() = 0;
    virtual HRESULT GetDefaultValue(ZUVUnicodeString& text) = 0;
    virtual HRESULT SetDefaultValue(const ZUVUnicodeString& text) = 0;
    virtual HRESULT UnsetDefaultValue() = 0;
    /// The data set that holds the IO or, on the instance side, its behaviour instance.
    virtual QORIBmeCoreDataSet_var GetDataSet() = 0;
    /// Gives every loaded instance of the owning behaviour a view of this IO.
    virtual HRESULT AddToBehaviorInstances() = 0;
    /// BuildItemReferences, then AddToBehaviorInstances.
    virtual HRESULT RefreshItems() = 0;
    /// Binds the stored item data to the items after a load. S_FALSE when the IO is no array.
    virtual HRESULT BuildItemReferences() = 0;
    /// Makes the items, here and in the behaviour's instances, follow a changed array definition.
    virtual HRESULT ResetArrayItems() = 0;
    /// Removes the data features of this object and of its items.
    virtual void RemoveItemData() = 0;
    /// Binds a stored data feature to this item; no effect on anything but an item.
    virtual void SetConcreteData(const QORIBmeCoreEntity_var& data) = 0;
};
