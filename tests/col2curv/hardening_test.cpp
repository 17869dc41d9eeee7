// col2curv on what users and accidents feed it: an output that is the input under another
// spelling, hostile tables, memory at scale, an output that goes away during the run.
#include "col2curv/reference.h"
#include "col2curv/run_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using col2curv_test::CrLf;
using col2curv_test::Lines;
using col2curv_test::Outcome;
using col2curv_test::Reference;
using col2curv_test::RunCol2Curv;
using col2curv_test::ScratchDir;

const std::string kTable = "1 2\n3 4\n5 6\n";

// Every spelling of the input as the output is refused before the output is created, so the
// table is still there, untouched, afterwards.
TEST(Col2CurvSameFile, OutputThatIsTheInputIsRefusedBeforeAnythingIsTruncated) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* shown;  // the output name in the message
    } kSpellings[] = {
        {"same_name", {"t.dat", "t.dat"}, "t.dat"},
        {"default_extension", {"t", "t"}, "t.dat"},
        {"dot_slash", {"t.dat", "./t.dat"}, "./t.dat"},
        {"through_a_directory", {"t", "sub/../t.dat"}, "sub/../t.dat"},
        {"hard_link", {"t", "hard"}, "hard.dat"},
        {"symbolic_link", {"t", "soft"}, "soft.dat"},
        {"input_through_a_link", {"soft", "t"}, "t.dat"},
    };
    for (const auto& s : kSpellings) {
        SCOPED_TRACE(s.name);
        ScratchDir dir;
        dir.write("t.dat", kTable);
        std::filesystem::create_directory(dir.path() / "sub");
        std::filesystem::create_hard_link(dir.path() / "t.dat", dir.path() / "hard.dat");
        std::filesystem::create_symlink("t.dat", dir.path() / "soft.dat");
        const auto result = RunCol2Curv(dir, s.args);
        EXPECT_EQ(result.console,
                  Lines({std::string("The output file ") + s.shown + " is the input file.  Program halted."}));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(dir.read("t.dat"), kTable);
    }
}

// Random bytes; a Ctrl-Z would end the file within the first few hundred of them.
std::string Random(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(random() & 0xFF);
        if (c == '\x1a') c = '\x1b';
    }
    return s;
}

std::string Tokens(int digits) {
    // Rows of three numbers whose middle one has `digits` characters (digits and a point).
    std::string row;
    std::string middle = "1." + std::string(static_cast<std::size_t>(digits - 2), '3');
    for (int k = 0; k < 3; ++k) row += "7 " + middle + " -" + middle + "E-7\n";
    return row;
}

