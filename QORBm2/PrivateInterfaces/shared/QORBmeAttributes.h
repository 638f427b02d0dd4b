#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/feature/catalog/ZUVISpecAttrKey.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "shared/QORBmeSchema.h"

/// The attributes of a core object's feature, by the keys of the schema:
/// `QORBmeAttributes(this).Text(Key::WaitCondition)`. An object that is no feature, and a key that its catalog lacks,
/// are broken invariants: the fatal error names the access by the site's text and the key by its row of the schema,
/// unless the site names it otherwise. An unset attribute reads as empty, zero or false. It holds no reference: the
/// caller keeps the object alive.
class QORBmeAttributes {
public:
    using Descriptor = ZUVSpecAttrKeyDescriptor;

    // How a site names the access that an object lacks, after "AssertionFailed:": most read and write their own
    // object's attributes; those that place, list or classify what an owner holds take the owner's aggregate access.
    static constexpr std::string_view kAttrAccess = "hAttrAccess != NULL_var";
    static constexpr std::string_view kAggrAttrAccess = "hAggrAttrAccess != NULL_var";

    explicit QORBmeAttributes(const ZUVBaseUnknown* object, std::string_view accessName = kAttrAccess);
    explicit QORBmeAttributes(const ZUVBaseUnknown_var& object, std::string_view accessName = kAttrAccess)
        : QORBmeAttributes(object.Get(), accessName) {}
    /// Those of a feature at hand, which need no query.
    explicit QORBmeAttributes(ZUVISpecAttrAccess& access) : _access(&access) {}

    /// The same attributes, for a site that names a key that the catalog lacks by a text of its own.
    QORBmeAttributes NamingMissingKey(const char* text) const {
        QORBmeAttributes named = *this;
        named._missingKey = text;
        return named;
    }
    /// For an operation that answers a catalog without one of its keys with E_UNEXPECTED and goes on: whether the
    /// catalog declares them all.
    bool Declares(std::initializer_list<Descriptor*> keys) const;

    bool Has(Descriptor& key) const { return _access->IsSet(KeyOf(key)); }
    HRESULT Unset(Descriptor& key) const { return _access->Unset(KeyOf(key)); }

    /// Valid until the feature changes.
    const ZUVUnicodeString& Text(Descriptor& key) const { return _access->GetString(KeyOf(key)); }
    /// For a getter: S_FALSE when the text is empty.
    HRESULT GetText(Descriptor& key, ZUVUnicodeString& text) const { return OkIf(!(text = Text(key)).empty()); }
    int Integer(Descriptor& key) const { return _access->GetInteger(KeyOf(key)); }
    double Real(Descriptor& key) const { return _access->GetDouble(KeyOf(key)); }
    bool Boolean(Descriptor& key) const { return _access->GetBoolean(KeyOf(key)); }

    HRESULT SetText(Descriptor& key, ZUVUnicodeString text) const {
        return _access->SetString(KeyOf(key), std::move(text));
    }
    HRESULT SetInteger(Descriptor& key, int value) const { return _access->SetInteger(KeyOf(key), value); }
    HRESULT SetReal(Descriptor& key, double value) const { return _access->SetDouble(KeyOf(key), value); }
    HRESULT SetBoolean(Descriptor& key, bool value) const { return _access->SetBoolean(KeyOf(key), value); }

    /// The length of a list.
    int Count(Descriptor& key) const { return _access->GetListSize(KeyOf(key)); }
    /// The feature that is owned or referred to; in a list, that at a position from 1.
    ZUVISpecObject_var Feature(Descriptor& key, int position = 1) const {
        return _access->GetSpecObject(KeyOf(key), position);
    }
    /// The members of a list, without references to features that were removed.
    std::vector<ZUVISpecObject_var> Features(Descriptor& key) const;
    /// Sets a single attribute or appends to a list. E_ACCESSDENIED for a feature of another document.
    HRESULT SetFeature(Descriptor& key, const ZUVISpecObject_var& feature) const;
    /// Inserts at a 0-based position, or appends for `kAppend`. E_ACCESSDENIED for a feature of another document.
    HRESULT InsertFeature(Descriptor& key, const ZUVISpecObject_var& feature, int index) const;

    /// After a paste: unsets a reference to a feature of another document.
    void CutInterDocLink(Descriptor& key) const;

    // For what only the host's interface offers.
    ZUVISpecAttrAccess* operator->() const { return _access; }
    const ZUVISpecAttrKey* KeyOf(Descriptor& key) const { return key.cachedKey ? key.cachedKey : Resolve(key); }

private:
    const ZUVISpecAttrKey* Resolve(Descriptor& descriptor) const;

    ZUVISpecAttrAccess* _access;
    const char* _missingKey = nullptr;
};

/// The base of an extension of a feature that has attributes to read and write.
class FeatureExtension : public virtual ZUVBaseUnknown {
protected:
    QORBmeAttributes Attributes(std::string_view accessName = QORBmeAttributes::kAttrAccess) const {
        return QORBmeAttributes(this, accessName);
    }
};
