// joindat against outputs that are inputs and against hostile inputs: every
// run ends with the exact output or a clear report and a failing exit code,
// quickly, in little memory, and without a partial output left behind.
#include "joindat_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Makes a gtest parameter name by turning every character that is not a letter or digit into '_',
// so "dot dot in the path" becomes dot_dot_in_the_path; the cast keeps bytes above 127 from
// reaching isalnum as negative values.
std::string test_name(const char* text) {
    std::string name;
    for (const char ch : std::string(text)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// ---------------------------------------------------------------------------
// The output is one of the inputs, however it is spelled
// ---------------------------------------------------------------------------

struct SameFileCase {
    const char* name;
    std::vector<std::string> args;
    std::string shown;  // the output name in the message
};

// In the scratch directory: sub/a.dat and sub/b.dat (the inputs), a hard link
// sub/hard.dat and a symbolic link sub/sym.dat to sub/a.dat, a symbolic link
// sub/symb.dat to ../sub/b.dat, and a symbolic link dirlink to sub.
const SameFileCase kSameFileCases[] = {
    {"output is the first input", {"sub/a", "sub/b", "sub/a"}, "sub/a.dat"},
    {"output is the second input", {"sub/a", "sub/b", "sub/b"}, "sub/b.dat"},
    {"dot in the path", {"sub/a", "sub/b", "./sub/./a.dat"}, "./sub/./a.dat"},
    {"dot dot in the path", {"sub/a", "sub/b", "sub/../sub/b.dat"}, "sub/../sub/b.dat"},
    {"doubled slashes", {"sub/a", "sub/b", "sub//a.dat"}, "sub//a.dat"},
    {"hard link", {"sub/a", "sub/b", "sub/hard"}, "sub/hard.dat"},
    {"symbolic link to the first", {"sub/a", "sub/b", "sub/sym"}, "sub/sym.dat"},
    {"relative symbolic link to the second", {"sub/a", "sub/b", "sub/symb"}, "sub/symb.dat"},
    {"input named through the link", {"sub/sym", "sub/b", "sub/a"}, "sub/a.dat"},
    {"through a linked directory", {"sub/a", "sub/b", "dirlink/b"}, "dirlink/b.dat"},
    {"absolute path", {"sub/a", "sub/b", "<dir>/sub/a.dat"}, "<dir>/sub/a.dat"},
};

// Lets gtest print a failing parameter as its name rather than as raw bytes.
void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class SameFileTest : public JoindatDir<::testing::TestWithParam<SameFileCase>> {
protected:
    // Snapshot of everything under the scratch directory keyed by relative path: a symbolic link
    // maps to its target text, a regular file to its bytes ("?" if it cannot be read), anything
    // else to "dir".
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        // The iterator does not follow directory links by default, so dirlink is a single entry
        // and the files of sub are listed once.
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            const std::string name = fs::relative(entry.path(), dir_).string();
            // is_symlink is tested first because is_regular_file follows links and would show
            // sub/sym.dat as the contents of sub/a.dat, hiding a link that was replaced or
            // retargeted.
            tree[name] = entry.is_symlink()        ? "-> " + fs::read_symlink(entry.path()).string()
                         : entry.is_regular_file() ? Read(name).value_or("?")
                                                   : "dir";
        }
        return tree;
    }
};

