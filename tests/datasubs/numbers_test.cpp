// Number tokens and the two written real forms.
#include "datasubs/datasubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct REAL_TOKEN_CASE {
    const char* token;
    bool ok;
    double value;
};

// The C library would take several of the refused forms.
constexpr REAL_TOKEN_CASE REAL_TOKENS[] = {
    {"158", true, 158.0},
    {"5.32", true, 5.32},
    {"6.02E+23", true, 6.02e23},
    {"6.02e23", true, 6.02e23},
    {"-0.25", true, -0.25},
    {"+7", true, 7.0},
    {".5", true, 0.5},
    {"7.", true, 7.0},
    {"1E-300", true, 1e-300},
    {"", false, 0},
    {"-", false, 0},
    {".", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"E5", false, 0},
    {"nan", false, 0},
    {"inf", false, 0},
    {"-infinity", false, 0},
    {"0x1A", false, 0},
    {"0x1p3", false, 0},
    {"1,5", false, 0},
    {"1.5.2", false, 0},
    {"1-2", false, 0},
    {"+-1", false, 0},
    {" 1", false, 0},
    {"1 ", false, 0},
    {"dotted", false, 0},
    {"1E400", false, 0},   // beyond the range of the value type
    {"-1E400", false, 0},
    {"1E-400", false, 0},  // so small that it would silently become zero
};

TEST(PARSE_REAL, AcceptsOnlyTheDataFileSyntax) {
    for (const auto& c : REAL_TOKENS) {
        double value = -999.0;
        EXPECT_EQ(PARSE_REAL(c.token, value), c.ok) << '"' << c.token << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.token;
        }
    }
}

TEST(PARSE_REAL, LongTokenIsReadWhole) {
    // 70 digits: every one of them counts, not only the first 64.
    const std::string token = "1" + std::string(69, '0');
    double value = 0.0;
    ASSERT_TRUE(PARSE_REAL(token, value));
    EXPECT_EQ(value, 1e69);
}

TEST(PARSE_INT, SignDigitsAndRange) {
    struct CASE {
        const char* token;
        bool ok32;
        bool ok16;
        std::int32_t value;
    };
    constexpr CASE CASES[] = {
        {"0", true, true, 0},
        {"-5", true, true, -5},
        {"+12", true, true, 12},
        {"32767", true, true, 32767},
        {"32768", true, false, 32768},
        {"-32768", true, true, -32768},
        {"-32769", true, false, -32769},
        {"2147483647", true, false, 2147483647},
        {"2147483648", false, false, 0},
        {"3.0", false, false, 0},
        {"1e3", false, false, 0},
        {"", false, false, 0},
        {"+", false, false, 0},
        {"4x", false, false, 0},
        {"0x10", false, false, 0},
    };
    for (const auto& c : CASES) {
        std::int32_t v32 = -1;
        std::int16_t v16 = -1;
        EXPECT_EQ(PARSE_INT32(c.token, v32), c.ok32) << c.token;
        EXPECT_EQ(PARSE_INT16(c.token, v16), c.ok16) << c.token;
        if (c.ok32) {
            EXPECT_EQ(v32, c.value) << c.token;
        }
        if (c.ok16) {
            EXPECT_EQ(v16, c.value) << c.token;
        }
    }
}

struct FORM_CASE {
    double value;
    const char* real17;  // nullptr: refused
    const char* real23;
};

