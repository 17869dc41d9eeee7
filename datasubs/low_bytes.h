// Finding line ends fast. Every reader of the data files looks at each byte once for CR, LF or
// Ctrl-Z; all three lie at or below 0x1A, and lines of text hold such bytes rarely, so eight
// bytes are looked at in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace datasubs {

// The first byte at or below Ctrl-Z (0x1A) in data[from..size), or `size`. A word holds a byte
// below 0x1B exactly when (word - 0x1B in every byte) & ~word has a high bit set.
inline std::size_t next_low_byte(const char* data, std::size_t from, std::size_t size) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101U;
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::size_t i = from;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        if (((word - 0x1B * kEveryByte) & ~word & kHighBits) != 0) break;
    }
    while (i<size&& static_cast<unsigned char>(data[i])> 0x1A) ++i;
    return i;
}

}  // namespace datasubs
