// Buffered text files: line ends, Ctrl-Z, fields, and failures of open and write.
#include "datasubs/datasubs.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

namespace {

class TextFileTest : public TempDirTest {
protected:
    std::vector<std::string> lines_of(const std::string& content) {
        TextInput in;
        in.open(write("lines.dat", content));
        std::vector<std::string> lines;
        std::string_view line;
        while (in.read_line(line)) lines.emplace_back(line);
        return lines;
    }
};

constexpr std::size_t kBlock = std::size_t{1} << 20;

TEST_F(TextFileTest, LineEnds) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r\nb\x1a"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"\x1a"
         "a\r\n",
         {}},
        {"", {}},
        {"\r\n", {""}},
        // A CR LF split between two blocks is still one line end.
        {std::string(kBlock - 1, 'x') + "\r\ny\r\n", {std::string(kBlock - 1, 'x'), "y"}},
        {std::string(kBlock - 1, 'x') + "\ry\r\n", {std::string(kBlock - 1, 'x'), "y"}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(lines_of(c.content), c.lines)
            << "content of " << c.content.size() << " bytes: " << c.content.substr(0, 20);
    }
}

TEST_F(TextFileTest, OverlongLineIsCutAndItsRestSkipped) {
    const std::vector<std::string> lines = lines_of(std::string(kBlock + 10, 'z') + "\r\n7\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].size(), kBlock);
    EXPECT_EQ(lines[1], "7");

    // A number cut in the middle must not pass for a shorter one.
    TextInput in;
    in.open(write("long.dat", std::string(kBlock + 10, '1') + "\r\n"));
    double value = 0.0;
    EXPECT_EQ(read_real_field(in, value), FieldStatus::Malformed);
}

// A number beyond the cut of a line that is blank up to it once vanished, and
// the next line's number was read in its place.
TEST_F(TextFileTest, NumberBeyondTheCutOfABlankLine) {
    TextInput in;
    in.open(write("blank.dat", std::string(kBlock + 5, ' ') + "12 remark\r\n" + std::string(2 * kBlock, '\t') + "\r\n" +
                                   std::string(kBlock - 1, ' ') + "345\r\n7\r\n"));
    std::int32_t value = 0;
    EXPECT_EQ(read_int_field(in, value), FieldStatus::Ok);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(in.line_number(), 1);
    // A blank line of two blocks is passed over like any blank line; a token
    // that straddles the cut may have lost characters.
    EXPECT_EQ(read_int_field(in, value), FieldStatus::Malformed);
    EXPECT_EQ(in.line_number(), 3);
    EXPECT_EQ(read_int_field(in, value), FieldStatus::Ok);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(read_int_field(in, value), FieldStatus::EndOfFile);
}

TEST_F(TextFileTest, NumberAndTextFields) {
    TextInput in;
    in.open(write("fields.dat",
                  "3     some remark\r\n"     // number with a remark
                  "\r\n"                      // a text field: empty
                  "\r\n \t\r\n"               // blank lines before a number are skipped
                  "  -4.5e1\tx\r\n"           // blanks and tabs in front
                  "  two  blanks kept  \r\n"  // text is taken whole
                      + std::string(300, 't') +
                      "\r\n"
                      "12\r\n"
                      "dotted 240\r\n"
                      "1.5\r\n"));
    std::int32_t count = 0;
    double real = 0.0;
    std::string text;
    ASSERT_EQ(read_int_field(in, count), FieldStatus::Ok);
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(read_text_field(in, text));
    EXPECT_EQ(text, "");
    ASSERT_EQ(read_real_field(in, real), FieldStatus::Ok);
    EXPECT_EQ(real, -45.0);
    EXPECT_EQ(in.line_number(), 5);
    ASSERT_TRUE(read_text_field(in, text));
    EXPECT_EQ(text, "  two  blanks kept  ");
    ASSERT_TRUE(read_text_field(in, text));
    EXPECT_EQ(text, std::string(255, 't'));
    ASSERT_EQ(read_int_field(in, count), FieldStatus::Ok) << "the field after a long text starts on the next line";
    EXPECT_EQ(count, 12);
    EXPECT_EQ(read_real_field(in, real), FieldStatus::Malformed);
    EXPECT_EQ(in.where(), path("fields.dat") + " line 9");
    ASSERT_EQ(read_int_field(in, count), FieldStatus::Malformed) << "an integer field takes no point";

    // Past the end a number is 0 and a text is empty, every time.
    for (int i = 0; i < 2; ++i) {
        count = 7;
        real = 7.0;
        EXPECT_EQ(read_int_field(in, count), FieldStatus::EndOfFile);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(read_real_field(in, real), FieldStatus::EndOfFile);
        EXPECT_EQ(real, 0.0);
        text = "x";
        EXPECT_FALSE(read_text_field(in, text));
        EXPECT_EQ(text, "");
    }

    in.rewind();
    ASSERT_EQ(read_int_field(in, count), FieldStatus::Ok);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(in.line_number(), 1);
}

TEST_F(TextFileTest, OutputEndsEveryLineWithCrLf) {
    TextOutput out;
    out.create(path("out.dat"));
    out.write_line("text");
    out.write_int_line(-32769);
    ASSERT_TRUE(out.write_real17_line(-0.25));
    EXPECT_FALSE(out.write_real17_line(1e100));
    out.write_real23_line(2.0);
    out.write_line(std::string(kBlock + 1, 'w'));
    out.close();
    EXPECT_EQ(Read("out.dat"), "text\r\n-32769\r\n-2.5000000000E-01\r\n 2.00000000000000E+0000\r\n" +
                                   std::string(kBlock + 1, 'w') + "\r\n");
}

int open_error(const std::string& name) {
    try {
        TextInput in;
        in.open(name);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.report(), "Runtime error " + std::to_string(e.code()) + " at " + name + ".");
        return e.code();
    }
    return 0;
}

