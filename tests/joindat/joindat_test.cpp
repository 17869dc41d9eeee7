// joindat as a process: arguments, input files, console text, exit code, output file.
#include "joindat_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A warning, not a refusal: in the first case below it is printed and the run still exits 0.
const std::string kPaddingWarning =
    "The files do not contain the same number of points per line;\n"
    "The smaller of the two will be \"zero padded\" to the length\n"
    "of the longer file.\n";

const std::string kMixedKinds =
    "The input files are not of the same type; i.e. one is a scatter plot file\n"
    "and the other is a linear plot file.  Mixed plot types may not be combined\n"
    "with JoinDat.\n";

// Printed, with exit code 1, when no argument is given.
const std::string kUsage =
    "\n"
    "Program JoinDat: Data Join\n"
    "\n"
    "This program combines two plot files.  Both input files\n"
    "must be in plot format.  The output file will also be in\n"
    "plot format.  Either linear plot data files or scatter plot\n"
    "data files may be combined, though types cannot be mixed.\n"
    "\n"
    "The calling format is: JoinDat InFile1 InFile2 OutFile\n"
    "\n";

// A padding zero in the 17-character output format.
const std::string kZero = " 0.0000000000E+00";

// One run: the arguments as typed, the files to create in the scratch directory, the expected
// console text, exit code and c.dat; stdin_text answers the prompts for names missing from args.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> inputs;
    std::string console;
    int exit_code;
    std::optional<std::string> output;  // content of c.dat; nullopt: no such file afterwards
    std::string stdin_text = {};
};

// Like the icon block in hardening_test, but each icon line is prefix followed by k, so the output
// shows which file an icon came from.
std::string icons(int n, const char* prefix) {
    std::string text = "-2\r\n" + std::to_string(n) + "\r\n";
    for (int k = 1; k <= n; ++k) text += prefix + std::to_string(k) + "\r\n";
    return text;
}

