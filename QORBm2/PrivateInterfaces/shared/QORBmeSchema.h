#pragma once

#include <string_view>

#include "host/feature/catalog/ZUVISpecAttrKey.h"

/// The attributes of the stored model, each named for its feature type and itself: `Key::WaitCondition`.
namespace Key {

#define QORBM_ATTRIBUTE(type, attribute, ...) extern ZUVSpecAttrKeyDescriptor type##attribute;
#include "schema/QORBmeCoreAttributes.def"
#undef QORBM_ATTRIBUTE

extern ZUVSpecAttrKeyDescriptor RootSetWorkspace;

}  // namespace Key

/// The key of an attribute, looked up once through any feature of its catalog. Null, with nothing remembered, when
/// that feature's catalog does not declare it.
inline const ZUVISpecAttrKey* ResolveKey(ZUVSpecAttrKeyDescriptor& attribute, const ZUVISpecAttrAccess* access) {
    return attribute.cachedKey ? attribute.cachedKey : ZUVSpecAttrKeyServices::Get(attribute, access);
}

/// What a broken invariant says after "AssertionFailed:" when the catalog lacks the attribute: the text of its row of
/// the schema, "key" for one without and for a descriptor of another catalog.
std::string_view MissingKeyText(const ZUVSpecAttrKeyDescriptor& attribute);
