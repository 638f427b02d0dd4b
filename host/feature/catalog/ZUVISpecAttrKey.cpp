/*
 * Translates attribute kinds to and from their words and type codes through one table, and finds
 * keys by name. Declared keys come from the catalog of a given feature, dynamic ones from a
 * process-wide map filled on demand.
 */
#include "host/feature/catalog/ZUVISpecAttrKey.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/model/ZUVFeature.h"

namespace {

struct AttrKindRow {
    ZUVAttrKind kind;
    std::string_view name;
    ZUVAttrType type;
};

constexpr AttrKindRow kAttrKinds[] = {
    {ZUVAttrKind::Text, "text", ZUVAttrType::Text},        {ZUVAttrKind::Integer, "integer", ZUVAttrType::Integer},
    {ZUVAttrKind::Real, "real", ZUVAttrType::Real},        {ZUVAttrKind::Boolean, "boolean", ZUVAttrType::Boolean},
    {ZUVAttrKind::Owning, "owning", ZUVAttrType::Feature}, {ZUVAttrKind::Referring, "referring", ZUVAttrType::Feature},
    {ZUVAttrKind::Link, "link", ZUVAttrType::Link},
};

// The result of the search is not checked, so every kind needs a row in the table.
const AttrKindRow& RowOf(ZUVAttrKind kind) { return *std::ranges::find(kAttrKinds, kind, &AttrKindRow::kind); }

}  // namespace

const ZUVISpecAttrKey& ZUVISpecAttrKey::Dynamic(std::string_view name, ZUVAttrKind kind) {
    // Map nodes never move and the map is never destroyed, so a key's address lasts. Asking twice
    // for the same name and kind gives the same key; another kind gives another key.
    static auto* const keys = new std::map<std::pair<ZUVString, ZUVAttrKind>, ZUVISpecAttrKey>;
    return keys->try_emplace({name, kind}, name, kind, false, kDynamicRank).first->second;
}

ZUVAttrType ZUVISpecAttrKey::GetElementType() const { return RowOf(_kind).type; }

const ZUVISpecAttrKey* ZUVSpecAttrKeyServices::Get(ZUVSpecAttrKeyDescriptor& descriptor,
                                                   const ZUVISpecAttrAccess* access) {
    const ZUVFeature* const feature = ZUVCast<ZUVFeature>(access);
    if (!feature) return nullptr;
    const ZUVFeatureType* const type = feature->GetType().GetCatalog().FindType(descriptor.featureType);
    const ZUVISpecAttrKey* const key = type ? type->FindKey(descriptor.attribute) : nullptr;
    // Only a hit is stored: a miss may be due to this feature's catalog, and a feature of another
    // one may still resolve the descriptor.
    if (key) descriptor.cachedKey = key;
    return key;
}

std::string_view ZUVAttrKindName(ZUVAttrKind kind) { return RowOf(kind).name; }

bool ZUVParseAttrKind(std::string_view word, ZUVAttrKind& kind) {
    const AttrKindRow* const row = std::ranges::find(kAttrKinds, word, &AttrKindRow::name);
    if (row == std::end(kAttrKinds)) return false;
    kind = row->kind;
    return true;
}
