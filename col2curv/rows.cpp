#include "col2curv/rows.h"

#include "datasubs/next_number.h"

std::int64_t COUNT_NUMBERS(std::string_view line) { return COUNT_NUMBERS_IN(line); }

std::int64_t PARSE_ROW(std::string_view line, const std::vector<WANTED_NUMBER>& WANTED, char* ROW,
                       std::size_t STRIDE)
{
    std::int64_t count = 0;
    auto next = WANTED.begin();
    while (!line.empty()) {
        if (next != WANTED.end() && next->COLUMN == count + 1) {
            if (NEXT_NUMBER_REAL23(line, ROW + next->SLOT * STRIDE) != 0) break;
            ++next;
        } else if (SKIP_NUMBER(line) != 0) {
            break;
        }
        ++count;
    }
    return count;
}