TEST_P(SameFileTest, RefusedBeforeAnythingIsTouched) {
    const SameFileCase& c = GetParam();
    // Builds the tree described above kSameFileCases; sub/hard.dat shares the file of sub/a.dat,
    // and the relative target of sub/symb.dat is resolved from sub, so ../sub/b.dat names
    // sub/b.dat.
    fs::create_directory(dir_ / "sub");
    write("sub/a.dat", crlf({"1", "2", "1", "2"}));
    write("sub/b.dat", crlf({"1", "2", "3", "4"}));
    fs::create_hard_link(dir_ / "sub/a.dat", dir_ / "sub/hard.dat");
    fs::create_symlink(dir_ / "sub/a.dat", dir_ / "sub/sym.dat");
    fs::create_symlink("../sub/b.dat", dir_ / "sub/symb.dat");
    fs::create_directory_symlink(dir_ / "sub", dir_ / "dirlink");
    // Taken after every link exists, so the final comparison covers the links as well as the
    // files.
    const auto before = Tree();

    std::vector<std::string> args = c.args;
    std::string shown = c.shown;
    // Only the output argument and the expected name can start with <dir>; its five characters are
    // replaced by the absolute scratch path, so "<dir>/sub/a.dat" becomes that path followed by
    // /sub/a.dat.
    for (std::string* s : {&args[2], &shown}) {
        if (s->rfind("<dir>", 0) == 0) s->replace(0, 5, dir_.string());
    }
    const ProcessResult r = run(args);
    EXPECT_EQ(r.exit_code, 1);
    // The message repeats the output name as typed, not a resolved path, which is why shown
    // differs case by case.
    EXPECT_EQ(r.console, "The output file " + shown + " is one of the input files.  Program halted.\n");
    // Comparing whole snapshots catches a truncated a.dat, a stray c.dat and a replaced link
    // alike.
    EXPECT_EQ(Tree(), before) << "nothing may be created, truncated or removed";
}

INSTANTIATE_TEST_SUITE_P(Spellings, SameFileTest, ::testing::ValuesIn(kSameFileCases),
                         [](const auto& info) { return test_name(info.param.name); });

// The same input twice is an ordinary join, and another name for a file that
// is not an input is an ordinary output.
TEST_F(SameFileTest, AnInputTwiceIsNoConflict) {
    // a.dat is one line of one point, 5; joined with itself as "./a.dat" it gives two lines of one
    // point. out.dat is a link to a c.dat that does not exist yet, and the run writes c.dat
    // normally.
    write("a.dat", crlf({"1", "1", "5"}));
    fs::create_symlink("c.dat", dir_ / "out.dat");
    const ProcessResult r = run({"a", "./a.dat", "c"});
    EXPECT_EQ(r.exit_code, 0) << r.console;
    EXPECT_EQ(Read("c.dat"), crlf({"2", "1", " 5.0000000000E+00", " 5.0000000000E+00"}));
}

// ---------------------------------------------------------------------------
// Hostile inputs
// ---------------------------------------------------------------------------

const std::string kOne = " 1.0000000000E+00";
// Each value takes 17 characters: a sign place, one digit, a point, ten digits and a two-digit
// exponent; with CR LF a value line is 19 bytes.
const std::string kTwo = " 2.0000000000E+00";
// Expected for every header refusal in the table, among them an empty file, a lone CR and a flag
// the reader does not take, each followed by kRefusedA.
const std::string kLineCountRefused =
    "The data file contains erroneous information; the number of lines is less\n"
    "than 1, and is not a valid plot file \"flag\".\n";
// Header refusals say which input they are about, on a line of their own.
const std::string kRefusedA = "joindat: the header refused above is that of the input file a.dat.\n";
const std::string kPaddingWarning =
    "The files do not contain the same number of points per line;\n"
    "The smaller of the two will be \"zero padded\" to the length\n"
    "of the longer file.\n";
// The partner input wherever a case is about the other file only.
const std::string kGood = crlf({"1", "2", "1", "2"});  // one line of the points 1 and 2

// An icon block: -2, the count n, then the lines "icon 1" to "icon n"; icons(2) is
// "-2\r\n2\r\nicon 1\r\nicon 2\r\n".
std::string icons(int n) {
    std::string text = "-2\r\n" + std::to_string(n) + "\r\n";
    for (int k = 1; k <= n; ++k) text += "icon " + std::to_string(k) + "\r\n";
    return text;
}

std::string texts(int n) {
    std::string text = "-4\r\n" + std::to_string(n) + "\r\n";
    for (int k = 1; k <= n; ++k) text += "1\r\n2\r\ntext " + std::to_string(k) + "\r\n";
    return text;
}

