#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Typed values that the system's own modules keep on an entity, apart from the clients' applicative values. A key
/// holds one type: writing another fails unless `replace` is set. Getters answer S_FALSE for an absent key.
ZUV_DECLARE_INTERFACE(QORIBmSystemAssocData);
class QORIBmSystemAssocData : public virtual ZUVBaseUnknown {
public:
    /// The type of the value under a key.
    enum class ValueType { Integer = 0, Real = 1, String = 2, None = 3 };

    /// Stores a text, an empty one too.
    virtual HRESULT SetString(const ZUVUnicodeString& key, const ZUVUnicodeString& value, bool replace = false) = 0;
    /// Reads a text.
    virtual HRESULT GetString(const ZUVUnicodeString& key, ZUVUnicodeString& value) = 0;
    /// Stores a real.
    virtual HRESULT SetDouble(const ZUVUnicodeString& key, double value, bool replace = false) = 0;
    /// Reads a real.
    virtual HRESULT GetDouble(const ZUVUnicodeString& key, double& value) = 0;
    /// Stores a real, widened to double.
    virtual HRESULT SetFloat(const ZUVUnicodeString& key, float value, bool replace = false) = 0;
    /// Reads a real, narrowed to float.
    virtual HRESULT GetFloat(const ZUVUnicodeString& key, float& value) = 0;
    /// Stores an integer.
    virtual HRESULT SetInteger(const ZUVUnicodeString& key, int value, bool replace = false) = 0;
    /// Reads an integer.
    virtual HRESULT GetInteger(const ZUVUnicodeString& key, int& value) = 0;
    /// The value as text, whatever its type; "---null---" for an absent key.
    virtual ZUVUnicodeString GetValueAsString(const ZUVUnicodeString& key) = 0;
    /// Removes the key with its value.
    virtual HRESULT RemoveValue(const ZUVUnicodeString& key) = 0;
    /// The keys in creation order; the list is left alone when nothing was ever stored.
    virtual HRESULT ListKeys(ZUVListValZUVUnicodeString& keys) = 0;
    /// None for an absent key.
    virtual ValueType GetValueType(const ZUVUnicodeString& key) = 0;
};