// Ties are values whose exact binary value ends in a 5 just after the last
// kept digit; the shortest decimal form of a double is no guide to them.
const FORM_CASE FORMS[] = {
    {0.0, " 0.0000000000E+00", " 0.00000000000000E+0000"},
    {-0.0, " 0.0000000000E+00", " 0.00000000000000E+0000"},
    {1.0, " 1.0000000000E+00", " 1.00000000000000E+0000"},
    {-0.25, "-2.5000000000E-01", "-2.50000000000000E-0001"},
    {158.0, " 1.5800000000E+02", " 1.58000000000000E+0002"},
    {6.02e23, " 6.0200000000E+23", " 6.02000000000000E+0023"},
    {0.1 + 0.2, " 3.0000000000E-01", " 3.00000000000000E-0001"},
    // exact ties, rounded half up (away from zero)
    {std::ldexp(1.0, -16), " 1.5258789063E-05", " 1.52587890625000E-0005"},
    {-std::ldexp(1.0, -16), "-1.5258789063E-05", "-1.52587890625000E-0005"},
    {100000000002.5, " 1.0000000000E+11", " 1.00000000002500E+0011"},
    {100000000005.0, " 1.0000000001E+11", " 1.00000000005000E+0011"},
    {100000000015.0, " 1.0000000002E+11", " 1.00000000015000E+0011"},
    {999999999995.0, " 1.0000000000E+12", " 9.99999999995000E+0011"},
    {1000000000000005.0, " 1.0000000000E+15", " 1.00000000000001E+0015"},
    {1000000000000015.0, " 1.0000000000E+15", " 1.00000000000002E+0015"},
    {-1000000000000025.0, "-1.0000000000E+15", "-1.00000000000003E+0015"},
    // decimal forms that look like ties but are not exact in binary
    {0.999999999995, " 9.9999999999E-01", " 9.99999999995000E-0001"},
    {1.00000000005, " 1.0000000001E+00", " 1.00000000005000E+0000"},
    // exponent limits of the 17-character form
    {9.99999999994e99, " 9.9999999999E+99", " 9.99999999994000E+0099"},
    {9.99999999996e99, nullptr, " 9.99999999996000E+0099"},
    {1e100, nullptr, " 1.00000000000000E+0100"},
    {-1e100, nullptr, "-1.00000000000000E+0100"},
    {1e-99, " 1.0000000000E-99", " 1.00000000000000E-0099"},
    {9.99999999e-100, nullptr, " 9.99999999000000E-0100"},
    {std::numeric_limits<double>::max(), nullptr, " 1.79769313486232E+0308"},
    // the smallest subnormal: its shortest form is 5e-324
    {std::numeric_limits<double>::denorm_min(), nullptr, " 4.94065645841247E-0324"},
};

TEST(REAL_FORMS, SeventeenAndTwentyThreeCharacters) {
    for (const auto& c : FORMS) {
        char out17[REAL17_WIDTH + 1] = {};
        char out23[REAL23_WIDTH + 1] = {};
        const bool ok17 = FORMAT_REAL17(c.value, out17);
        EXPECT_EQ(ok17, c.real17 != nullptr) << c.value;
        if (c.real17 && ok17) {
            EXPECT_STREQ(out17, c.real17) << c.value;
        }
        if (!ok17) {
            EXPECT_STREQ(out17, "") << "nothing is written for a refused value";
        }
        ASSERT_TRUE(FORMAT_REAL23(c.value, out23)) << c.value;
        EXPECT_STREQ(out23, c.real23) << c.value;
    }
}

TEST(REAL_FORMS, NotFiniteIsRefused) {
    char out[REAL23_WIDTH] = {};
    for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(FORMAT_REAL17(v, out));
        EXPECT_FALSE(FORMAT_REAL23(v, out));
    }
    EXPECT_THROW(REAL17_STR(1e200), std::invalid_argument);
}

// Every written value reads back as a number field, within the form's precision.
TEST(REAL_FORMS, ReadBack) {
    const auto read_back = [](std::string field) {
        if (field.front() == ' ') field.erase(0, 1);
        double value = 0.0;
        EXPECT_TRUE(PARSE_REAL(field, value)) << field;
        return value;
    };
    for (const double v : {3.14159265358979, -2.718281828459045e-42, 6.02214076e23, 1.0 / 3.0}) {
        EXPECT_NEAR(read_back(REAL17_STR(v)), v, std::fabs(v) * 5e-11);
        EXPECT_NEAR(read_back(REAL23_STR(v)), v, std::fabs(v) * 5e-15);
    }
}

}  // namespace
