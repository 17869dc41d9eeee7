// The header record: reading, writing, and the refusals.
#include "datasubs/datasubs.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Every test gets string-stream console output and a freshly initialised header_. Read and
// write_back go through real files in the temporary directory, so tests compare exact bytes.
class HeaderTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        set_console(console_in_, console_);
        INIT_HEADER(header_);
    }
    void TearDown() override {
        reset_console();
        TempDirTest::TearDown();
    }

    // Reads the header of content; returns the exit code of a stop, or -1.
    int Read(const std::string& content) {
        TextInput in;
        in.open(write("in.dat", content));
        try {
            // READ_HEADER fills header_ in place without resetting it, which is why several tests
            // call INIT_HEADER before reading again.
            READ_HEADER(in, header_);
            std::string_view rest;
            // The next line after the header is kept so tests can check where READ_HEADER left the
            // file.
            if (in.read_line(rest)) first_body_line_ = rest;
        } catch (const RuntimeError& e) {
            console_ << e.report() << '\n';
            return e.code();
        } catch (const ProgramHalt& h) {
            return h.exit_code();
        }
        return -1;
    }

    // Writes header_; returns the exit code of a stop, or -1. written_ holds the file.
    int write_back() {
        int code = -1;
        {
            TextOutput out;
            out.create(path("out.dat"));
            try {
                WRITE_HEADER(out, header_);
                out.close();
            } catch (const ProgramHalt& h) {
                code = h.exit_code();
            }
        }
        // Qualified because the member Read hides the base class's Read.
        written_ = TempDirTest::Read("out.dat");
        return code;
    }

    std::istringstream console_in_;
    std::ostringstream console_;
    DATA_HEADER header_;
    std::string first_body_line_;
    std::string written_;
};

// Zero in the 23-character form: a blank sign, 15 significant digits and four exponent digits.
const std::string kReal23Zero = " 0.00000000000000E+0000";

// Block -1 holds two title lines kept verbatim, with blanks. Block -3 holds four limits. Then come
// the line count 2 and the point count 5. On writing, the limits take the 23-character form:
// "10.5" becomes " 1.05000000000000E+0001" and "0" becomes kReal23Zero.
TEST_F(HeaderTest, TitleAndLimitsRoundTrip) {
    ASSERT_EQ(Read("-1\r\nFirst title\r\n  second, blanks kept \r\n-3\r\n0\r\n10.5\r\n-2\r\n2E3\r\n2\r\n5\r\n1.5\r\n"),
              -1);
    EXPECT_TRUE(header_.HAS_TITLE);
    EXPECT_TRUE(header_.HAS_LIMITS);
    EXPECT_FALSE(header_.HAS_ICONS);
    EXPECT_FALSE(header_.HAS_COMMANDS);
    EXPECT_EQ(header_.TEXT_COUNT, 0);
    EXPECT_EQ(header_.LINE_COUNT, 2);
    EXPECT_EQ(header_.POINT_COUNT, 5);
    EXPECT_EQ(first_body_line_, "1.5") << "the file is left at the first body line";

    ASSERT_EQ(write_back(), -1);
    EXPECT_EQ(written_, "-1\r\nFirst title\r\n  second, blanks kept \r\n-3\r\n" + kReal23Zero +
                            "\r\n 1.05000000000000E+0001\r\n-2.00000000000000E+0000\r\n 2.00000000000000E+0003\r\n"
                            "2\r\n5\r\n");
}

