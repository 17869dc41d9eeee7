// The numbers of one table row, found with the free-form scanner.
#pragma once

#include <cstdint>
#include <string_view>

// How many numbers the line holds: the scanner's successful calls until its first error or the
// end of the line. Numbers after a token that does not convert are not seen.
std::int64_t COUNT_NUMBERS(std::string_view line);

// The same walk and the same count as COUNT_NUMBERS; number `column` (from 1) of the line is
// stored in `value` when the line holds that many. Only that number is converted: each output
// pass writes a single column, and the exact conversion is the dear part of the walk.
std::int64_t PARSE_ROW(std::string_view line, std::int64_t column, double& value);
