// Col2Curv: turns a table of numbers in a text file into a linear plot data file.
#pragma once

#include <cstddef>

// What the value buffers of the output lines may take together. With the read block and a row
// the program stays well under 64 MB whatever the table's length.
inline constexpr std::size_t kColumnMemory = std::size_t{48} << 20;

// The whole program after the command line is recorded (run_program). column_memory bounds the
// value buffers; the tests make it small to drive the batched ways through small tables.
void col2curv(std::size_t column_memory = kColumnMemory);

// The usage text, also shown by --help.
void write_col2curv_usage();