std::string repeat(const std::string& s, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += s;
    return text;
}

struct HostileCase {
    const char* name;
    std::string a;  // a.dat
    std::string b;  // b.dat
    std::string console;
    int exit_code;
    // nullopt requires that no c.dat exists after the run.
    std::optional<std::string> output;  // c.dat, or none left behind
};

// Worked size for the largest point count in the first file: a.dat promises one line of 2147483647
// points and kGood one line of 2, so padding gives two lines of 2147483647 values at 19 bytes,
// 81604378586 bytes, plus 15 for "2\r\n2147483647\r\n", which is the 81604378601 in the message.
// In "8 icons and 8 make 16", substr(7) drops the seven bytes of "-2\r\n8\r\n", leaving only the
// icon lines to repeat after the combined header.
const HostileCase kHostileCases[] = {
    {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), kGood, "Runtime error 106 at a.dat line 1.\n",
     106, std::nullopt},
    {"garbage after good counts", kGood, std::string("1\r\n2\r\n\xff\xfe\x01\x02\r\n", 12),
     "Runtime error 106 at b.dat line 3.\n", 106, std::nullopt},
    {"NUL bytes are blanks", std::string("\0\0\r\n1\0\r\n2\0junk\r\n\0 5\r\n6\r\n", 23), kGood, "", 0,
     crlf({"2", "2", " 5.0000000000E+00", " 6.0000000000E+00", kOne, kTwo})},
    {"a lone CR", "\r", kGood, kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"an empty file", "", kGood, kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"an unknown flag", crlf({"-6", "1", "2", "1", "2"}), kGood, kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"a title after the icons", crlf({"-2", "0", "-1", "t", "t", "1", "2", "1", "2"}), kGood,
     kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"a block twice", crlf({"-3", "1", "2", "3", "4", "-3", "1", "2", "3", "4", "1", "2", "1", "2"}), kGood,
     kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"a negative text count is no block", crlf({"-4", "-3", "1", "2", "1", "2"}), kGood, "", 0,
     crlf({"2", "2", kOne, kTwo, kOne, kTwo})},
    {"a header promising the largest counts", crlf({"2147483647", "2147483647"}), kGood,
     kPaddingWarning + "The two files together hold more lines than a plot file can count.  Program halted.\n", 1,
     std::nullopt},
    // The padded output could never fit: that is found before the copy starts.
    {"the largest point count in the first file", crlf({"1", "2147483647"}), kGood,
     kPaddingWarning +
         "joindat: the output c.dat would take 81604378601 bytes, but the file-size limit is 67108864 bytes.\n"
         "Runtime error 101 at c.dat.\n",
     101, std::nullopt},
    // The zeros for the first file's line would come before the second file is read.
    {"the largest point count in the second file", kGood, crlf({"1", "2147483647"}),
     kPaddingWarning +
         "The file b.dat ends at line 2, before all the values that its counts promise.  Program halted.\n",
     1, std::nullopt},
    {"the second file's first line short of its count", kGood, crlf({"1", "5", "1", "2", "3"}),
     kPaddingWarning +
         "The file b.dat ends at line 5, before all the values that its counts promise.  Program halted.\n",
     1, std::nullopt},
    {"the second file's first line malformed", kGood, crlf({"1", "3", "1", "x", "3"}),
     kPaddingWarning + "Runtime error 106 at b.dat line 4.\n", 106, std::nullopt},
    {"lines of no points to pad", crlf({"2147483646", "0"}), kGood,
     kPaddingWarning + "The lines of a.dat hold no points, so JoinDat cannot pad them with zeros.  Program halted.\n",
     1, std::nullopt},
    {"lines of no points as padding", kGood, crlf({"2147483646", "0"}),
     kPaddingWarning + "The lines of b.dat hold no points, so JoinDat cannot pad them with zeros.  Program halted.\n",
     1, std::nullopt},
    {"lines of no points on both sides", crlf({"2", "0"}), crlf({"3", "0"}), "", 0, crlf({"5", "0"})},
    // Found by fuzzing: the copy once walked every one of those lines.
    {"two thousand million lines of no points", crlf({"2147483646", "0"}), crlf({"1", "0"}), "", 0,
     crlf({"2147483647", "0"})},
    {"the second file's lines padded", crlf({"1", "3", "1", "2", "3"}), kGood, kPaddingWarning, 0,
     crlf({"2", "3", kOne, kTwo, " 3.0000000000E+00", kOne, kTwo, " 0.0000000000E+00"})},
    {"scatter sets promised beyond the file", crlf({"2147483646", "0", "n", "n"}), crlf({"1", "1", "y", "y", "1", "2"}),
     "The file a.dat ends at line 4, before all the values that its counts promise.  Program halted.\n", 1,
     std::nullopt},
    {"scatter points promised beyond the file", crlf({"1", "1", "y", "y", "1", "2"}),
     crlf({"1", "2147483647", "n", "n", "1", "2"}),
     "The file b.dat ends at line 6, before all the values that its counts promise.  Program halted.\n", 1,
     std::nullopt},
    {"16 icons and 0 make 32", icons(16) + kGood, kGood,
     "\nThe data file record specifies more than the allowed 16 icon specifiers.\n", 1, std::nullopt},
    {"17 icons", icons(17) + kGood, kGood,
     "\nThe data file specifies more than the allowed 16 icon specifiers.\n" + kRefusedA, 1, std::nullopt},
    {"8 icons and 8 make 16", icons(8) + kGood, icons(8) + kGood, "", 0,
     "-2\r\n16\r\n" + repeat(icons(8).substr(7), 2) + crlf({"2", "2", kOne, kTwo, kOne, kTwo})},
    {"25 text fields", texts(25) + kGood, kGood, "", 0, std::nullopt /* checked below */},
    {"26 text fields", texts(26) + kGood, kGood,
     "\nThe data file a.dat specifies more than the allowed 25 text fields.\n" + kRefusedA, 1, std::nullopt},
    {"drawing commands ending at Ctrl-Z", crlf({"-5", "l 0 0 1 1"}) + "\x1a" + crlf({"END", "1", "2", "1", "2"}), kGood,
     "\nThe data file a.dat ends inside its drawing commands; the closing END line is missing.\n" + kRefusedA, 1,
     std::nullopt},
    {"Ctrl-Z right after the commands", crlf({"-5", "l 0 0 1 1", "END"}) + "\x1a" + crlf({"1", "2", "1", "2"}), kGood,
     kLineCountRefused + kRefusedA, 1, std::nullopt},
    {"drawing commands kept from nothing", crlf({"-1", "t1", "t2", "-5", "p 1 1", "e", "1", "2", "1", "2"}), kGood, "",
     0, crlf({"-1", "t1", "t2", "2", "2", kOne, kTwo, kOne, kTwo})},
    {"counts of 31 and 32 characters", crlf({std::string(30, '0') + "1", std::string(31, '0') + "2", "1", "2"}), kGood,
     "", 0, crlf({"2", "2", kOne, kTwo, kOne, kTwo})},
    {"a count of 31 digits", crlf({"1234567890123456789012345678901", "2", "1", "2"}), kGood,
     "Runtime error 106 at a.dat line 1.\n", 106, std::nullopt},
    // The last character of the longer token is the exponent's digit: every character counts.
    {"reals of 64 and 65 characters",
     crlf({"1", "2", "1." + std::string(62, '0'), "1." + std::string(60, '0') + "E+5"}), kGood, "", 0,
     crlf({"2", "2", kOne, " 1.0000000000E+05", kOne, kTwo})},
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileTest : public JoindatDir<::testing::TestWithParam<HostileCase>> {};

