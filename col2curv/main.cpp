// Col2Curv: turns a table of numbers in a text file into a linear plot data file. Every chosen
// column becomes one line (curve) of the plot; every row holding the full number of columns
// becomes one point.
#include "col2curv/rows.h"
#include "col2curv/table_input.h"
#include "datasubs/datasubs.h"
#include "datasubs/option_menu.h"
#include "platform/terminal.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kUsage[] = {
    "Program Col2Curv:  Read Table, convert to Linear data file",
    "",
    "Program Col2Curv provides an interface between the plotting",
    "software and non-standard data files.  GRAF expects data to",
    "be in a data file in a particular format.  Data that is to be",
    "plotted often comes in tabular form; this program will convert",
    "data from tabular form to the GRAF format.",
    "",
    "Col2Curv creates a GRAF data file in Linear format; program",
    "Col2Pepr is similar, except that a Scatter file is created.",
    "",
    "The command format is:",
    "",
    "  Col2Curv InFile OutFile [column indicators]",
    "",
    "The \"column indicators\" are optional (don't include the \"[\"",
    "and \"]\" in the command) and indicate which columns are to be",
    "included in the output data file.  For example, if the command",
    "",
    "  Col2Curv infile outfile 4 8 3",
    "",
    "is specified, then the output file will consist of columns 4, 8 and",
    "3 (in that order) of the input file.",
};

void WRITE_USAGE()
{
    for (const char* line : kUsage) WRITE_CONSOLE_LINE(line);
}

void SHOW_USAGE()
{
    // Escape sequences only where a screen is there to clear; a redirected usage text stays plain.
    if (platform::is_terminal(1)) CONSOLE_OUT() << "\x1b[H\x1b[2J";
    WRITE_USAGE();
    HALT(1);
}

// Reads the whole input once: OPTION_MENU before every line, `use` for every line. The first
// line is always read, so an empty input is one empty line.
template <typename USE>
void PASS(TABLE_INPUT& input, USE&& use)
{
    do {
        OPTION_MENU();
        use(input.READ_LINE());
    } while (!input.AT_END());
}

void WARN_ONE_ROW(std::int64_t max_cols, const std::string& kept_line)
{
    WRITE_CONSOLE_LINE("Error: only one row of data was detected in the input data file.");
    WRITE_CONSOLE_LINE("That row has " + std::to_string(max_cols) +
                       " columns.  Since Col2Curv keys on the maximum number");
    WRITE_CONSOLE_LINE("of columns found in any row, it is possible that one extraneous row is");
    WRITE_CONSOLE_LINE("causing trouble.  Inspect the data file for this kind of problem.");
    WRITE_CONSOLE_LINE("");
    WRITE_CONSOLE_LINE("The maximum number of columns was found on the following line:");
    WRITE_CONSOLE_LINE(kept_line);
    WRITE_CONSOLE_LINE("");
    WRITE_CONSOLE_LINE("The output file will be created, but is likely to be wrong.");
}

void COL2CURV()
{
    if (PARAM_COUNT() < 2) SHOW_USAGE();

    std::string in_name;
    GET_FILE_NAME(1, "Enter the input file name: ", in_name);
    ADD_DEFAULT_EXT(in_name, ".dat");
    if (!FILE_EXISTS(in_name)) {
        WRITE_CONSOLE_LINE("File " + in_name + " does not exist.  Program halted.");
        HALT(1);
    }
    TABLE_INPUT input;
    input.OPEN(in_name);

    std::string out_name;
    GET_FILE_NAME(2, "Enter the output file name: ", out_name);
    ADD_DEFAULT_EXT(out_name, ".dat");
    TEXT_OUTPUT output;
    output.CREATE(out_name);

    // COL_MAP entry k (from 0 here) is the table column that becomes output line k + 1. Without
    // indicators it is the identity, which needs no table.
    std::vector<std::int64_t> COL_MAP;
    const bool has_indicators = PARAM_COUNT() > 2;
    for (int k = 1; k <= PARAM_COUNT() - 2; ++k) {
        std::int16_t column = 0;
        GET_INT_PARAM(k + 2, "", column);
        COL_MAP.push_back(column);
    }

    // Names and indicators come from the command line; from here on keys open the menu.
    const OPTION_MENU_KEYS keys;

    std::int64_t MAX_COLS = 0;
    PASS(input, [&](std::string_view line) { MAX_COLS = std::max(MAX_COLS, COUNT_NUMBERS(line)); });

    // A table without a single number would give a data file of zero lines that no reader takes.
    if (MAX_COLS == 0) {
        WRITE_CONSOLE_LINE("Error: no numbers were found in the input file " + in_name + ".");
        HALT(1);
    }

    bool missing_column = false;
    for (const std::int64_t column : COL_MAP) {
        if (column > MAX_COLS || column < 1) {
            WRITE_CONSOLE_LINE("Error: column " + std::to_string(column) +
                               " does not exist in the input file.");
            missing_column = true;
        }
    }
    if (missing_column) HALT(1);

    // With fewer than two rows the kept line is the first and only one, so it is copied once
    // instead of for every row.
    input.REWIND();
    std::int64_t ROW_COUNT = 0;
    std::string kept_line;
    PASS(input, [&](std::string_view line) {
        if (COUNT_NUMBERS(line) != MAX_COLS) return;
        if (++ROW_COUNT == 1) kept_line = line;
    });
    if (ROW_COUNT < 2) WARN_ONE_ROW(MAX_COLS, kept_line);

    std::int64_t OUT_COLS = MAX_COLS;
    if (has_indicators) OUT_COLS = std::min<std::int64_t>(OUT_COLS, static_cast<std::int64_t>(COL_MAP.size()));

    output.WRITE_INT_LINE(OUT_COLS);
    output.WRITE_INT_LINE(ROW_COUNT);
    for (std::int64_t k = 1; k <= OUT_COLS; ++k) {
        const std::int64_t column = has_indicators ? COL_MAP[static_cast<std::size_t>(k - 1)] : k;
        input.REWIND();
        PASS(input, [&](std::string_view line) {
            double value = 0.0;
            if (PARSE_ROW(line, column, value) == MAX_COLS) output.WRITE_REAL23_LINE(value);
        });
    }
    output.CLOSE();
    input.CLOSE();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Only as the one and only argument: beside other arguments it is a file name like any other.
    if (argc == 2 && std::string_view(argv[1]) == "--help") return RUN_PROGRAM(argc, argv, WRITE_USAGE);
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return RUN_PROGRAM(argc, argv, [] { WRITE_CONSOLE_LINE("col2curv " GRAF_VERSION); });
    }
    platform::install_signal_handlers();
    return RUN_PROGRAM(argc, argv, COL2CURV);
}