TEST_F(HeaderTest, AllBlocksRoundTrip) {
    // The file is already in written form, so the round trip must reproduce it byte for byte. It
    // has three icons with an empty middle one, two text fields of x, y and text with the second
    // text empty, and counts 32768 and 70000, both beyond int16_t.
    const std::string file =
        "-1\r\nT1\r\nT2\r\n"
        "-2\r\n3\r\nicon a\r\n\r\nicon c\r\n"
        "-3\r\n" +
        kReal23Zero + "\r\n" + kReal23Zero + "\r\n" + kReal23Zero + "\r\n" + kReal23Zero +
        "\r\n"
        "-4\r\n2\r\n 1.00000000000000E+0000\r\n 2.00000000000000E+0000\r\nfirst text\r\n"
        "-3.00000000000000E+0000\r\n 4.00000000000000E-0001\r\n\r\n"
        "32768\r\n70000\r\n";
    ASSERT_EQ(Read(file), -1);
    EXPECT_EQ(header_.ICON_COUNT, 3);
    EXPECT_EQ(header_.ICON_SPEC[1], "");
    EXPECT_EQ(header_.TEXT_COUNT, 2);
    EXPECT_EQ(header_.TEXT_FIELD[1].FIELD_X, -3.0);
    EXPECT_EQ(header_.LINE_COUNT, 32768) << "counts are 32-bit";
    EXPECT_EQ(header_.POINT_COUNT, 70000);
    ASSERT_EQ(write_back(), -1);
    EXPECT_EQ(written_, file);
}

TEST_F(HeaderTest, BlocksThatVanishOnWriting) {
    // An icon block with no specifiers is valid and is written back.
    ASSERT_EQ(Read("-2\r\n0\r\n1\r\n4\r\n"), -1);
    EXPECT_TRUE(header_.HAS_ICONS);
    ASSERT_EQ(write_back(), -1);
    EXPECT_EQ(written_, "-2\r\n0\r\n1\r\n4\r\n");

    // A text block of 0 fields and a command block are dropped.
    INIT_HEADER(header_);
    // The -5 block runs up to its END line, the blank line included; "3" and "4" after it are the
    // counts. Only the titles and counts are written back.
    ASSERT_EQ(Read("-1\r\na\r\nb\r\n-4\r\n0\r\n-5\r\nw 0 0 1 1\r\n\r\nl 0 0 1 1\r\nEND\r\n3\r\n4\r\n"), -1);
    EXPECT_TRUE(header_.HAS_COMMANDS);
    EXPECT_EQ(header_.TEXT_COUNT, 0);
    ASSERT_EQ(write_back(), -1);
    EXPECT_EQ(written_, "-1\r\na\r\nb\r\n3\r\n4\r\n");
}

TEST_F(HeaderTest, ReadKeepsFieldsOfAbsentBlocks) {
    ASSERT_EQ(Read("-2\r\n2\r\nx\r\ny\r\n-3\r\n1\r\n2\r\n3\r\n4\r\n-4\r\n1\r\n5\r\n6\r\nt\r\n1\r\n1\r\n"), -1);
    // Read again without INIT_HEADER: the flags of blocks this file lacks are cleared, but their
    // fields keep the first file's values. The text count is reset, and the line count comes from
    // the new file.
    ASSERT_EQ(Read("-5\r\nend\r\n2\r\n3\r\n"), -1);
    EXPECT_FALSE(header_.HAS_ICONS);
    EXPECT_FALSE(header_.HAS_LIMITS);
    EXPECT_EQ(header_.ICON_COUNT, 2);
    EXPECT_EQ(header_.ICON_SPEC[1], "y");
    EXPECT_EQ(header_.X_MAX, 2.0);
    EXPECT_EQ(header_.TEXT_COUNT, 0) << "the text count is always set";
    EXPECT_EQ(header_.LINE_COUNT, 2);
}

// An empty console marks a file that must read through, with code -1 and no output.
struct Refusal {
    const char* name;
    std::string file;
    std::string console;
};

// Shared by a lone zero, an empty file, a file cut short, and blocks out of order or repeated.
const std::string kLineCountMessage =
    "The data file contains erroneous information; the number of lines is less\n"
    "than 1, and is not a valid plot file \"flag\".\n";

