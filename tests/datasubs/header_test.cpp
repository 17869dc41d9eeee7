// The header record: reading, writing, and the refusals.
#include "datasubs/datasubs.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class HEADER_TEST : public TEMP_DIR_TEST {
protected:
    void SetUp() override {
        TEMP_DIR_TEST::SetUp();
        SET_CONSOLE(console_in_, console_);
        INIT_HEADER(header_);
    }
    void TearDown() override {
        RESET_CONSOLE();
        TEMP_DIR_TEST::TearDown();
    }

    // Reads the header of content; returns the exit code of a stop, or -1.
    int READ(const std::string& content) {
        TEXT_INPUT in;
        in.OPEN(WRITE("in.dat", content));
        try {
            READ_HEADER(in, header_);
            std::string_view rest;
            if (in.READ_LINE(rest)) first_body_line_ = rest;
        } catch (const RUNTIME_ERROR& e) {
            console_ << e.REPORT() << '\n';
            return e.CODE();
        } catch (const PROGRAM_HALT& h) {
            return h.EXIT_CODE();
        }
        return -1;
    }

    // Writes header_; returns the exit code of a stop, or -1. written_ holds the file.
    int WRITE_BACK() {
        int code = -1;
        {
            TEXT_OUTPUT out;
            out.CREATE(PATH("out.dat"));
            try {
                WRITE_HEADER(out, header_);
                out.CLOSE();
            } catch (const PROGRAM_HALT& h) {
                code = h.EXIT_CODE();
            }
        }
        written_ = TEMP_DIR_TEST::READ("out.dat");
        return code;
    }

    std::istringstream console_in_;
    std::ostringstream console_;
    DATA_HEADER header_;
    std::string first_body_line_;
    std::string written_;
};

const std::string REAL23_ZERO = " 0.00000000000000E+0000";

TEST_F(HEADER_TEST, TitleAndLimitsRoundTrip) {
    ASSERT_EQ(READ("-1\r\nFirst title\r\n  second, blanks kept \r\n-3\r\n0\r\n10.5\r\n-2\r\n2E3\r\n2\r\n5\r\n1.5\r\n"),
              -1);
    EXPECT_TRUE(header_.HAS_TITLE);
    EXPECT_TRUE(header_.HAS_LIMITS);
    EXPECT_FALSE(header_.HAS_ICONS);
    EXPECT_FALSE(header_.HAS_COMMANDS);
    EXPECT_EQ(header_.TEXT_COUNT, 0);
    EXPECT_EQ(header_.LINE_COUNT, 2);
    EXPECT_EQ(header_.POINT_COUNT, 5);
    EXPECT_EQ(first_body_line_, "1.5") << "the file is left at the first body line";

    ASSERT_EQ(WRITE_BACK(), -1);
    EXPECT_EQ(written_, "-1\r\nFirst title\r\n  second, blanks kept \r\n-3\r\n" + REAL23_ZERO +
                            "\r\n 1.05000000000000E+0001\r\n-2.00000000000000E+0000\r\n 2.00000000000000E+0003\r\n"
                            "2\r\n5\r\n");
}

TEST_F(HEADER_TEST, AllBlocksRoundTrip) {
    const std::string file =
        "-1\r\nT1\r\nT2\r\n"
        "-2\r\n3\r\nicon a\r\n\r\nicon c\r\n"
        "-3\r\n" + REAL23_ZERO + "\r\n" + REAL23_ZERO + "\r\n" + REAL23_ZERO + "\r\n" + REAL23_ZERO + "\r\n"
        "-4\r\n2\r\n 1.00000000000000E+0000\r\n 2.00000000000000E+0000\r\nfirst text\r\n"
        "-3.00000000000000E+0000\r\n 4.00000000000000E-0001\r\n\r\n"
        "32768\r\n70000\r\n";
    ASSERT_EQ(READ(file), -1);
    EXPECT_EQ(header_.ICON_COUNT, 3);
    EXPECT_EQ(header_.ICON_SPEC[1], "");
    EXPECT_EQ(header_.TEXT_COUNT, 2);
    EXPECT_EQ(header_.TEXT_FIELD[1].FIELD_X, -3.0);
    EXPECT_EQ(header_.LINE_COUNT, 32768) << "counts are 32-bit";
    EXPECT_EQ(header_.POINT_COUNT, 70000);
    ASSERT_EQ(WRITE_BACK(), -1);
    EXPECT_EQ(written_, file);
}

TEST_F(HEADER_TEST, BlocksThatVanishOnWriting) {
    // An icon block with no specifiers is valid and is written back.
    ASSERT_EQ(READ("-2\r\n0\r\n1\r\n4\r\n"), -1);
    EXPECT_TRUE(header_.HAS_ICONS);
    ASSERT_EQ(WRITE_BACK(), -1);
    EXPECT_EQ(written_, "-2\r\n0\r\n1\r\n4\r\n");

    // A text block of 0 fields and a command block are dropped.
    INIT_HEADER(header_);
    ASSERT_EQ(READ("-1\r\na\r\nb\r\n-4\r\n0\r\n-5\r\nw 0 0 1 1\r\n\r\nl 0 0 1 1\r\nEND\r\n3\r\n4\r\n"), -1);
    EXPECT_TRUE(header_.HAS_COMMANDS);
    EXPECT_EQ(header_.TEXT_COUNT, 0);
    ASSERT_EQ(WRITE_BACK(), -1);
    EXPECT_EQ(written_, "-1\r\na\r\nb\r\n3\r\n4\r\n");
}