const Case kCases[] = {
    {"linear with zero padding",
     {"a", "b", "c"},
     {{"a.dat", crlf({"2", "3", "1", "2", "3", "4", "5", "6"})}, {"b.dat", "1\n5\n10\n20\n30\n40\n50\n"}},
     kPaddingWarning,
     0,
     crlf({"3", "5", " 1.0000000000E+00", " 2.0000000000E+00", " 3.0000000000E+00", kZero, kZero, " 4.0000000000E+00",
           " 5.0000000000E+00", " 6.0000000000E+00", kZero, kZero, " 1.0000000000E+01", " 2.0000000000E+01",
           " 3.0000000000E+01", " 4.0000000000E+01", " 5.0000000000E+01"})},
    {"linear, second file shorter, header of the first kept",
     {"a.dat", "b.dat", "c.dat"},
     {{"a.dat", crlf({"-1", "Title one", "", "-3", "0", "1", "-2", "2", "1", "3", "-0.25", "1.5E-3", "6.02e23"})},
      {"b.dat", crlf({"-1", "Other title", "x", "-5", "l 0 0 1 1", "END", "1", "2", "7", "8"})}},
     kPaddingWarning,
     0,
     crlf({"-1", "Title one", "", "-3", " 0.00000000000000E+0000", " 1.00000000000000E+0000", "-2.00000000000000E+0000",
           " 2.00000000000000E+0000", "2", "3", "-2.5000000000E-01", " 1.5000000000E-03", " 6.0200000000E+23",
           " 7.0000000000E+00", " 8.0000000000E+00", kZero})},
    {"linear, same point count, integers written anew",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2   remark"})}, {"b.dat", crlf({"1", "2", "", "-3", "4"})}},
     "",
     0,
     crlf({"2", "2", " 1.0000000000E+00", " 2.0000000000E+00", "-3.0000000000E+00", " 4.0000000000E+00"})},
    {"scatter, count of the second file between the parts",
     {"a", "b", "c"},
     {{"a.dat", crlf({"2", "1", "  n", "y", "1", "2", "2", "Y", "N", "3", "4", "5", "6"})},
      {"b.dat", crlf({"1", "3", "y", "y", "7", "8", "9", "10", "11", "12"})}},
     "",
     0,
     crlf({"3",
           "1",
           "  n",
           "y",
           " 1.0000000000E+00",
           " 2.0000000000E+00",
           "2",
           "Y",
           "N",
           " 3.0000000000E+00",
           " 4.0000000000E+00",
           " 5.0000000000E+00",
           " 6.0000000000E+00",
           "3",
           "y",
           "y",
           " 7.0000000000E+00",
           " 8.0000000000E+00",
           " 9.0000000000E+00",
           " 1.0000000000E+01",
           " 1.1000000000E+01",
           " 1.2000000000E+01"})},
    {"icons 3 and 2 make 6",
     {"a", "b", "c"},
     {{"a.dat", icons(3, "first ") + crlf({"1", "1", "1"})}, {"b.dat", icons(2, "second ") + crlf({"1", "1", "2"})}},
     "",
     0,
     crlf({"-2", "6", "first 1", "first 2", "first 3", "second 1", "second 2", "", "2", "1", " 1.0000000000E+00",
           " 2.0000000000E+00"})},
    {"icons of the second file lost without a block in the first",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "1", "1"})}, {"b.dat", icons(2, "second ") + crlf({"1", "1", "2"})}},
     "",
     0,
     crlf({"2", "1", " 1.0000000000E+00", " 2.0000000000E+00"})},
    {"9 and 9 icons are too many",
     {"a", "b", "c"},
     {{"a.dat", icons(9, "a") + crlf({"1", "1", "1"})}, {"b.dat", icons(9, "b") + crlf({"1", "1", "2"})}},
     "\nThe data file record specifies more than the allowed 16 icon specifiers.\n",
     1,
     std::nullopt},
    {"mixed kinds",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "1", "n", "n", "1", "2"})}, {"b.dat", crlf({"1", "1", "5"})}},
     kMixedKinds,
     1,
     std::nullopt},
    {"first input missing",
     {"nope", "b", "c"},
     {{"b.dat", "1\r\n1\r\n1\r\n"}},
     "File nope.dat does not exist.  Program halted.\n",
     1,
     std::nullopt},
    {"second input missing",
     {"a", "nope.x", "c"},
     {{"a.dat", "1\r\n1\r\n1\r\n"}},
     "File nope.x does not exist.  Program halted.\n",
     2,
     std::nullopt},
    {"no parameter: usage", {}, {}, kUsage, 1, std::nullopt},
    {"one parameter: the other names are asked for",
     {"a"},
     {{"a.dat", crlf({"1", "1", "1"})}, {"b.dat", crlf({"1", "1", "2"})}},
     "Enter the second input file name: Enter the output file name: ",
     0,
     crlf({"2", "1", " 1.0000000000E+00", " 2.0000000000E+00"}),
     "b\nc\n"},
    {"end of input at a prompt",
     {"a"},
     {{"a.dat", crlf({"1", "1", "1"})}},
     "Enter the second input file name: \nNo file name was entered (end of input).  Program halted.\n",
     1,
     std::nullopt},
    {"a dotted line is a malformed number",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "dotted 240", "1", "2"})}, {"b.dat", crlf({"1", "2", "3", "4"})}},
     "Runtime error 106 at a.dat line 3.\n",
     106,
     std::nullopt},
    {"a value beyond the range of the value type",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2"})}, {"b.dat", crlf({"1", "2", "3", "4E999"})}},
     "Runtime error 106 at b.dat line 4.\n",
     106,
     std::nullopt},
    {"an input that ends before its counts",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2"})}, {"b.dat", crlf({"2", "2", "3", "4", "5"})}},
     "The file b.dat ends at line 5, before all the values that its counts promise.  Program halted.\n",
     1,
     std::nullopt},
    {"a scatter set cut short in its text lines",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "0", "n", "n"})}, {"b.dat", crlf({"2", "0", "n", "n", "0", "y"})}},
     "The file b.dat ends at line 6, before all the values that its counts promise.  Program halted.\n",
     1,
     std::nullopt},
    {"a value that needs a three-digit exponent",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "-1E100"})}, {"b.dat", crlf({"1", "2", "3", "4"})}},
     "The value at a.dat line 4 needs a three-digit exponent, which the output format cannot hold.  Program "
     "halted.\n",
     1,
     std::nullopt},
    {"a negative point count in the header",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2"})}, {"b.dat", crlf({"1", "-2", "5", "1", "2", "3", "4", "5"})}},
     "The point count -2 at b.dat line 2 cannot be copied by JoinDat.  Program halted.\n",
     1,
     std::nullopt},
    {"a scatter set marked dotted by a negative count",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "1", "n", "n", "1", "2"})},
      {"b.dat", crlf({"2", "1", "y", "n", "3", "4", "-2", "1", "y", "n", "5", "6"})}},
     "The point count -2 at b.dat line 7 cannot be copied by JoinDat.  Program halted.\n",
     1,
     std::nullopt},
    {"a header refused",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2"})}, {"b.dat", crlf({"0", "2"})}},
     "The data file contains erroneous information; the number of lines is less\n"
     "than 1, and is not a valid plot file \"flag\".\n"
     "joindat: the header refused above is that of the input file b.dat.\n",
     1,
     std::nullopt},
    // Editors on some systems start a UTF-8 file with a byte-order mark; values below the
    // smallest double are read as zero, as col2curv reads them.
    {"a byte-order mark and a value below the doubles",
     {"a", "b", "c"},
     {{"a.dat", "\xEF\xBB\xBF" + crlf({"1", "2", "1e-400", "-1E-999"})},
      {"b.dat",
       "\xEF\xBB\xBF"
       "1\r\n2\r\n3\r\n4\r\n"}},
     "",
     0,
     crlf({"2", "2", kZero, kZero, " 3.0000000000E+00", " 4.0000000000E+00"})},
    {"a byte-order mark only at the start",
     {"a", "b", "c"},
     {{"a.dat", crlf({"1", "2",
                      "\xEF\xBB\xBF"
                      "1",
                      "2"})},
      {"b.dat", crlf({"1", "2", "3", "4"})}},
     "Runtime error 106 at a.dat line 3.\n",
     106,
     std::nullopt},
    {"an input that cannot be opened",
     {"a", "no-such-dir/b", "c"},
     {{"a.dat", crlf({"1", "2", "1", "2"})}},
     "Runtime error 3 at no-such-dir/b.dat.\n",
     3,
     std::nullopt},
};

