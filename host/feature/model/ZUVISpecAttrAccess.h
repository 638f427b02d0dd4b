#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "host/component/ZUVBaseUnknown.h"
#include "host/feature/catalog/ZUVISpecAttrKey.h"

class ZUVIOmbUniversalLink;
ZUV_FORWARD(ZUVILinkableObject);
ZUV_FORWARD(ZUVISpecObject);

ZUV_DECLARE_INTERFACE(ZUVISpecAttrAccess);

/// The attributes of a feature. Positions count from 1.
///
/// Reading an attribute that is unset, of another kind or not the feature's gives an empty value; a reference or span
/// that is given out is valid until the feature changes. A write answers E_INVALIDARG for such a key or a position out
/// of range, and E_ACCESSDENIED on a removed feature. Each write can be undone and fires one feature event.
class ZUVISpecAttrAccess : public virtual ZUVBaseUnknown {
public:
    using Key = const ZUVISpecAttrKey*;

    /// The declared or dynamic attribute of that name, or null.
    virtual Key GetAttrKey(std::string_view name) const = 0;
    /// An empty text or list of values is set; a list of features or links is set while it has members.
    virtual bool IsSet(Key key) const = 0;
    /// The children that the attribute owns are removed, each through its life cycle.
    virtual HRESULT Unset(Key key) = 0;
    /// The number of members of a list; 0 or 1 for any other attribute.
    virtual int GetListSize(Key key) const = 0;

    virtual const ZUVUnicodeString& GetString(Key key) const = 0;
    virtual int GetInteger(Key key) const = 0;
    virtual double GetDouble(Key key) const = 0;
    virtual bool GetBoolean(Key key) const = 0;
    virtual std::span<const ZUVUnicodeString> GetStrings(Key key) const = 0;
    virtual std::span<const int> GetIntegers(Key key) const = 0;
    virtual std::span<const double> GetDoubles(Key key) const = 0;

    virtual HRESULT SetString(Key key, ZUVUnicodeString value) = 0;
    virtual HRESULT SetInteger(Key key, int value) = 0;
    virtual HRESULT SetDouble(Key key, double value) = 0;
    virtual HRESULT SetBoolean(Key key, bool value) = 0;
    virtual HRESULT SetStrings(Key key, std::vector<ZUVUnicodeString> values) = 0;
    virtual HRESULT SetIntegers(Key key, std::vector<int> values) = 0;
    virtual HRESULT SetDoubles(Key key, std::vector<double> values) = 0;

    /// The feature that is owned or referred to. A reference to a removed feature keeps its place and reads empty.
    virtual ZUVISpecObject_var GetSpecObject(Key key, int position = 1) const = 0;
    /// Every member in order, the empty ones too.
    virtual std::vector<ZUVISpecObject_var> ListSpecObjects(Key key) const = 0;
    /// Shows the members in order, but the empty ones, where they are held and without counting them, until `visit`
    /// answers false. `visit` must not change the attribute.
    virtual void VisitSpecObjects(Key key, const std::function<bool(ZUVISpecObject& member)>& visit) const = 0;
    /// Shows the text that each member of a list of children but the excluded component holds at `text`, in no
    /// particular order, as reading each member that `VisitSpecObjects` shows would. A feature keeps the texts of a
    /// long list and reads again only the members that joined it or were written at that key since, asking `admit`
    /// of each member that it reads. False, with nothing shown, when it keeps no texts of the list or `admit` refused
    /// a member: the caller then reads the members itself.
    virtual bool VisitMemberTexts(Key key, Key text, const ZUVBaseUnknown* excluded,
                                  const std::function<bool(ZUVISpecObject& member)>& admit,
                                  const std::function<void(const ZUVUnicodeString& text)>& visit) = 0;
    /// The position of a feature in the attribute; 0 when it is not there.
    virtual int Locate(Key key, const ZUVISpecObject_var& feature) const = 0;
    /// Position 0 appends to a list, or sets a single attribute; another replaces that member. A replaced child is
    /// removed, and an empty handle unsets a single attribute. A new child must be a live feature of the same document
    /// that no attribute owns yet, and must not be an ancestor: else E_INVALIDARG.
    virtual HRESULT SetSpecObject(Key key, const ZUVISpecObject_var& feature, int position = 0) = 0;
    /// Makes the feature the member at a position from 1 to the size of the list plus 1.
    virtual HRESULT InsertSpecObject(Key key, const ZUVISpecObject_var& feature, int position) = 0;
    /// Makes a child the member at another position of the list that owns it.
    virtual HRESULT MoveSpecObject(Key key, const ZUVISpecObject_var& child, int position) = 0;
    /// Takes a feature or link out of the attribute. A child is only detached.
    virtual HRESULT RemoveAt(Key key, int position) = 0;

    /// Never loads anything. S_OK with the object, which is a virtual object for a universal link; S_FALSE when the
    /// link is unset; otherwise a failure that `ZUVOmbLinkStatusServices::GetLinkStatusFromRc` explains.
    virtual HRESULT GetExternalLink(Key key, ZUVBaseUnknown_var& object, int position = 1) const = 0;
    /// The position means the same as for `SetSpecObject`.
    virtual HRESULT SetExternalLink(Key key, const ZUVILinkableObject_var& object, int position = 0) = 0;
    virtual HRESULT SetExternalLink(Key key, const ZUVIOmbUniversalLink& link, int position = 0) = 0;

    /// Gives the feature an unset text, integer, real or boolean attribute of its own, unless it has that very one.
    /// Null when the name is taken by another attribute, or the feature is removed.
    virtual Key AddDynamicAttribute(std::string_view name, ZUVAttrKind kind) = 0;
    virtual HRESULT RemoveDynamicAttribute(Key key) = 0;
    /// In creation order.
    virtual std::vector<Key> ListDynamicAttributes() const = 0;
};
