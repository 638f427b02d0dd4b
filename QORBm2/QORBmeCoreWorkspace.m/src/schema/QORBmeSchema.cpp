/*
 * Defines the schema's attribute keys by expanding one attribute list twice, first into key
 * descriptors with their getters, then into a table of texts. MissingKeyText reads that table to
 * name a key that could not be resolved.
 */
#include "shared/QORBmeSchema.h"

#include "schema/ZUVKeySetQORBmeCoreWorkspace.h"

#define QORBM_DEFINE_KEY(keySet, prefix, type, attribute)                                                         \
    constinit ZUVSpecAttrKeyDescriptor Key::type##attribute{#keySet, #prefix #type, #attribute};                  \
    const ZUVISpecAttrKey* ZUVKeySet##keySet::GetKey##prefix##type##attribute(const ZUVISpecAttrAccess* access) { \
        return ResolveKey(Key::type##attribute, access);                                                          \
    }

#define QORBM_ATTRIBUTE(type, attribute, ...) QORBM_DEFINE_KEY(QORBmeCoreWorkspace, QORBmeCore, type, attribute)
#include "schema/QORBmeCoreAttributes.def"
#undef QORBM_ATTRIBUTE

// This key is outside the attribute list, so it has no row in kNamedKeys and MissingKeyText
// answers "key" for it. It becomes Key::RootSetWorkspace, with the strings QORBmeWorkspace,
// QORBmeRootSet and Workspace.
QORBM_DEFINE_KEY(QORBmeWorkspace, QORBme, RootSet, Workspace)

#undef QORBM_DEFINE_KEY

namespace {

struct NamedKey {
    const ZUVSpecAttrKeyDescriptor* attribute;
    std::string_view text;
};

// Read on the way to a fatal error only.
constexpr NamedKey kNamedKeys[] = {
#define QORBM_ATTRIBUTE(type, attribute, ...) {&Key::type##attribute, "" __VA_ARGS__},
#include "schema/QORBmeCoreAttributes.def"
#undef QORBM_ATTRIBUTE
};

}  // namespace

std::string_view MissingKeyText(const ZUVSpecAttrKeyDescriptor& attribute) {
    for (const NamedKey& named : kNamedKeys) {
        // Rows are matched by the descriptor's address; one listed without a text falls through to
        // the default.
        if (named.attribute == &attribute && !named.text.empty()) return named.text;
    }
    return "key";
}
