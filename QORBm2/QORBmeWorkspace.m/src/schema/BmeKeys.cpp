#include "schema/BmeKeys.h"

#include <array>

#include "host/base/ZUVAssert.h"

namespace {

#define QORBM_KEY(name) QORBM_KEY_AS(name, #name)

constexpr std::array kCoreKeyMembers = {
#define QORBM_KEY_AS(name, text) &BmeCoreKey::name,
#include "schema/BmeCoreKey.def"
#undef QORBM_KEY_AS
};

constexpr std::array kFrontKeyMembers = {
#define QORBM_KEY_AS(name, text) &BmeKey::name,
#include "schema/BmeKey.def"
#undef QORBM_KEY_AS
};

#undef QORBM_KEY

}  // namespace

const BmeCoreKey BmeCoreKey::KEYS;

BmeCoreKey::BmeCoreKey() = default;

std::size_t BmeCoreKey::size() { return kCoreKeyMembers.size(); }

const ZUVUnicodeString& BmeCoreKey::operator[](std::size_t position) const {
    ZUV_ASSERT(position < size());
    return this->*kCoreKeyMembers[position];
}

const BmeKey BmeKey::KEYS;

BmeKey::BmeKey() = default;

std::size_t BmeKey::size() { return kFrontKeyMembers.size(); }

const ZUVUnicodeString& BmeKey::operator[](std::size_t position) const {
    ZUV_ASSERT(position < size());
    return this->*kFrontKeyMembers[position];
}