TEST_P(HostileTest, AnsweredNotObeyed) {
    const HostileCase& c = GetParam();
    write("a.dat", c.a);
    write("b.dat", c.b);
    // The 64 << 20 passed here is 67108864, the file-size limit quoted in the expected message of
    // the largest-point-count case.
    const ProcessResult r = run_process(kJoindat, {"a", "b", "c"}, dir_.string(), "", 20, 64 << 20);
    EXPECT_EQ(r.console, c.console);
    EXPECT_EQ(r.exit_code, c.exit_code);
    // Nothing is held in proportion to a count: a few block buffers only.
    EXPECT_LT(r.peak_kb, 256 * 1024);
    // This output is too long to list in the table, so only its start and the seam after the last
    // text field are checked: "text 25" must be followed by the combined line count 2 and point
    // count 2.
    if (std::string(c.name) == "25 text fields") {
        const std::string out = Read("c.dat").value_or("");
        EXPECT_EQ(out.substr(0, 8), "-4\r\n25\r\n");
        EXPECT_NE(out.find("text 25\r\n2\r\n2\r\n"), std::string::npos);
    } else {
        // Compares with nullopt as well, so a refused run must leave no c.dat behind.
        EXPECT_EQ(Read("c.dat"), c.output);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return test_name(info.param.name); });

