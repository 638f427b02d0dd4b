#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(QORIBmeCoreValueSet);

/// Free integer, real and text values that an entity carries under keys of the caller's choice.
///
/// A key that holds a value of another type fails the getters, and the setters too unless `replace` is set.
/// For an absent key the getters answer S_FALSE with an empty text or zero. An empty key is refused.
class QORIBmeCoreValueSet : public virtual ZUVBaseUnknown {
public:
    enum class ValueType { Integer = 0, Real = 1, String = 2, None = 3 };

    /// Stores a text; with `clearOnEmpty`, an empty one removes the value.
    virtual HRESULT SetValue(const ZUVUnicodeString& key, const ZUVUnicodeString& text, bool clearOnEmpty,
                             bool replace) = 0;
    virtual HRESULT GetStringValue(const ZUVUnicodeString& key, ZUVUnicodeString& text) = 0;
    virtual HRESULT SetRealValue(const ZUVUnicodeString& key, double value, bool replace) = 0;
    virtual HRESULT GetRealValue(const ZUVUnicodeString& key, double& value) = 0;
    virtual HRESULT SetIntegerValue(const ZUVUnicodeString& key, int value, bool replace) = 0;
    virtual HRESULT GetIntegerValue(const ZUVUnicodeString& key, int& value) = 0;
    /// A value of any type as text; "---null---" when there is none.
    virtual ZUVUnicodeString GetValueAsText(const ZUVUnicodeString& key) = 0;
    /// Replaces the list's content by the keys (that contain `filter`), oldest first. S_FALSE when there is none.
    virtual HRESULT ListDataKeys(ZUVListValZUVUnicodeString& keys, const ZUVUnicodeString* filter) = 0;
    /// S_OK also when there was no such value.
    virtual HRESULT RemoveValue(const ZUVUnicodeString& key) = 0;
    /// Removes the values that ListDataKeys lists. S_FALSE when there is none.
    virtual HRESULT RemoveAllValues(const ZUVUnicodeString* filter) = 0;
    virtual ValueType GetValueType(const ZUVUnicodeString& key) = 0;
};