TEST_F(HEADER_TEST, ReadKeepsFieldsOfAbsentBlocks) {
    ASSERT_EQ(READ("-2\r\n2\r\nx\r\ny\r\n-3\r\n1\r\n2\r\n3\r\n4\r\n-4\r\n1\r\n5\r\n6\r\nt\r\n1\r\n1\r\n"), -1);
    ASSERT_EQ(READ("-5\r\nend\r\n2\r\n3\r\n"), -1);
    EXPECT_FALSE(header_.HAS_ICONS);
    EXPECT_FALSE(header_.HAS_LIMITS);
    EXPECT_EQ(header_.ICON_COUNT, 2);
    EXPECT_EQ(header_.ICON_SPEC[1], "y");
    EXPECT_EQ(header_.X_MAX, 2.0);
    EXPECT_EQ(header_.TEXT_COUNT, 0) << "the text count is always set";
    EXPECT_EQ(header_.LINE_COUNT, 2);
}

struct REFUSAL {
    const char* name;
    std::string file;
    std::string console;
};

const std::string LINE_COUNT_MESSAGE =
    "The data file contains erroneous information; the number of lines is less\n"
    "than 1, and is not a valid plot file \"flag\".\n";

std::string ICON_LINES(int n) {
    std::string lines;
    for (int k = 1; k <= n; ++k) lines += "icon " + std::to_string(k) + "\r\n";
    return lines;
}

// A refusal is no success: exit code 1. None of them may loop.
TEST_F(HEADER_TEST, Refusals) {
    const REFUSAL CASES[] = {
        {"sixteen icons accepted", "-2\r\n16\r\n" + ICON_LINES(16) + "1\r\n1\r\n", ""},
        {"seventeen icons", "-2\r\n17\r\n", "\nThe data file specifies more than the allowed 16 icon specifiers.\n"},
        {"only a zero", "0\r\n", LINE_COUNT_MESSAGE},
        {"empty file", "", LINE_COUNT_MESSAGE},
        {"cut short in the title", "-1\r\nonly one title\r\n", LINE_COUNT_MESSAGE},
        {"blocks out of order", "-2\r\n0\r\n-1\r\na\r\nb\r\n1\r\n1\r\n", LINE_COUNT_MESSAGE},
        {"block twice", "-3\r\n0\r\n0\r\n0\r\n0\r\n-3\r\n1\r\n1\r\n", LINE_COUNT_MESSAGE},
        {"26 text fields", "-4\r\n26\r\n",
         "\nThe data file " + PATH("in.dat") + " specifies more than the allowed 25 text fields.\n"},
        {"commands without END", "-5\r\nl 0 0 1 1\r\n\r\n",
         "\nThe data file " + PATH("in.dat") + " ends inside its drawing commands; the closing END line is missing.\n"},
    };
    for (const auto& c : CASES) {
        console_.str("");
        INIT_HEADER(header_);
        const int code = READ(c.file);
        EXPECT_EQ(code, c.console.empty() ? -1 : 1) << c.name;
        EXPECT_EQ(console_.str(), c.console) << c.name;
    }
}

TEST_F(HEADER_TEST, MalformedNumbersAreRunTimeError106) {
    const struct {
        std::string file;
        const char* report;
    } CASES[] = {
        {"3.0\r\n4\r\n", "line 1."},
        {"1\r\n4 points\r\n", ""},  // a remark after the number is fine
        {"-2\r\n70000\r\n", "line 2."},
        {"-3\r\n0\r\n0\r\nnan\r\n0\r\n1\r\n1\r\n", "line 4."},
        {"\r\n\r\n-1x\r\n", "line 3."},
    };
    for (const auto& c : CASES) {
        console_.str("");
        INIT_HEADER(header_);
        const int code = READ(c.file);
        if (*c.report == '\0') {
            EXPECT_EQ(code, -1) << c.file;
            continue;
        }
        EXPECT_EQ(code, 106) << c.file;
        EXPECT_EQ(console_.str(), "Runtime error 106 at " + PATH("in.dat") + " " + c.report + "\n");
    }
}

TEST_F(HEADER_TEST, WriterRefusesMoreThanSixteenIcons) {
    header_.HAS_ICONS = true;
    header_.ICON_COUNT = 20;
    header_.LINE_COUNT = 1;
    header_.POINT_COUNT = 1;
    EXPECT_EQ(WRITE_BACK(), 1);
    EXPECT_EQ(written_, "");  // a refused output never reaches its name
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.dat"));
    EXPECT_EQ(console_.str(), "\nThe data file record specifies more than the allowed 16 icon specifiers.\n");

    header_.HAS_ICONS = false;
    console_.str("");
    EXPECT_EQ(WRITE_BACK(), -1);
    EXPECT_EQ(written_, "1\r\n1\r\n");
    EXPECT_EQ(console_.str(), "");
}

}  // namespace
