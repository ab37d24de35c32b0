/*
 * Fills 16 bytes from the kernel's random source, sets the version and variant bits, and prints
 * them as text.
 */
#include "RandomUuid.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <sys/random.h>

std::string makeRandomUuid()
{
    std::array<uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may deliver fewer bytes than asked, so each round continues behind those
        // already filled.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0)
            filled += std::size_t(got);
    }
    // Version 4 goes in the high half of byte 6 (0xAB becomes 0x4B), the variant in the top two
    // bits of byte 8 (0xFF becomes 0xBF).
    bytes[6] = uint8_t((bytes[6] & 0x0f) | 0x40);
    bytes[8] = uint8_t((bytes[8] & 0x3f) | 0x80);
    // 32 digits, 4 hyphens and the terminating zero.
    std::array<char, 37> text{};
    std::snprintf(text.data(), text.size(),
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text.data();
}
