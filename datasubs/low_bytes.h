// Looking at text eight bytes at a time. Every reader of the data files looks at each byte once
// for CR, LF or Ctrl-Z; all three lie at or below 0x1A, and lines of text hold such bytes rarely,
// so a word of eight bytes is looked at in one step. The number scanner finds its digit runs the
// same way.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace datasubs {

// Eight bytes of text looked at as one word; a constant times kEveryByte has that byte in every
// place, and kHighBits picks the flag bit of each.
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101U;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080U;

inline std::uint64_t word_at(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// How many of the word's bytes, from the first character of a little-endian load on, are
// digits (0 to 8). A byte below '0' borrows into its top bit, one above '9' carries into it
// (adding 0x46 reaches 0x80); carries and borrows only move to later bytes, so the flags are
// exact up to the first byte that is no digit, and only that one counts.
inline int leading_digit_count(std::uint64_t word) {
    const std::uint64_t no_digit = ((word + 0x46 * kEveryByte) | (word - '0' * kEveryByte)) & kHighBits;
    return no_digit == 0 ? 8 : std::countr_zero(no_digit) / 8;
}

// The first byte at or below Ctrl-Z (0x1A) in data[from..size), or `size`. A word holds a byte
// below 0x1B exactly when (word - 0x1B in every byte) & ~word has a high bit set.
inline std::size_t next_low_byte(const char* data, std::size_t from, std::size_t size) {
    std::size_t i = from;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t word = word_at(data + i);
        if (((word - 0x1B * kEveryByte) & ~word & kHighBits) != 0) break;
    }
    const auto above_ctrl_z = [](char c) { return static_cast<unsigned char>(c) > 0x1A; };
    while (i < size && above_ctrl_z(data[i])) ++i;
    return i;
}

}  // namespace datasubs
