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

class TEXT_FILE_TEST : public TEMP_DIR_TEST {
protected:
    std::vector<std::string> LINES_OF(const std::string& content) {
        TEXT_INPUT in;
        in.OPEN(WRITE("lines.dat", content));
        std::vector<std::string> lines;
        std::string_view line;
        while (in.READ_LINE(line)) lines.emplace_back(line);
        return lines;
    }
};

constexpr std::size_t BLOCK = std::size_t{1} << 20;

TEST_F(TEXT_FILE_TEST, LineEnds) {
    struct CASE {
        std::string content;
        std::vector<std::string> lines;
    };
    const CASE CASES[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r\nb\x1a" "c\r\nd\r\n", {"a", "b"}},
        {"\x1a" "a\r\n", {}},
        {"", {}},
        {"\r\n", {""}},
        // A CR LF split between two blocks is still one line end.
        {std::string(BLOCK - 1, 'x') + "\r\ny\r\n", {std::string(BLOCK - 1, 'x'), "y"}},
        {std::string(BLOCK - 1, 'x') + "\ry\r\n", {std::string(BLOCK - 1, 'x'), "y"}},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(LINES_OF(c.content), c.lines) << "content of " << c.content.size() << " bytes: "
                                                << c.content.substr(0, 20);
    }
}

