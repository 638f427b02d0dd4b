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
    char text[] = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    char* place = text;
    for (std::uint64_t half : _halves) {
        // The high digit first: each step shifts the next one into the top four bits.
        for (int digit = 0; digit < 16; ++digit, half <<= 4) {
            if (*place == '-') ++place;
            *place++ = "0123456789abcdef"[half >> 60];
        }
    }
    return std::string_view(text, sizeof text - 1);
}
