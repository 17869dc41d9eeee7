#include "datasubs/next_number.h"

#include "datasubs/datasubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// One call's outcome: a value, or an error at a position of the repaired token.
struct Call {
    double value;
    int error;
};
constexpr Call ok(double v) { return {v, 0}; }
constexpr Call err(int position) { return {0.0, position}; }

struct LineCase {
    const char* name;
    std::string line;
    std::vector<Call> calls;
    std::string rest;  // what is left of the line after the last call
};

const LineCase kLines[] = {
    {"words_and_punctuation", "x=5, y=7", {ok(5), ok(7), err(1)}, ""},
    {"comma_is_no_token_char", "1,5", {ok(1), ok(5)}, ""},
    {"colon", "12:30", {ok(12), ok(30)}, ""},
    {"minus_inside_token", "1-2", {err(2)}, ""},
    {"lone_minus_before_number", "a - b 3", {err(2), ok(3)}, ""},
    {"word_skipped_and_trailing_e", "Energy 3.5e", {ok(3.5)}, ""},
    {"leading_points", ".5 -.25", {ok(0.5), ok(-0.25)}, ""},
    {"trailing_point_cut_with_digit", "7.", {ok(7)}, ""},
    {"empty", "", {err(1)}, ""},
    {"no_start_character", "abc EEE , ; .", {err(1)}, ""},
    {"point_at_end_skipped", "3 .", {ok(3), err(1)}, ""},
    {"cut_stops_at_other_char", "4.5kg rest", {ok(4.5)}, "kg rest"},
    {"double_e_repaired", "1EE5 2eE-1 3eee", {ok(1e5), ok(0.2), ok(3)}, ""},
    {"exponent_forms", "6.02E+23 1e-3 +7", {ok(6.02e23), ok(1e-3), ok(7)}, ""},
    {"minus_point_alone", "-.", {ok(0)}, ""},
    {"plus_point_alone", "+.", {ok(0)}, ""},
    {"two_points", "1.2.3", {err(4)}, ""},
    {"exponent_without_digits", "1E+ 2", {err(4), ok(2)}, ""},
    {"fraction_in_exponent", "1.5E2.5", {err(6)}, ""},
    {"sign_without_digits", "+E5", {err(2)}, ""},
    // The library parsers accept these; the scanner only sees their digits or rejects them.
    {"nan_and_inf_are_words", "nan inf infinity", {err(1)}, ""},
    {"hexadecimal", "0x1A", {ok(0), ok(1)}, "A"},
    {"exponent_at_bound", "1E-4998 0E4998", {ok(0), ok(0)}, ""},
    {"exponent_beyond_bound", "1E4999 1E-04999", {err(6), err(8)}, ""},
    {"overflows_a_double", "1E400 -2e308 9", {err(6), err(7), ok(9)}, ""},
    {"largest_double", "1.7976931348623157E308", {ok(1.7976931348623157e308)}, ""},
    {"long_mantissa", std::string(400, '1') + "E-399", {ok(1.1111111111111111)}, ""},
    {"negative_zero_is_zero", "-0.0", {ok(0)}, ""},
};

class NextNumberLines : public testing::TestWithParam<LineCase> {};

TEST_P(NextNumberLines, SuccessiveCallsWalkTheLine) {
    const LineCase& c = GetParam();
    std::string line = c.line;
    std::string_view view = c.line;
    for (std::size_t k = 0; k < c.calls.size(); ++k) {
        SCOPED_TRACE("call " + std::to_string(k + 1));
        std::string_view skipped = view;
        int error = -1;
        const double value = NEXT_NUMBER(line, error);
        EXPECT_EQ(error, c.calls[k].error);
        if (c.calls[k].error == 0) {
            EXPECT_DOUBLE_EQ(value, c.calls[k].value);
            EXPECT_FALSE(std::signbit(value) && value == 0.0);
        } else {
            EXPECT_TRUE(is_invalid_number(value));
        }
        // The value-free walk takes the same token and gives the same code.
        EXPECT_EQ(skip_number(skipped), c.calls[k].error);
        int view_error = -1;
        NEXT_NUMBER(view, view_error);
        EXPECT_EQ(skipped, view);
        EXPECT_EQ(std::string(view), line);
    }
    EXPECT_EQ(line, c.rest);
}

