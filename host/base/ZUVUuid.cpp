/*
 * Draws two 64-bit halves from a random generator, overwrites the bits that mark the kind of
 * identifier, and writes the halves as hexadecimal digits.
 */
#include "host/base/ZUVUuid.h"

#include <array>
#include <cstring>
#include <random>
#include <string>

namespace {

// The generator is seeded once, at a thread's first call; as each thread has its own, no lock is
// needed.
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
    // The version becomes the 13th digit, 4. The shift frees the top two bits for 10, so the 17th
    // digit is 8, 9, a or b.
    _halves = {(NextRandomBits() & ~kVersionMask) | kRandomVersion, NextRandomBits() >> 2 | kStandardVariant};
}

ZUVUnicodeString ZUVUuid::UUID_to_chaine() const {
    // Two digits a step, from the high byte of each half down, passing over the dashes of the pattern.
    static constexpr auto kByteDigits = [] {
        std::array<char, 512> digits{};
        for (int byte = 0; byte < 256; ++byte) {
            digits[2 * byte] = "0123456789abcdef"[byte >> 4];
            digits[2 * byte + 1] = "0123456789abcdef"[byte & 0xF];
        }
        return digits;
    }();
    char text[] = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    char* place = text;
    for (const std::uint64_t half : _halves) {
        for (int shift = 56; shift >= 0; shift -= 8) {
            // The dashes fall between whole bytes, so one check before each byte is enough.
            if (*place == '-') ++place;
            std::memcpy(place, &kByteDigits[2 * (half >> shift & 0xFF)], 2);
            place += 2;
        }
    }
    return std::string_view(text, sizeof text - 1);
}
