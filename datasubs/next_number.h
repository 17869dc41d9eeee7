// NEXT_NUMBER: takes the next number out of a line of free text, skipping words, units and
// punctuation, so that tables need no particular layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What NEXT_NUMBER returns with a non-zero error code: an 8-byte value with every bit set
// (a NaN). Callers must look at the error code, never at this value.
double invalid_number();
bool is_invalid_number(double value);

// Skips to the next character that can start a number, cuts out the run of number characters,
// repairs the shapes .5, -.5, 2.5E and 1EE5, and converts the result. On return the characters
// up to the end of the token are gone from the front of LINE. error_code is 0 when a number was
// converted; otherwise it is the position (from 1) in the repaired token where the conversion
// gave up, 1 when the line held no token at all, and the result is invalid_number().
double NEXT_NUMBER(std::string& line, int& error_code);
double NEXT_NUMBER(std::string_view& line, int& error_code);

// The same walk and the same error code as NEXT_NUMBER, without producing the value. The
// counting passes over a table call it for every number of every row, so a token of the plain
// shape (sign, digits, point, digits, an exponent of at most two digits) is told from its text
// alone, in one walk over its characters, and other tokens avoid the exact decimal-to-binary
// conversion unless the value may lie beyond what a double holds.
int skip_number(std::string_view& line);

// How many numbers the line holds: calls of skip_number that succeed before the first that does
// not, or before the line is used up.
std::int64_t count_numbers_in(std::string_view line);

// The same walk and error code, writing the number's 23-character form (FORMAT_REAL23 of the
// value NEXT_NUMBER would give) to OUT when the error code is 0. A table's usual tokens (the
// plain shape, at most 15 significant digits) are cut and written from their digits in one walk,
// without being converted at all.
int next_number_real23(std::string_view& line, char* Out);
