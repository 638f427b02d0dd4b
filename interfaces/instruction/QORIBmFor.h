#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"

ZUV_FORWARD(QORIBmDataEntity);

/// Repeats its body, reached through QORIBmSequence, for each value of an integer index.
ZUV_DECLARE_INTERFACE(QORIBmFor);
class QORIBmFor : public virtual ZUVBaseUnknown {
public:
    /// Type0 until it is set.
    virtual HRESULT GetForType(QORBmForType& type) = 0;
    /// E_INVALIDARG for a value outside the enumeration.
    virtual HRESULT SetForType(QORBmForType type) = 0;
    /// The index, which is visible inside the loop only.
    virtual HRESULT GetIndex(QORIBmDataEntity_var& index) = 0;
    /// S_FALSE when it is empty.
    virtual HRESULT GetIndexName(ZUVUnicodeString& name) = 0;
    /// Renames the index, in the body's expressions too.
    virtual HRESULT SetIndexName(const ZUVUnicodeString& name) = 0;
    /// The start value; S_FALSE when it is empty.
    virtual HRESULT GetFrom(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetFrom(const ZUVUnicodeString& text) = 0;
    /// The end value; S_FALSE when it is empty.
    virtual HRESULT GetTo(ZUVUnicodeString& text) = 0;
    /// Stores any text; the error check judges it.
    virtual HRESULT SetTo(const ZUVUnicodeString& text) = 0;
};
