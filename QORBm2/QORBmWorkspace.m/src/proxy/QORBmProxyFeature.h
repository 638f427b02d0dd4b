#pragma once

// The feature behind a proxy, as its extensions use it. A proxy that is no feature is a broken invariant.

#include <utility>

#include "host/feature/model/ZUVISpecObject.h"
#include "notification/QORBmProxyNotification.h"

/// One attribute of a proxy. It holds no reference: the caller keeps the proxy alive.
class QORBmProxyAttribute {
public:
    using Key = ZUVISpecAttrAccess::Key;
    using Accessor = Key (*)(const ZUVISpecAttrAccess*);

    QORBmProxyAttribute(const ZUVBaseUnknown& proxy, Accessor accessor);

    /// Null when the proxy's catalog lacks the attribute.
    Key GetKey() const { return _key; }
    /// Whether the attribute exists and has no value.
    bool IsUnset() const { return _key && !_access->IsSet(_key); }

    /// Calls an operation of the attribute access with the key; E_FAIL when there is no key.
    template <class Operation, class... Arguments>
    HRESULT Call(Operation operation, Arguments&&... arguments) const {
        return _key ? (_access->*operation)(_key, std::forward<Arguments>(arguments)...) : E_FAIL;
    }

    /// Reads with a getter of the attribute access. S_FALSE when the attribute is unset and E_FAIL when there is no
    /// key; the value is then untouched.
    HRESULT Read(auto getter, auto& value) const {
        if (!_key) return E_FAIL;
        if (IsUnset()) return S_FALSE;
        value = (_access->*getter)(_key);
        return S_OK;
    }

    /// The length of a list; 0 when there is no key.
    int Count() const { return _key ? _access->GetListSize(_key) : 0; }
    /// Links an object at a position from 1; position 0 appends.
    HRESULT Link(const ZUVBaseUnknown_var& object, int position) const;

private:
    ZUVISpecAttrAccess* _access;
    Key _key;
};

/// The feature of a proxy.
ZUVISpecObject_var FeatureOfProxy(const ZUVBaseUnknown& proxy);

/// Asks the trees that show a proxy to draw it again.
void RedrawProxy(const ZUVBaseUnknown& proxy);

/// Notifies of a write and answers its result. Listeners refresh after a failed write too.
HRESULT AnnounceProxyWrite(const ZUVBaseUnknown& proxy, QORBmProxyNotification::Kind kind, HRESULT result);
