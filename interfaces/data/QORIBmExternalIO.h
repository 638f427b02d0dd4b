#pragma once

#include "interfaces/data/QORIBmIO.h"

class QORBmArrayItemIndexes;
ZUV_FORWARD(QORIBmBehaviorInterface);

ZUV_DECLARE_INTERFACE(QORIBmExternalIO);

/// An IO of a behaviour (the definition side), its view in a behaviour instance, or one array item of either.
class QORIBmExternalIO : public ZUVExtends<QORIBmIO> {
public:
    using Shape = QORBmIOShape;

    /// Whether this is a scalar, an array or an item of an array.
    virtual HRESULT GetShape(Shape& shape) = 0;
    /// Applies the connection rules. A refusal is an answer: S_OK, `canBeMapped` false and the reason in `message`.
    virtual HRESULT CanBeMappedTo(const QORIBmExternalIO_var& target, bool& canBeMapped, ZUVUnicodeString* message) = 0;
    /// Creates a mapping from this IO to the target. E_INVALIDARG when the connection rules refuse it.
    virtual HRESULT CreateMappingTo(const QORIBmExternalIO_var& target) = 0;
    /// Removes the IO's mappings; with `otherEnds`, only those whose other end is in that list.
    virtual HRESULT RemoveAllMappings(const ZUVListValZUVBaseUnknown_var* otherEnds) = 0;
    /// Appends the other end of each of the IO's mappings; an unresolved end is an empty handle.
    virtual HRESULT ListMappedIOs(ZUVListValZUVBaseUnknown_var& ios) = 0;
    /// The behaviour or the behaviour instance that has this IO.
    virtual HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) = 0;
    /// The definition-side IO that this one stands for; on the definition side, itself.
    virtual HRESULT GetExternalIO(QORIBmExternalIO_var& definition) = 0;
    /// True for an IO of the behaviour itself, false for one of an instance.
    virtual bool IsDefinitionSide() = 0;
    /// Appends the mappings that have this IO as an end.
    virtual HRESULT ListAllMappings(ZUVListValZUVBaseUnknown_var& mappings) = 0;
    /// How several sources of one sink combine: "or", "and", or empty for no strategy. Else E_INVALIDARG.
    virtual HRESULT SetInterlockStrategy(const ZUVUnicodeString& strategy) = 0;
    /// The strategy last set.
    virtual HRESULT GetInterlockStrategy(ZUVUnicodeString& strategy) = 0;
    /// Whether this is one item of an array IO.
    virtual bool IsArrayItem() = 0;
    /// The array that holds this item. S_FALSE when this is no item.
    virtual HRESULT GetParentArrayIO(QORIBmExternalIO_var& array) = 0;
    /// Appends the items of an array, in position order.
    virtual HRESULT VisitGroupItems(ZUVListValZUVBaseUnknown_var& items) = 0;
    /// The item at `count` indexes, one for each dimension. E_FAIL when no array; E_INVALIDARG out of bounds.
    virtual HRESULT GetItemByIndexes(const int* indexes, int count, QORIBmExternalIO_var& item) = 0;
    /// The item at a 1-based position, the last index varying fastest. Fails like GetItemByIndexes.
    virtual HRESULT GetItemByPosition(int position, QORIBmExternalIO_var& item) = 0;
    /// The 1-based position of this item. E_UNEXPECTED when this is no item.
    virtual HRESULT GetItemPosition(int& position) = 0;
    /// The indexes of this item (borrowed); null when this is no item.
    virtual const QORBmArrayItemIndexes* GetItemIndexes() = 0;
};
