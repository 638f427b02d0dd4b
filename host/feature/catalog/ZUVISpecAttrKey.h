#pragma once

#include <cstdint>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

class ZUVISpecAttrAccess;

/// The type codes of attributes.
enum class ZUVAttrType : std::uint8_t {
    Real = 7,
    Boolean = 8,
    Text = 18,
    Link = 21,
    List = 25,
    Feature = 26,
    Integer = 28,
};

/// What an attribute holds, or each member of a list attribute.
enum class ZUVAttrKind : std::uint8_t {
    Text,
    Integer,
    Real,
    Boolean,
    Owning,     ///< A child feature.
    Referring,  ///< A feature that belongs elsewhere.
    Link,       ///< An external link.
};

/// Whether the kind is a value rather than an object.
constexpr bool ZUVIsPlainAttrKind(ZUVAttrKind kind) {
    return kind != ZUVAttrKind::Owning && kind != ZUVAttrKind::Referring && kind != ZUVAttrKind::Link;
}

/// Names an attribute. Keys live as long as the process, so their addresses can be kept and compared.
class ZUV_HOST_EXPORT ZUVISpecAttrKey {
public:
    static constexpr std::uint32_t kDynamicRank = UINT32_MAX;

    ZUVISpecAttrKey(std::string_view name, ZUVAttrKind kind, bool isList, std::uint32_t rank,
                    std::string_view relation = {})
        : _name(name), _relation(relation), _rank(rank), _kind(kind), _isList(isList) {}
    ZUVISpecAttrKey(const ZUVISpecAttrKey&) = delete;
    ZUVISpecAttrKey& operator=(const ZUVISpecAttrKey&) = delete;

    /// The one key of the dynamic attributes of that name and kind.
    static const ZUVISpecAttrKey& Dynamic(std::string_view name, ZUVAttrKind kind);

    const ZUVUnicodeString& GetName() const { return _name; }
    ZUVAttrKind GetKind() const { return _kind; }
    bool IsList() const { return _isList; }
    bool IsDynamic() const { return _rank == kDynamicRank; }
    /// The place of a declared attribute among those of its type, the inherited ones coming first.
    std::uint32_t GetRank() const { return _rank; }
    /// The name of the relation that a link stored here makes; empty when it makes none.
    const ZUVString& GetRelation() const { return _relation; }

    ZUVAttrType GetType() const { return _isList ? ZUVAttrType::List : GetElementType(); }
    /// The type of a list's members; of the value for any other attribute.
    ZUVAttrType GetElementType() const;
    bool IsSingleFeature() const { return GetType() == ZUVAttrType::Feature; }
    bool IsFeatureList() const { return _isList && GetElementType() == ZUVAttrType::Feature; }

    /// Whether some feature keeps the texts that the members of one of its lists hold at this key, so that a write at
    /// the key must tell the writer's father. It stays so: it only costs such writes a look at the father.
    bool IsWatched() const { return _isWatched; }
    void Watch() const { _isWatched = true; }

private:
    ZUVUnicodeString _name;
    ZUVString _relation;
    std::uint32_t _rank;
    ZUVAttrKind _kind;
    bool _isList;
    mutable bool _isWatched = false;  ///< Bookkeeping of the features, not part of what the key names.
};

/// What a key accessor knows of its attribute.
struct ZUVSpecAttrKeyDescriptor {
    const char* keySet;
    const char* featureType;
    const char* attribute;
    const ZUVISpecAttrKey* cachedKey = nullptr;
};

/// Resolves the descriptors of key accessors.
class ZUV_HOST_EXPORT ZUVSpecAttrKeyServices {
public:
    /// Looks the attribute up in the catalog of any feature, and stores the key in the descriptor. Null when there is
    /// no feature, or when neither its catalog nor one that it imports declares the attribute.
    static const ZUVISpecAttrKey* Get(ZUVSpecAttrKeyDescriptor& descriptor, const ZUVISpecAttrAccess* access);
};

/// The word that stands for a kind in catalogs and documents.
ZUV_HOST_EXPORT std::string_view ZUVAttrKindName(ZUVAttrKind kind);
/// False for any other word.
ZUV_HOST_EXPORT bool ZUVParseAttrKind(std::string_view word, ZUVAttrKind& kind);
