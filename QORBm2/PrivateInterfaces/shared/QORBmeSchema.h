#pragma once

#include "host/feature/catalog/ZUVISpecAttrKey.h"

/// The attributes of the stored model, each named for its feature type and itself: `Key::WaitCondition`.
namespace Key {

#define QORBM_ATTRIBUTE(type, attribute) extern ZUVSpecAttrKeyDescriptor type##attribute;
#include "schema/QORBmeCoreAttributes.def"
#undef QORBM_ATTRIBUTE

extern ZUVSpecAttrKeyDescriptor RootSetWorkspace;

}  // namespace Key

/// The key of an attribute, looked up once through any feature of its catalog. Null, with nothing remembered, when
/// that feature's catalog does not declare it.
inline const ZUVISpecAttrKey* ResolveKey(ZUVSpecAttrKeyDescriptor& attribute, const ZUVISpecAttrAccess* access) {
    return attribute.cachedKey ? attribute.cachedKey : ZUVSpecAttrKeyServices::Get(attribute, access);
}
