#pragma once

#include "host/base/ZUVUnicodeString.h"

/// Identifies a PLM component across saves. A default one identifies nothing.
struct ZUVPLMID {
    ZUVUnicodeString physicalId;
    ZUVUnicodeString majorId;    ///< Shared by the minor revisions of a component.
    ZUVUnicodeString logicalId;  ///< Shared by all its revisions.
    ZUVUnicodeString typeName;

    /// Whether it designates exactly one component.
    bool IsSimple() const { return !physicalId.empty(); }
    /// The host's own text of the identifier.
    ZUVUnicodeString GetUnicodeDump() const { return ZUVUnicodeString("PLMID(") + physicalId + ")"; }

    friend bool operator==(const ZUVPLMID&, const ZUVPLMID&) = default;
};

template <>
struct std::hash<ZUVPLMID> {
    std::size_t operator()(const ZUVPLMID& id) const noexcept { return std::hash<ZUVUnicodeString>{}(id.physicalId); }
};
