// The numbers of one table row, found with the free-form scanner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// How many numbers the line holds: the scanner's successful calls until its first error or the
// end of the line. Numbers after a token that does not convert are not seen.
std::int64_t COUNT_NUMBERS(std::string_view line);

// A table column that the current pass writes, and the slot its 23 characters go to.
struct WantedNumber {
    std::int64_t column;  // counted from 1
    std::size_t slot;
};

// The same walk and the same count as COUNT_NUMBERS. Number WANTED[i].COLUMN of the line, when
// the line holds that many, is written in the 23-character form at ROW + WANTED[i].SLOT * STRIDE;
// WANTED is in increasing order of COLUMN, each column once. Only those numbers are converted,
// so a pass costs what its columns cost, not what the whole row would.
std::int64_t PARSE_ROW(std::string_view line, const std::vector<WantedNumber>& wanted, char* row, std::size_t stride);