TEST_F(TEXT_FILE_TEST, OverlongLineIsCutAndItsRestSkipped) {
    const std::vector<std::string> lines = LINES_OF(std::string(BLOCK + 10, 'z') + "\r\n7\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].size(), BLOCK);
    EXPECT_EQ(lines[1], "7");

    // A number cut in the middle must not pass for a shorter one.
    TEXT_INPUT in;
    in.OPEN(WRITE("long.dat", std::string(BLOCK + 10, '1') + "\r\n"));
    double value = 0.0;
    EXPECT_EQ(READ_REAL_FIELD(in, value), FIELD_STATUS::MALFORMED);
}

// A number beyond the cut of a line that is blank up to it once vanished, and
// the next line's number was read in its place.
TEST_F(TEXT_FILE_TEST, NumberBeyondTheCutOfABlankLine) {
    TEXT_INPUT in;
    in.OPEN(WRITE("blank.dat", std::string(BLOCK + 5, ' ') + "12 remark\r\n" + std::string(2 * BLOCK, '\t') +
                                   "\r\n" + std::string(BLOCK - 1, ' ') + "345\r\n7\r\n"));
    std::int32_t value = 0;
    EXPECT_EQ(READ_INT_FIELD(in, value), FIELD_STATUS::OK);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(in.LINE_NUMBER(), 1);
    // A blank line of two blocks is passed over like any blank line; a token
    // that straddles the cut may have lost characters.
    EXPECT_EQ(READ_INT_FIELD(in, value), FIELD_STATUS::MALFORMED);
    EXPECT_EQ(in.LINE_NUMBER(), 3);
    EXPECT_EQ(READ_INT_FIELD(in, value), FIELD_STATUS::OK);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(READ_INT_FIELD(in, value), FIELD_STATUS::END_OF_FILE);
}

TEST_F(TEXT_FILE_TEST, NumberAndTextFields) {
    TEXT_INPUT in;
    in.OPEN(WRITE("fields.dat",
                  "3     some remark\r\n"    // number with a remark
                  "\r\n"                     // a text field: empty
                  "\r\n \t\r\n"              // blank lines before a number are skipped
                  "  -4.5e1\tx\r\n"          // blanks and tabs in front
                  "  two  blanks kept  \r\n" // text is taken whole
                  + std::string(300, 't') + "\r\n"
                  "12\r\n"
                  "dotted 240\r\n"
                  "1.5\r\n"));
    std::int32_t count = 0;
    double real = 0.0;
    std::string text;
    ASSERT_EQ(READ_INT_FIELD(in, count), FIELD_STATUS::OK);
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(READ_TEXT_FIELD(in, text));
    EXPECT_EQ(text, "");
    ASSERT_EQ(READ_REAL_FIELD(in, real), FIELD_STATUS::OK);
    EXPECT_EQ(real, -45.0);
    EXPECT_EQ(in.LINE_NUMBER(), 5);
    ASSERT_TRUE(READ_TEXT_FIELD(in, text));
    EXPECT_EQ(text, "  two  blanks kept  ");
    ASSERT_TRUE(READ_TEXT_FIELD(in, text));
    EXPECT_EQ(text, std::string(255, 't'));
    ASSERT_EQ(READ_INT_FIELD(in, count), FIELD_STATUS::OK) << "the field after a long text starts on the next line";
    EXPECT_EQ(count, 12);
    EXPECT_EQ(READ_REAL_FIELD(in, real), FIELD_STATUS::MALFORMED);
    EXPECT_EQ(in.WHERE(), PATH("fields.dat") + " line 9");
    ASSERT_EQ(READ_INT_FIELD(in, count), FIELD_STATUS::MALFORMED) << "an integer field takes no point";

    // Past the end a number is 0 and a text is empty, every time.
    for (int i = 0; i < 2; ++i) {
        count = 7;
        real = 7.0;
        EXPECT_EQ(READ_INT_FIELD(in, count), FIELD_STATUS::END_OF_FILE);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(READ_REAL_FIELD(in, real), FIELD_STATUS::END_OF_FILE);
        EXPECT_EQ(real, 0.0);
        text = "x";
        EXPECT_FALSE(READ_TEXT_FIELD(in, text));
        EXPECT_EQ(text, "");
    }

    in.REWIND();
    ASSERT_EQ(READ_INT_FIELD(in, count), FIELD_STATUS::OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(in.LINE_NUMBER(), 1);
}

TEST_F(TEXT_FILE_TEST, OutputEndsEveryLineWithCrLf) {
    TEXT_OUTPUT out;
    out.CREATE(PATH("out.dat"));
    out.WRITE_LINE("text");
    out.WRITE_INT_LINE(-32769);
    ASSERT_TRUE(out.WRITE_REAL17_LINE(-0.25));
    EXPECT_FALSE(out.WRITE_REAL17_LINE(1e100));
    out.WRITE_REAL23_LINE(2.0);
    out.WRITE_LINE(std::string(BLOCK + 1, 'w'));
    out.CLOSE();
    EXPECT_EQ(READ("out.dat"), "text\r\n-32769\r\n-2.5000000000E-01\r\n 2.00000000000000E+0000\r\n" +
                                   std::string(BLOCK + 1, 'w') + "\r\n");
}

int OPEN_ERROR(const std::string& name) {
    try {
        TEXT_INPUT in;
        in.OPEN(name);
    } catch (const RUNTIME_ERROR& e) {
        EXPECT_EQ(e.REPORT(), "Runtime error " + std::to_string(e.CODE()) + " at " + name + ".");
        return e.CODE();
    }
    return 0;
}

std::vector<std::string> REST_OF(TEXT_INPUT& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.READ_LINE(line)) lines.emplace_back(line);
    return lines;
}

// A pipe gives its bytes once; the inputs are read again after a rewind all the same.
TEST_F(TEXT_FILE_TEST, APipeIsReadAgainFromItsCopy) {
    ASSERT_EQ(mkfifo(PATH("pipe").c_str(), 0600), 0);
    std::thread writer([this] { std::ofstream(PATH("pipe"), std::ios::binary) << "1\r\n2\r\n3\r\n"; });
    TEXT_INPUT in;
    in.OPEN(PATH("pipe"));
    std::string_view first;
    ASSERT_TRUE(in.READ_LINE(first));
    EXPECT_EQ(first, "1");
    in.REWIND();  // before the pipe's end: the rest is taken into the copy first
    EXPECT_EQ(REST_OF(in), (std::vector<std::string>{"1", "2", "3"}));
    in.REWIND();
    EXPECT_EQ(REST_OF(in), (std::vector<std::string>{"1", "2", "3"}));
    writer.join();
}

// Standard input (here the console stream) is copied once; every opening of - reads it whole,
// with its own position.
TEST_F(TEXT_FILE_TEST, StandardInputOpenedTwiceIsOneCopy) {
    std::istringstream console("a\r\nb\r\n");
    std::ostringstream ignored;
    SET_CONSOLE(console, ignored);
    TEXT_INPUT one;
    TEXT_INPUT two;
    one.OPEN("-");
    two.OPEN("-");
    std::string_view line;
    ASSERT_TRUE(one.READ_LINE(line));
    EXPECT_EQ(line, "a");
    EXPECT_EQ(REST_OF(two), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(REST_OF(one), (std::vector<std::string>{"b"}));
    one.REWIND();
    EXPECT_EQ(REST_OF(one), (std::vector<std::string>{"a", "b"}));
    RESET_CONSOLE();
}

TEST_F(TEXT_FILE_TEST, OpenFailuresAreRunTimeErrors) {
    EXPECT_EQ(OPEN_ERROR(PATH("missing.dat")), ERR_FILE_NOT_FOUND);
    EXPECT_EQ(OPEN_ERROR(PATH("no-such-dir/a.dat")), ERR_PATH_NOT_FOUND);
    EXPECT_EQ(OPEN_ERROR(dir_.string()), ERR_ACCESS_DENIED);

    TEXT_OUTPUT out;
    try {
        out.CREATE(PATH("no-such-dir/out.dat"));
        ADD_FAILURE() << "created a file in a missing directory";
    } catch (const RUNTIME_ERROR& e) {
        EXPECT_EQ(e.CODE(), ERR_PATH_NOT_FOUND);
    }
}

TEST_F(TEXT_FILE_TEST, FullDiskIsDiskWriteError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TEXT_OUTPUT out;
    out.CREATE("/dev/full");
    out.WRITE_LINE("lost");
    try {
        out.CLOSE();
        ADD_FAILURE() << "a write to a full disk passed for a success";
    } catch (const RUNTIME_ERROR& e) {
        EXPECT_EQ(e.REPORT(), "Runtime error 101 at /dev/full.");
    }
}

}  // namespace
