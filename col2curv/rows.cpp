/*
 * Counts a row's numbers, converting only the columns a pass wants.
 */
#include "col2curv/rows.h"

#include "datasubs/next_number.h"

std::int64_t COUNT_NUMBERS(std::string_view line) { return count_numbers_in(line); }

std::int64_t PARSE_ROW(std::string_view line, const std::vector<WantedNumber>& wanted, char* row, std::size_t stride) {
    std::int64_t count = 0;
    auto next = wanted.begin();
    while (!line.empty()) {
        // count numbers are taken so far, so the next is column count + 1. Any scanner error stops
        // the walk.
        if (next != wanted.end() && next->column == count + 1) {
            if (next_number_real23(line, row + next->slot * stride) != 0) break;
            ++next;
        } else if (skip_number(line) != 0) {
            break;
        }
        ++count;
    }
    return count;
}
