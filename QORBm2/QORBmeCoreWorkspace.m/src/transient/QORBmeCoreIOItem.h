#pragma once

#include "transient/QORBmeCoreDelegatingIO.h"
#include "transient/QORBmeCoreTransientEntity.h"

ZUV_FORWARD(QORBmeCoreIOItem);

/// One item of an array IO. The class for each side adds `IsDefinitionSide`, `GetExternalIO` and where its data lies.
class QORBmeCoreIOItem : public QORBmeCoreTransientEntity, public QORBmeCoreDelegatingIO {
public:
    /// An item is out of range, and null, while its array is too short for it. It keeps its identity and its data.
    void SetInRange(bool inRange) { _inRange = inRange; }
    bool IsNull() const override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    // Each is the array's, followed by the item's indexes.
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT GetExpressionName(ZUVUnicodeString& name) override;
    HRESULT GetAlias(ZUVUnicodeString& alias) override;

    HRESULT SetName(const ZUVUnicodeString&, bool) override { return E_NOTIMPL; }
    HRESULT SetAlias(const ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetCustoType(ZUVUnicodeString& custoType) override;
    HRESULT GetBaseType(ZUVUnicodeString& baseType) override;
    ZUVBaseUnknown* GetEntityReference() override { return nullptr; }
    HRESULT GetInitExpression(QORIBmeCoreExpression_var&) override { return E_NOTIMPL; }
    /// The array's; S_OK without an array, after a soft assertion.
    HRESULT GetInferredExpressionType(unsigned& type) override;

    HRESULT GetShape(Shape& shape) override;
    HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) override;
    QORIBmeCoreDataSet_var GetDataSet() override;
    bool IsArrayItem() override { return true; }
    HRESULT GetParentArrayIO(QORIBmExternalIO_var& array) override;
    HRESULT GetItemPosition(int& position) override;
    const QORBmArrayItemIndexes* GetItemIndexes() override;
    void RemoveItemData() override { RemoveDataFeature(); }
    void SetConcreteData(const QORIBmeCoreEntity_var& data) override;

    // An item has no items.
    bool IsArray() override { return false; }
    HRESULT VisitGroupItems(ZUVListValZUVBaseUnknown_var&) override { return S_FALSE; }
    HRESULT GetItemByIndexes(const int*, int, QORIBmExternalIO_var&) override { return S_FALSE; }
    HRESULT GetItemByPosition(int, QORIBmExternalIO_var&) override { return S_FALSE; }
    HRESULT ResetArrayItems() override { return S_FALSE; }

protected:
    /// The position counts from 1. The array is the item's `Owner`, and a core IO.
    QORBmeCoreIOItem(int position, const ZUVBaseUnknown_var& array)
        : QORBmeCoreTransientEntity(array), _position(position) {}

    int Position() const { return _position; }
    /// The array; empty, after a soft assertion, once the item is deleted.
    QORIBmeCoreIO_var GetDelegate() const override;

private:
    /// Of the array's late type.
    QORBmeEntity_var MakeFront() override;
    HRESULT AppendIndexes(ZUVUnicodeString& text);

    const int _position;
    bool _inRange = true;
};
