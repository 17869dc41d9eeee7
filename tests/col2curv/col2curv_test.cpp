// col2curv end to end: the real binary on small tables, console text, output file, exit code.
#include "col2curv/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using col2curv_test::CrLf;
using col2curv_test::Lines;
using col2curv_test::RunCol2Curv;
using col2curv_test::ScratchDir;

// The 23-character form of digits d1 d2 ... times 10^exponent: sign, d1, point, 14 digits,
// E, sign, four exponent digits.
std::string Sci(const std::string& digits, int exponent, bool negative = false) {
    // Builds the expected value text from its significant digits. Digits past the first are padded
    // with zeros to fourteen, and more than fifteen digits are cut to fifteen. For example,
    // Sci("35", 0) gives " 3.50000000000000E+0000" and Sci("5", -1) gives "
    // 5.00000000000000E-0001". The exponent is written with four digits.
    std::string fraction = digits.substr(1);
    fraction.resize(14, '0');
    std::string exp = std::to_string(exponent < 0 ? -exponent : exponent);
    exp.insert(0, 4 - exp.size(), '0');
    return std::string(negative ? "-" : " ") + digits[0] + "." + fraction + "E" + (exponent < 0 ? "-" : "+") + exp;
}

// Takes the exponent from the digit count before trailing zeros are stripped. For example, 1100
// gives digits "1100" and exponent 3, is trimmed to "11", and yields " 1.10000000000000E+0003".
// Only non-negative values fit, since a minus sign would be counted as a digit.
std::string Int23(long value) {
    std::string digits = std::to_string(value);
    const int exponent = static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return Sci(digits, exponent);
}

// Ten rows of three columns (k, 10k, k - 0.5) under a title line of words.
const std::string kTable = [] {
    // The title line holds no numbers, so it is not a data row. The ten rows below it set the
    // expected header of ten rows and three columns.
    std::string t = "Time (s)    Speed (m/s)    Load\n";
    for (int k = 1; k <= 10; ++k)
        t += std::to_string(k) + "   " + std::to_string(10 * k) + "   " + std::to_string(k - 1) + ".5\n";
    return t;
}();

// Expected text of one input column, in row order. Column 3 holds k - 0.5: for k = 1 that is 0.5,
// written Sci("5", -1), and for k = 4 it is 3.5, written Sci("35", 0).
std::vector<std::string> Column(int column) {
    std::vector<std::string> values;
    for (int k = 1; k <= 10; ++k) {
        if (column == 1) values.push_back(Int23(k));
        if (column == 2) values.push_back(Int23(10 * k));
        if (column == 3) values.push_back(k == 1 ? Sci("5", -1) : Sci(std::to_string(k - 1) + "5", 0));
    }
    return values;
}

// The expected output file: the header lines (output column count, then row count) followed by
// every chosen column's ten values, one after another, all joined with CR LF. `header` is taken by
// value because the values are appended to it.
std::string Body(std::vector<std::string> header, const std::vector<int>& columns) {
    for (int c : columns)
        for (auto& v : Column(c)) header.push_back(v);
    return CrLf(header);
}

struct Case {
    const char* name;
    std::string input;  // written to in.dat
    std::vector<std::string> indicators;
    std::string console;
    // The run is given "in" and "out" without extensions; the program reads in.dat and writes
    // out.dat.
    std::optional<std::string> output;  // out.dat; nullopt: a failed run, which leaves none
    int exit_code;
};

const std::string kNoColumn4 = "Error: column 4 does not exist in the input file.";
const std::string kNoColumn0 = "Error: column 0 does not exist in the input file.";
// The one-row warning for a table whose only full row is "Probes 1 2 3 4".
const std::string kOneRowOfFourColumns =
    Lines({"Error: only one row of data was detected in the input data file.",
           "That row has 4 columns.  Since Col2Curv keys on the maximum number",
           "of columns found in any row, it is possible that one extraneous row is",
           "causing trouble.  Inspect the data file for this kind of problem.", "",
           "The maximum number of columns was found on the following line:", "Probes 1 2 3 4", "",
           "The output file will be created, but is likely to be wrong."});

