#pragma once

#include <array>
#include <cstdint>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// A random (version 4) universally unique identifier. It is unique, not secret.
class ZUV_HOST_EXPORT ZUVUuid {
public:
    /// Makes a new identifier.
    ZUVUuid();

    /// The usual 36 characters: "5c48ac43-a07e-4f94-b243-695bec4f54e8".
    ZUVUnicodeString UUID_to_chaine() const;

    friend bool operator==(const ZUVUuid&, const ZUVUuid&) = default;

private:
    std::array<std::uint64_t, 2> _halves;
};
