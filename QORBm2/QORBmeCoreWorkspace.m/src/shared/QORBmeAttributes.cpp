/*
 * Wraps the attribute access of one object, so that callers reach features by key descriptor.
 * Resolve turns a descriptor into the object's key and treats a failure as a broken invariant,
 * while Declares asks the same question and only answers false.
 */
#include "shared/QORBmeAttributes.h"

#include <algorithm>

#include "feature/QORBmOsmSecured.h"
#include "shared/QORBmeInvariant.h"

// Without a reference, which a query counts up and down again: this is asked for at nearly every read and write.
QORBmeAttributes::QORBmeAttributes(const ZUVBaseUnknown* object, std::string_view accessName)
    : _access(ZUVCast<ZUVISpecAttrAccess>(object)) {
    if (!_access) [[unlikely]]
        QORBreakInvariant(accessName, __FILE__, __LINE__);
}

bool QORBmeAttributes::Declares(std::initializer_list<Descriptor*> keys) const {
    return std::ranges::all_of(keys, [this](Descriptor* key) { return ResolveKey(*key, _access) != nullptr; });
}

const ZUVISpecAttrKey* QORBmeAttributes::Resolve(Descriptor& descriptor) const {
    const ZUVISpecAttrKey* const key = ResolveKey(descriptor, _access);
    // A _missingKey set on this wrapper takes precedence over the text from the schema.
    if (!key) [[unlikely]]
        QORBreakInvariant(_missingKey ? _missingKey : MissingKeyText(descriptor), __FILE__, __LINE__);
    return key;
}

std::vector<ZUVISpecObject_var> QORBmeAttributes::Features(Descriptor& key) const {
    std::vector<ZUVISpecObject_var> features = _access->ListSpecObjects(KeyOf(key));
    // Empty entries are dropped, so a place in this result can be lower than the place in the
    // stored list.
    std::erase(features, nullptr);
    return features;
}

HRESULT QORBmeAttributes::SetFeature(Descriptor& key, const ZUVISpecObject_var& feature) const {
    return QORBmOsmSecured::SetSpecObject(_access, KeyOf(key), feature, 0);
}

HRESULT QORBmeAttributes::InsertFeature(Descriptor& key, const ZUVISpecObject_var& feature, int index) const {
    if (index == kAppend) return SetFeature(key, feature);
    // The index counts from 0 and the position from 1, so index 0 becomes position 1.
    return QORBmOsmSecured::InsertAtPosition(_access, KeyOf(key), feature, index + 1);
}

void QORBmeAttributes::CutInterDocLink(Descriptor& key) const {
    if (QORBmOsmSecured::IsInterDocLink(_access, Feature(key))) Unset(key);
}