// The writing walk agrees with NEXT_NUMBER followed by FORMAT_REAL23, call by call, on lines
// made of the characters that matter to the scanner: digits, signs, points, E, blanks and junk.
TEST(NextNumberReal23, SameWalkAndSameFormAsConvertingFirst) {
    std::vector<std::string> lines;
    for (const LineCase& c : kLines) lines.push_back(c.line);
    // Exponents at and beyond the scanner's bound, with magnitudes a double holds.
    for (const char* exponent : {"E4998", "E4999", "E-4998", "E-4999", "E+04998"})
        for (const char* mantissa : {"0.", "-0.", "1"})
            lines.push_back(mantissa + std::string(4990, '0') + "1" + exponent + " 2");
    // Around the 15 significant digits that are written from the text alone: leading and
    // trailing zeros on both sides of the point, a sixteenth digit, carries that are not made.
    for (const char* token : {"123456789012345",
                              "1234567890123456",
                              "123456789012345000000",
                              "1234567890123450001",
                              "0.000123456789012345",
                              "0.0001234567890123456",
                              "-000.99999999999999949",
                              "99999999999999.95",
                              "9999999999999999",
                              "-0.000000",
                              "+000",
                              "00012.5e-07",
                              "1.00000000000000000000000001",
                              "7e99",
                              "7e-99",
                              "7e100",
                              "7E+5.",
                              "7e5e",
                              "5E-",
                              "1+2"})
        lines.push_back(std::string("x ") + token + " 3 " + token + "\t.5 -.5e1,");
    lines.push_back(std::string(200, '9') + " " + std::string(201, '9') + " 1." + std::string(200, '7') + "E-99 1");
    std::mt19937 random(3);
    const std::string alphabet = "0123456789012345678901234567890123456789+-..eE  ,x";
    for (int i = 0; i < 20000; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        std::string_view by_value = line;
        std::string_view by_form = line;
        for (int call = 0; call < 50; ++call) {
            int error = -1;
            const double value = NEXT_NUMBER(by_value, error);
            char out[kReal23Width];
            ASSERT_EQ(next_number_real23(by_form, out), error) << '"' << line << "\" call " << call;
            ASSERT_EQ(by_form, by_value) << '"' << line << '"';
            if (error == 0) {
                EXPECT_EQ(std::string(out, kReal23Width), real23_str(value)) << '"' << line << '"';
            }
            if (by_value.empty()) break;
        }
    }
}

// The counting walk and skip_number tell plain tokens from their text; they must take the tokens
// NEXT_NUMBER takes and count the numbers it converts, on the scanner's edge cases and on tokens
// near the bounds of that shortcut: 200 digits on either side of the point, two exponent digits,
// magnitudes near the ends of a double.
TEST(CountNumbers, AgreesWithTheConvertingWalk) {
    std::vector<std::string> lines;
    for (const LineCase& c : kLines) lines.push_back(c.line);
    for (const std::size_t digits : {199, 200, 201, 209, 210, 211}) {
        for (const char* exponent : {"", "E99", "E-99", "e+9", "E100", "E-100", "E308", "E-330", "E", "E+"}) {
            lines.push_back(std::string(digits, '9') + exponent + " 1 2");
            lines.push_back("1 0." + std::string(digits, '0') + "1" + exponent + " 2");
            lines.push_back("-." + std::string(digits, '1') + exponent + " x 3");
        }
    }
    for (const char* token : {"1.7976931348623157E308", "1.8E308", "9.9E307", "1E-400", "+.", "-.", "-.e5", "1e5e5",
                              "1..2", "--1", "1-2", "1E+-2", "0x1A", ".E1", "5.E", "5.e-"})
        lines.push_back(std::string("a ") + token + " 4 5");
    std::mt19937 random(11);
    const std::string alphabet = "0123456789012345678901234567890123456789+-..eE  ,x";
    for (int i = 0; i < 50000; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 60);
        for (int k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        std::int64_t want = 0;
        std::string_view converted = line;
        std::string_view skipped = line;
        for (int error = 0; !converted.empty(); ++want) {
            NEXT_NUMBER(converted, error);
            ASSERT_EQ(skip_number(skipped), error) << '"' << line << '"';
            ASSERT_EQ(skipped, converted) << '"' << line << '"';
            if (error != 0) break;
        }
        ASSERT_EQ(count_numbers_in(line), want) << '"' << line << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NextNumberLines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(NextNumber, ConvertsToTheNearestDouble) {
    // Exactness matters: the converter writes 15 significant digits of what it read.
    const struct {
        const char* text;
        double value;
    } kExact[] = {
        {"0.1", 0.1},
        {"2.2250738585072014E-308", 2.2250738585072014e-308},
        {"4.9E-324", 4.9e-324},
        {"123456789012345678", 123456789012345678.0},
        {"9007199254740993", 9007199254740992.0},
    };
    for (const auto& e : kExact) {
        std::string line = e.text;
        int error = -1;
        EXPECT_EQ(NEXT_NUMBER(line, error), e.value) << e.text;
        EXPECT_EQ(error, 0) << e.text;
    }
}

}  // namespace