class JoindatTest : public JoindatDir<::testing::TestWithParam<Case>> {};

TEST_P(JoindatTest, Run) {
    const Case& c = GetParam();
    // Files are written before the run; the usage case writes none and leaves the directory empty.
    for (const auto& [name, content] : c.inputs) write(name, content);
    const ProcessResult r = run(c.args, c.stdin_text);
    EXPECT_EQ(r.console, c.console);
    EXPECT_EQ(r.exit_code, c.exit_code);
    // Checked in every case, so a case with no output argument still proves that no c.dat
    // appeared.
    EXPECT_EQ(Read("c.dat"), c.output);
}

// Same renaming as test_name in hardening_test: characters other than letters and digits become
// '_' so gtest accepts the name.
INSTANTIATE_TEST_SUITE_P(Cases, JoindatTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// A fixture for the single-run tests below; it inherits JoindatTest but never calls GetParam.
class JoindatFiles : public JoindatTest {};

// The copy once walked the body with 16-bit counts.
TEST_F(JoindatFiles, CountsAbove32767AreCopiedFully) {
    // 40000 values cycling 0 to 9, one per line, in a single line of points for both a.dat and
    // b.dat; 40000 is above 32767.
    std::string body;
    for (int i = 0; i < 40000; ++i) body += std::to_string(i % 10) + "\r\n";
    write("a.dat", "1\r\n40000\r\n" + body);
    write("b.dat", "1\r\n40000\r\n" + body);
    const ProcessResult r = run({"a", "b", "c"});
    ASSERT_EQ(r.exit_code, 0) << r.console;
    const std::string out = Read("c.dat").value_or("");
    // Two lines of 40000 values, 80000 in all, at 19 bytes each after the header; the last two are
    // 39998 % 10 = 8 and 39999 % 10 = 9.
    ASSERT_EQ(out.size(), std::string("2\r\n40000\r\n").size() + 80000 * 19);
    EXPECT_EQ(out.substr(out.size() - 38), " 8.0000000000E+00\r\n 9.0000000000E+00\r\n");
}

TEST_F(JoindatFiles, FullDiskIsDiskWriteError) {
    // /dev/full can be opened, but every write to it fails with no space left, which drives the
    // program into its write-error path.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    write("a.dat", crlf({"1", "1", "1"}));
    // The same input twice is allowed here, and the output is spelled /dev/./full; the expected
    // message repeats that name as given, with no .dat added.
    const ProcessResult r = run({"a", "a", "/dev/./full"});
    EXPECT_EQ(r.exit_code, 101);
    // Exit code 101 matches the runtime error number, as for the file-size limit in
    // hardening_test.
    EXPECT_EQ(r.console, "Runtime error 101 at /dev/./full.\n");
}

// A failed run leaves no half-written output behind that could pass for a result, and the
// user's earlier file under that name is still there.
TEST_F(JoindatFiles, FailedRunKeepsTheEarlierOutput) {
    write("c.dat", "an earlier result");
    write("a.dat", crlf({"1", "3", "1", "2", "x"}));
    const ProcessResult r = run({"a", "a", "c"});
    EXPECT_EQ(r.exit_code, 106);
    // Both the file and its content must remain.
    EXPECT_EQ(Read("c.dat"), "an earlier result");
}

}  // namespace
