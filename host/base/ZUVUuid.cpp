#include "host/base/ZUVUuid.h"

#include <random>
#include <string>

namespace {

std::uint64_t NextRandomBits() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();
    return generator();
}

}  // namespace

ZUVUuid::ZUVUuid() {
    constexpr std::uint64_t kVersionMask = 0xF000;
    constexpr std::uint64_t kRandomVersion = 0x4000;
    constexpr std::uint64_t kStandardVariant = std::uint64_t{0b10} << 62;
    _halves = {(NextRandomBits() & ~kVersionMask) | kRandomVersion, NextRandomBits() >> 2 | kStandardVariant};
}

ZUVUnicodeString ZUVUuid::UUID_to_chaine() const {
    constexpr unsigned kDigitsPerHalf = 16;
    char text[] = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    unsigned digit = 0;
    for (char& character : text) {
        if (character != 'x') continue;
        const unsigned shift = 4 * (kDigitsPerHalf - 1 - digit % kDigitsPerHalf);
        character = "0123456789abcdef"[_halves[digit / kDigitsPerHalf] >> shift & 0xF];
        ++digit;
    }
    return std::string_view(text, sizeof text - 1);
}