std::vector<std::string> rest_of(TextInput& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.read_line(line)) lines.emplace_back(line);
    return lines;
}

// A pipe gives its bytes once; the inputs are read again after a rewind all the same.
TEST_F(TextFileTest, APipeIsReadAgainFromItsCopy) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::thread writer([this] { std::ofstream(path("pipe"), std::ios::binary) << "1\r\n2\r\n3\r\n"; });
    TextInput in;
    in.open(path("pipe"));
    std::string_view first;
    ASSERT_TRUE(in.read_line(first));
    EXPECT_EQ(first, "1");
    in.rewind();  // before the pipe's end: the rest is taken into the copy first
    EXPECT_EQ(rest_of(in), (std::vector<std::string>{"1", "2", "3"}));
    in.rewind();
    EXPECT_EQ(rest_of(in), (std::vector<std::string>{"1", "2", "3"}));
    writer.join();
}

// Standard input (here the console stream) is copied once; every opening of - reads it whole,
// with its own position.
TEST_F(TextFileTest, StandardInputOpenedTwiceIsOneCopy) {
    std::istringstream console("a\r\nb\r\n");
    std::ostringstream ignored;
    set_console(console, ignored);
    TextInput one;
    TextInput two;
    one.open("-");
    two.open("-");
    std::string_view line;
    ASSERT_TRUE(one.read_line(line));
    EXPECT_EQ(line, "a");
    EXPECT_EQ(rest_of(two), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rest_of(one), (std::vector<std::string>{"b"}));
    one.rewind();
    EXPECT_EQ(rest_of(one), (std::vector<std::string>{"a", "b"}));
    reset_console();
}

TEST_F(TextFileTest, OpenFailuresAreRunTimeErrors) {
    EXPECT_EQ(open_error(path("missing.dat")), kErrFileNotFound);
    EXPECT_EQ(open_error(path("no-such-dir/a.dat")), kErrPathNotFound);
    EXPECT_EQ(open_error(dir_.string()), kErrAccessDenied);

    TextOutput out;
    try {
        out.create(path("no-such-dir/out.dat"));
        ADD_FAILURE() << "created a file in a missing directory";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code(), kErrPathNotFound);
    }
}

TEST_F(TextFileTest, FullDiskIsDiskWriteError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TextOutput out;
    out.create("/dev/full");
    out.write_line("lost");
    try {
        out.close();
        ADD_FAILURE() << "a write to a full disk passed for a success";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.report(), "Runtime error 101 at /dev/full.");
    }
}

}  // namespace
