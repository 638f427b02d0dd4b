#pragma once

// The two tables of names. They are built at load, so no static initialiser of the library may read them.

#include <cstddef>

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

#define QORBM_KEY(name) QORBM_KEY_AS(name, #name)
#define QORBM_KEY_AS(name, text) const ZUVUnicodeString name = text;

/// The names of the feature catalog, its startups and its feature types: `BmeCoreKey::KEYS.QORBmeCoreWait`.
class QORBM2_EXPORT BmeCoreKey {
public:
    static const BmeCoreKey KEYS;

    static std::size_t size();
    /// The member at a position that counts from 0.
    const ZUVUnicodeString& operator[](std::size_t position) const;

#include "schema/BmeCoreKey.def"

private:
    BmeCoreKey();
};

/// The names of the front model: late types (`BmeKey::KEYS.QORBmeWait`), default names (`BmeKey::KEYS.Wait`),
/// containers and default texts.
class QORBM2_EXPORT BmeKey {
public:
    static const BmeKey KEYS;

    static std::size_t size();
    /// The member at a position that counts from 0.
    const ZUVUnicodeString& operator[](std::size_t position) const;

#include "schema/BmeKey.def"

private:
    BmeKey();
};

#undef QORBM_KEY
#undef QORBM_KEY_AS
