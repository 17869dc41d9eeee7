#include "col2curv/rows.h"

#include "datasubs/next_number.h"

std::int64_t COUNT_NUMBERS(std::string_view line)
{
    std::int64_t count = 0;
    while (!line.empty() && SKIP_NUMBER(line) == 0) ++count;
    return count;
}

std::int64_t PARSE_ROW(std::string_view line, std::int64_t column, double& value)
{
    std::int64_t count = 0;
    while (!line.empty()) {
        if (count + 1 == column) {
            int error = 0;
            const double number = NEXT_NUMBER(line, error);
            if (error != 0) break;
            value = number;
        } else if (SKIP_NUMBER(line) != 0) {
            break;
        }
        ++count;
    }
    return count;
}