// When there are more indicators than the table has columns, only as many output columns as the
// table is wide are written, taken from the first indicators: four 1s give three copies of column
// 1. Rows with fewer numbers than the fullest line are dropped. In malformed_tokens_drop_rows,
// "3.5e" still yields 3.5 and "Energy" is skipped, so that line keeps three numbers.
const Case kCases[] = {
    {"all_columns_in_order", kTable, {}, "", Body({"3", "10"}, {1, 2, 3}), 0},
    {"indicators_3_1", kTable, {"3", "1"}, "", Body({"2", "10"}, {3, 1}), 0},
    {"more_indicators_than_columns", kTable, {"1", "1", "1", "1"}, "", Body({"3", "10"}, {1, 1, 1}), 0},
    {"column_beyond_table", kTable, {"4"}, Lines({kNoColumn4}), std::nullopt, 1},
    {"column_0", kTable, {"0"}, Lines({kNoColumn0}), std::nullopt, 1},
    {"indicator_not_integer",
     kTable,
     {"x"},
     Lines({"Warning!  Error in command line parameter  3", kNoColumn0}),
     std::nullopt,
     1},
    {"every_bad_indicator_reported", kTable, {"4", "2", "0"}, Lines({kNoColumn4, kNoColumn0}), std::nullopt, 1},
    {"heading_row_with_most_numbers",
     "Probes 1 2 3 4\n0.5 7\n1.5 8\n",
     {},
     Lines({
         "col2curv: 2 lines holding numbers, but fewer than the 4 of the fullest, were left out; the first is line 2.",
     }) + kOneRowOfFourColumns,
     CrLf({"4", "1", Int23(1), Int23(2), Int23(3), Int23(4)}),
     0},
    // The mark is no part of the line that the warning shows.
    {"byte_order_mark_skipped",
     "\xEF\xBB\xBF"
     "Probes 1 2 3 4\n0.5 7 x\n",
     {},
     Lines({
         "col2curv: 1 line holding numbers, but fewer than the 4 of the fullest, was left out; the first is line 2.",
     }) + kOneRowOfFourColumns,
     CrLf({"4", "1", Int23(1), Int23(2), Int23(3), Int23(4)}),
     0},
    {"malformed_tokens_drop_rows",
     "1 2 3\n4 5-6 7\n7 8 1E400\n9 1.2.3 4\nEnergy 3.5e 2 1\n10 11 12\n",
     {"1"},
     Lines({"col2curv: 3 lines holding numbers, but fewer than the 3 of the fullest, were left out; the first is line "
            "2."}),
     CrLf({"1", "3", Int23(1), Sci("35", 0), Int23(10)}),
     0},
    {"written_form",
     "0.5\n-0.25\n1E-300 V\n",
     {},
     "",
     CrLf({"1", "3", " 5.00000000000000E-0001", "-2.50000000000000E-0001", Sci("1", -300)}),
     0},
    {"line_ends_and_ctrl_z",
     "1 2\r3 4\r\n5 6\n\x1a"
     "7 8\n",
     {},
     "",
     CrLf({"2", "3", Int23(1), Int23(3), Int23(5), Int23(2), Int23(4), Int23(6)}),
     0},
    // Lines are read whole: a row of 100 numbers is far longer than 255 characters.
    {"wide_rows",
     [] {
         // A hundred values, 1001.0 through 1100.0, separated by two spaces. Indicators 100 and 1
         // therefore select 1100 and 1001.
         std::string row;
         for (int k = 1; k <= 100; ++k) row += std::to_string(1000 + k) + ".0  ";
         return row + "\n" + row + "\n";
     }(),
     {"100", "1"},
     "",
     CrLf({"2", "2", Int23(1100), Int23(1100), Int23(1001), Int23(1001)}),
     0},
    {"no_numbers_at_all",
     "Just words.\nAnd more words.\n",
     {},
     Lines({"Error: no numbers were found in the input file in.dat."}),
     std::nullopt,
     1},
    {"empty_input", "", {}, Lines({"Error: no numbers were found in the input file in.dat."}), std::nullopt, 1},
};

class Conversion : public testing::TestWithParam<Case> {};

TEST_P(Conversion, ConsoleOutputAndExitCode) {
    const Case& c = GetParam();
    ScratchDir dir;
    dir.write("in.dat", c.input);
    // The indicators follow the two file names, in the order the case lists them.
    std::vector<std::string> args{"in", "out"};
    args.insert(args.end(), c.indicators.begin(), c.indicators.end());
    const auto result = RunCol2Curv(dir, args);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(result.exit_code, c.exit_code);
    // A case with no expected output is a failed run, and it must not leave out.dat behind.
    if (c.output) {
        ASSERT_TRUE(dir.exists("out.dat"));
        EXPECT_EQ(dir.read("out.dat"), *c.output);
    } else {
        EXPECT_FALSE(dir.exists("out.dat"));
    }
}