// Each hostile table gives what the plain algorithm gives: the exact output, or the same clear
// report with a non-zero exit code. None may hang, crash or write a broken file.
TEST(Col2CurvHostileInput, EachGivesTheExactOutputOrAClearReport) {
    const struct {
        const char* name;
        std::string table;
        std::vector<std::string> indicators;
        int exit_code;
    } kCases[] = {
        {"binary_garbage", Random(1 << 16, 1), {}, 0},
        {"binary_garbage_with_indicators", Random(1 << 16, 2), {"1", "1"}, 0},
        {"nul_bytes", std::string("1 2\0 3\n4\0 5 6\n\0\0\0\n7 8 9\n", 22), {}, 0},
        {"lone_cr", "\r", {}, 1},
        {"crs_only", "\r\r\r\r", {}, 1},
        {"numbers_of_31_characters", Tokens(31), {}, 0},
        {"numbers_of_32_characters", Tokens(32), {}, 0},
        {"numbers_of_64_characters", Tokens(64), {}, 0},
        {"numbers_of_65_characters", Tokens(65), {}, 0},
        {"a_number_of_100000_digits", "1 " + std::string(100000, '9') + "E-99990\n2 3\n", {}, 0},
        {"every_line_a_word", "alpha\nbeta\r\ngamma\rdelta\n", {}, 1},
        {"huge_indicator", kTable, {"99999999999999999999"}, 1},
        {"largest_indicators", kTable, {"32767", "-32768", "1"}, 1},
        {"indicator_with_junk", kTable, {"2x"}, 1},
        {"ctrl_z_first", std::string("\x1a") + kTable, {}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        dir.write("in.dat", c.table);
        std::vector<std::string> args{"in", "out"};
        args.insert(args.end(), c.indicators.begin(), c.indicators.end());
        const auto result = RunCol2Curv(dir, args);
        const Outcome want = Reference(c.table, "in.dat", c.indicators);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(result.exit_code, want.exit_code);
        EXPECT_EQ(result.console, want.console);
        EXPECT_EQ(dir.read("out.dat"), want.output);
    }
}

// AddressSanitizer's shadow and quarantine say nothing of the program's own memory.
#ifdef __SANITIZE_ADDRESS__
constexpr long kMemoryLimitKb = 0;
#else
constexpr long kMemoryLimitKb = 64 * 1024;
#endif

// Memory follows the buffers, not the table: three lines of a million values each would need
// 75 MB held whole, to a file and to a pipe alike.
TEST(Col2CurvLimits, MemoryStaysBoundedWhateverTheTablesLength) {
    ScratchDir dir;
    std::string table;
    table.reserve(20'000'000);
    for (int k = 1; k <= 1'000'000; ++k) table += std::to_string(k) + " 0.25 -" + std::to_string(k) + "\n";
    dir.write("in.dat", table);
    table.clear();
    const std::string expected_start = "3\r\n1000000\r\n" + CrLf({" 1.00000000000000E+0000"});
    const std::size_t expected_size = 3 * 1'000'000 * 25 + 12;

    const auto to_file = RunCol2Curv(dir, {"in", "out"});
    EXPECT_EQ(to_file.exit_code, 0) << to_file.console;
    if (kMemoryLimitKb) {
        EXPECT_LT(to_file.peak_kb, kMemoryLimitKb);
    }
    const std::string out = dir.read("out.dat");
    EXPECT_EQ(out.size(), expected_size);
    EXPECT_EQ(out.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(out.substr(out.size() - 25), "-1.00000000000000E+0006\r\n");

    // The pipe: a FIFO drained by cat into a file.
    ASSERT_EQ(mkfifo(dir.file("out.fifo").c_str(), 0600), 0);
    const std::string drain = "cat '" + dir.file("out.fifo") + "' > '" + dir.file("piped.dat") + "' &";
    ASSERT_EQ(std::system(drain.c_str()), 0);
    const auto to_pipe = RunCol2Curv(dir, {"in", "out.fifo"});
    EXPECT_EQ(to_pipe.exit_code, 0) << to_pipe.console;
    if (kMemoryLimitKb) {
        EXPECT_LT(to_pipe.peak_kb, kMemoryLimitKb);
    }
    for (int i = 0; i < 500 && std::filesystem::file_size(dir.path() / "piped.dat") < expected_size; ++i)
        usleep(10'000);
    EXPECT_EQ(dir.read("piped.dat"), out);
}

// One line far longer than any table row: it is read only as far as a bounded buffer goes (the
// same in every pass), the one-row warning shows its start and its length, and memory stays
// bounded although the line becomes two million output lines.
TEST(Col2CurvLimits, AGiantLineIsReadOnlyAsFarAsMemoryAllows) {
    ScratchDir dir;
    std::string line;
    for (int k = 0; k < 6 * 1024 * 1024; ++k) line += "1 ";
    dir.write("in.dat", line + "\n");
    const auto result = RunCol2Curv(dir, {"in", "out"});
    EXPECT_EQ(result.exit_code, 0);
    if (kMemoryLimitKb) {
        EXPECT_LT(result.peak_kb, kMemoryLimitKb);
    }
    const std::string columns = std::to_string((4 << 20) / 2);
    EXPECT_EQ(result.console,
              Lines({"col2curv: 1 line longer than 4194304 characters was read only that far; the first is line 1.",
                     "Error: only one row of data was detected in the input data file.",
                     "That row has " + columns + " columns.  Since Col2Curv keys on the maximum number",
                     "of columns found in any row, it is possible that one extraneous row is",
                     "causing trouble.  Inspect the data file for this kind of problem.", "",
                     "The maximum number of columns was found on the following line:", line.substr(0, 4096),
                     "(That line is 12582912 characters long; only its first 4096 are shown.)", "",
                     "The output file will be created, but is likely to be wrong."}));
    const std::string out = dir.read("out.dat");
    const std::string head = columns + "\r\n1\r\n";
    ASSERT_EQ(out.size(), head.size() + ((4u << 20) / 2) * 25);
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_EQ(out.substr(out.size() - 25), " 1.00000000000000E+0000\r\n");
}

// A reader that goes away is a failed write, not a finished run.
TEST(Col2CurvOutputGone, APipeWhoseReaderDiesIsReported) {
    ScratchDir dir;
    std::string table;
    for (int k = 1; k <= 200'000; ++k) table += std::to_string(k) + " 2\n";
    dir.write("in.dat", table);
    ASSERT_EQ(mkfifo(dir.file("out.fifo").c_str(), 0600), 0);
    const std::string reader = "head -c 100 '" + dir.file("out.fifo") + "' > /dev/null &";
    ASSERT_EQ(std::system(reader.c_str()), 0);
    const auto result = RunCol2Curv(dir, {"in", "out.fifo"});
    EXPECT_EQ(result.exit_code, 101);
    EXPECT_EQ(result.console, Lines({"Runtime error 101 at out.fifo."}));
}

}  // namespace