// Builds n specifier lines "icon 1" to "icon n", each ended by CR LF.
std::string icon_lines(int n) {
    std::string lines;
    for (int k = 1; k <= n; ++k) lines += "icon " + std::to_string(k) + "\r\n";
    return lines;
}

// A refusal is no success: exit code 1. None of them may loop.
TEST_F(HeaderTest, Refusals) {
    // Sixteen icons is the limit and reads. Seventeen, or 26 text fields, is refused right after
    // the count, with no specifiers following.
    const Refusal kCases[] = {
        {"sixteen icons accepted", "-2\r\n16\r\n" + icon_lines(16) + "1\r\n1\r\n", ""},
        {"seventeen icons", "-2\r\n17\r\n", "\nThe data file specifies more than the allowed 16 icon specifiers.\n"},
        {"only a zero", "0\r\n", kLineCountMessage},
        {"empty file", "", kLineCountMessage},
        {"cut short in the title", "-1\r\nonly one title\r\n", kLineCountMessage},
        {"blocks out of order", "-2\r\n0\r\n-1\r\na\r\nb\r\n1\r\n1\r\n", kLineCountMessage},
        {"block twice", "-3\r\n0\r\n0\r\n0\r\n0\r\n-3\r\n1\r\n1\r\n", kLineCountMessage},
        {"26 text fields", "-4\r\n26\r\n",
         "\nThe data file " + path("in.dat") + " specifies more than the allowed 25 text fields.\n"},
        {"commands without END", "-5\r\nl 0 0 1 1\r\n\r\n",
         "\nThe data file " + path("in.dat") + " ends inside its drawing commands; the closing END line is missing.\n"},
    };
    for (const auto& c : kCases) {
        console_.str("");
        INIT_HEADER(header_);
        const int code = Read(c.file);
        // A case with expected console text must stop with exit code 1; a case without must read
        // through.
        EXPECT_EQ(code, c.console.empty() ? -1 : 1) << c.name;
        EXPECT_EQ(console_.str(), c.console) << c.name;
    }
}

TEST_F(HeaderTest, MalformedNumbersAreRunTimeError106) {
    const struct {
        std::string file;
        const char* report;
    } kCases[] = {
        {"3.0\r\n4\r\n", "line 1."},    {"1\r\n4 points\r\n", ""},  // a remark after the number is fine
        {"-2\r\n70000\r\n", "line 2."}, {"-3\r\n0\r\n0\r\nnan\r\n0\r\n1\r\n1\r\n", "line 4."},
        {"\r\n\r\n-1x\r\n", "line 3."},
    };
    for (const auto& c : kCases) {
        console_.str("");
        INIT_HEADER(header_);
        const int code = Read(c.file);
        // An empty report marks a file that must read without error: "4 points" keeps a remark
        // after its number.
        if (*c.report == '\0') {
            EXPECT_EQ(code, -1) << c.file;
            continue;
        }
        EXPECT_EQ(code, 106) << c.file;
        EXPECT_EQ(console_.str(), "Runtime error 106 at " + path("in.dat") + " " + c.report + "\n");
    }
}

TEST_F(HeaderTest, WriterRefusesMoreThanSixteenIcons) {
    // Writing 20 icons is refused with exit code 1, and out.dat is never created.
    header_.HAS_ICONS = true;
    header_.ICON_COUNT = 20;
    header_.LINE_COUNT = 1;
    header_.POINT_COUNT = 1;
    EXPECT_EQ(write_back(), 1);
    EXPECT_EQ(written_, "");  // a refused output never reaches its name
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.dat"));
    EXPECT_EQ(console_.str(), "\nThe data file record specifies more than the allowed 16 icon specifiers.\n");

    // With the icon flag cleared, the count of 20 no longer matters, and only the line and point
    // counts are written.
    header_.HAS_ICONS = false;
    console_.str("");
    EXPECT_EQ(write_back(), -1);
    EXPECT_EQ(written_, "1\r\n1\r\n");
    EXPECT_EQ(console_.str(), "");
}

}  // namespace