// Counts at the edges of 16 bits are copied in full, padding included.
TEST_F(HostileTest, CountsAroundSixteenBits) {
    // 32767, 32768 and 65536 sit at and just past the signed and the unsigned 16-bit limits.
    for (const int points : {32767, 32768, 65536}) {
        SCOPED_TRACE(points);
        std::string values;
        // Values cycle 0 to 6, so the last value of the line is known: for 32768 it is 32767 % 7 =
        // 0, for 65536 it is 65535 % 7 = 1.
        for (int i = 0; i < points; ++i) values += std::to_string(i % 7) + "\r\n";
        write("a.dat", "1\r\n" + std::to_string(points) + "\r\n" + values);
        write("b.dat", kGood);
        const ProcessResult r = run({"a", "b", "c"});
        ASSERT_EQ(r.exit_code, 0) << r.console;
        const std::string out = Read("c.dat").value_or("");
        const std::string head = "2\r\n" + std::to_string(points) + "\r\n";
        // Two lines of points values at 19 bytes each: the first copies a.dat, the second holds
        // the two values of kGood and then points - 2 zeros; for 32767 that is the header plus 2 *
        // 32767 * 19 = 1245146 bytes.
        ASSERT_EQ(out.size(), head.size() + 2 * static_cast<std::size_t>(points) * 19);
        EXPECT_EQ(out.substr(0, head.size()), head);
        // Offset where the second line's values begin; the 19 bytes before it are the first line's
        // last value, compared without its CR LF.
        const std::size_t second = head.size() + static_cast<std::size_t>(points) * 19;
        EXPECT_EQ(out.substr(second - 19, 17), " " + std::to_string((points - 1) % 7) + ".0000000000E+00");
        EXPECT_EQ(out.substr(second, 38), kOne + "\r\n" + kTwo + "\r\n");
        // The very last value is padding, so the zeros reach the full count.
        EXPECT_EQ(out.substr(out.size() - 19, 17), " 0.0000000000E+00");
    }
    // As many lines as points: the line count is walked in full too.
    std::string lines;
    // a.dat holds 65536 lines of one point, 3; b.dat adds one line of one point, 4, so the output
    // holds 65537 lines.
    for (int i = 0; i < 65536; ++i) lines += "3\r\n";
    write("a.dat", "65536\r\n1\r\n" + lines);
    write("b.dat", crlf({"1", "1", "4"}));
    const ProcessResult r = run({"a", "b", "c"});
    ASSERT_EQ(r.exit_code, 0) << r.console;
    const std::string out = Read("c.dat").value_or("");
    // The header "65537\r\n1\r\n" plus 65537 values of 19 bytes; the last two values are the final
    // 3 of a.dat and the 4 of b.dat.
    EXPECT_EQ(out.size(), std::string("65537\r\n1\r\n").size() + 65537 * 19);
    EXPECT_EQ(out.substr(out.size() - 38), " 3.0000000000E+00\r\n 4.0000000000E+00\r\n");
}

}  // namespace
