#include "shared/QORBmeAttributes.h"

#include "feature/QORBmOsmSecured.h"
#include "shared/QORBmeInvariant.h"

// Without a reference, which a query counts up and down again: this is asked for at nearly every read and write.
QORBmeAttributes::QORBmeAttributes(const ZUVBaseUnknown* object) : _access(ZUVCast<ZUVISpecAttrAccess>(object)) {
    QOR_ASSERT_AS("hAttrAccess != NULL_var", _access != nullptr);
}

const ZUVISpecAttrKey* QORBmeAttributes::Resolve(Descriptor& descriptor) const {
    const ZUVISpecAttrKey* const key = ResolveKey(descriptor, _access);
    ZUV_ASSERT(key);
    return key;
}

std::vector<ZUVISpecObject_var> QORBmeAttributes::Features(Descriptor& key) const {
    std::vector<ZUVISpecObject_var> features = _access->ListSpecObjects(KeyOf(key));
    std::erase(features, nullptr);
    return features;
}

HRESULT QORBmeAttributes::SetFeature(Descriptor& key, const ZUVISpecObject_var& feature) const {
    return QORBmOsmSecured::SetSpecObject(_access, KeyOf(key), feature, 0);
}

HRESULT QORBmeAttributes::InsertFeature(Descriptor& key, const ZUVISpecObject_var& feature, int index) const {
    if (index == kAppend) return SetFeature(key, feature);
    return QORBmOsmSecured::InsertAtPosition(_access, KeyOf(key), feature, index + 1);
}

void QORBmeAttributes::CutInterDocLink(Descriptor& key) const {
    if (QORBmOsmSecured::IsInterDocLink(_access, Feature(key))) Unset(key);
}
