#pragma once

#include <unordered_map>

#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// The texts of one sort that a driver has declared to a transaction, by key.
class QORBmDeclarations {
public:
    void Declare(const ZUVUnicodeString& key, const ZUVUnicodeString& value, bool reset) {
        if (reset) Clear();
        _values[key] = value;
    }

    /// E_ACCESSDENIED for a key that is not declared.
    HRESULT Query(const ZUVUnicodeString& key, ZUVUnicodeString& value) const {
        const auto found = _values.find(key);
        if (found == _values.end()) return E_ACCESSDENIED;
        value = found->second;
        return S_OK;
    }

    void Clear() { _values.clear(); }

private:
    std::unordered_map<ZUVUnicodeString, ZUVUnicodeString> _values;
};