// Test names come from Case::name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Col2Curv, Conversion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Col2CurvUsage, FewerThanTwoParametersShowTheUsageText) {
    const std::string usage = Lines({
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
    });
    ScratchDir dir;
    dir.write("in.dat", kTable);
    // Runs once with no parameters and once with only the input name; both must print the usage
    // text and fail.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"in"}}) {
        const auto result = RunCol2Curv(dir, args);
        EXPECT_EQ(result.console, usage);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_FALSE(dir.exists("out.dat"));
    }
}

// Names that already carry an extension get no ".dat" added. The old contents of curves.crv must
// be replaced entirely, not appended to.
TEST(Col2CurvFiles, NamesKeepTheirExtensionsAndTheOutputIsReplaced) {
    ScratchDir dir;
    dir.write("table.txt", kTable);
    dir.write("curves.crv", "old contents that must go\n");
    const auto result = RunCol2Curv(dir, {"table.txt", "curves.crv", "2"});
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(dir.read("curves.crv"), Body({"1", "10"}, {2}));
}

TEST(Col2CurvFiles, MissingInputIsReportedByName) {
    ScratchDir dir;
    const auto result = RunCol2Curv(dir, {"absent", "out"});
    // The extension ".dat" is added to the bare name before the name is reported.
    EXPECT_EQ(result.console, Lines({"File absent.dat does not exist.  Program halted."}));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_FALSE(dir.exists("out.dat"));
}

// Failures of the file system end the run with the run-time error report; none may loop or
// pass for success.
TEST(Col2CurvFiles, UnreadableInputAndUnwritableOutputStopWithTheirCode) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int code;
    } kFailures[] = {
        {"input_is_a_directory", {"folder", "out"}, 5},
        {"output_device_full", {"in", "full"}, 101},
    };
    for (const auto& f : kFailures) {
        SCOPED_TRACE(f.name);
        ScratchDir dir;
        dir.write("in.dat", kTable);
        std::filesystem::create_directory(dir.path() / "folder.dat");
        std::filesystem::create_symlink("/dev/full", dir.path() / "full.dat");
        const auto result = RunCol2Curv(dir, f.args);
        EXPECT_EQ(result.exit_code, f.code);
        // rfind with position 0 only matches at the start, so this checks that the console text
        // begins with the report.
        EXPECT_EQ(result.console.rfind("Runtime error " + std::to_string(f.code) + " at ", 0), 0u) << result.console;
        // Exactly one line of console text: the report alone, with nothing printed before it.
        EXPECT_EQ(std::count(result.console.begin(), result.console.end(), '\n'), 1) << result.console;
    }
}

// Counts are not 16-bit and there is no fixed table of indicators.
TEST(Col2CurvLimits, AMillionRowsAndTenThousandIndicators) {
    ScratchDir dir;
    {
        std::string table;
        // Each line is at most twelve bytes ("1000000 0.5\n"), so this reserve covers the whole
        // table without a reallocation.
        table.reserve(16'000'000);
        for (int k = 1; k <= 1'000'000; ++k) table += std::to_string(k) + " 0.5\n";
        dir.write("in.dat", table);
    }
    std::vector<std::string> args{"in", "out"};
    // The (count, value) overload of insert: ten thousand "2" arguments.
    args.insert(args.end(), 10'000, "2");
    const auto result = RunCol2Curv(dir, args);
    EXPECT_EQ(result.console, "");
    ASSERT_EQ(result.exit_code, 0);
    const std::string out = dir.read("out.dat");
    const std::string half = Sci("5", -1) + "\r\n";
    // A 12-byte header, then 2 columns × 1,000,000 rows of 25 bytes each (23 characters plus CR
    // LF): 50,000,012 bytes in all.
    ASSERT_EQ(out.size(), std::string("2\r\n1000000\r\n").size() + 2'000'000 * half.size());
    EXPECT_EQ(out.substr(0, 12), "2\r\n1000000\r\n");
    // The first value after the header and the last value in the file are both 0.5, so column 2
    // comes out at both ends.
    EXPECT_EQ(out.substr(12, half.size()), half);
    EXPECT_EQ(out.substr(out.size() - half.size()), half);
}

}  // namespace
