// Number tokens and the two written real forms.
#include "datasubs/datasubs.h"
#include "datasubs/read_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>
#include <algorithm>
#include <limits>
#include <string>

namespace {

struct RealTokenCase {
    const char* token;
    bool ok;
    double value;
};

// The C library would take several of the refused forms.
constexpr RealTokenCase kRealTokens[] = {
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
    {"-+1", false, 0},
    {"+", false, 0},
    {"+.", false, 0},
    {"+inf", false, 0},
    {"-nan", false, 0},
    {"NAN", false, 0},
    {"nan(1)", false, 0},
    {"1e+-5", false, 0},
    {"1e5.0", false, 0},
    {" 1", false, 0},
    {"1 ", false, 0},
    {"dotted", false, 0},
    {"1E400", false, 0},  // beyond the range of the value type
    {"-1E400", false, 0},
    // Below the smallest double: zero, as the table converter reads it; the overflow check
    // must not catch these.
    {"1E-400", true, 0},
    {"-1e-400", true, 0},
    {"0.000001e-320", true, 0},
    {"1000000000e-330", true, 1e-321},
    {"0.0000e99999", true, 0},
    {"10000e-99999999999999999999", true, 0},
    {"0.001e312", false, 0},  // 1e309: above them
};

TEST(ParseReal, AcceptsOnlyTheDataFileSyntax) {
    for (const auto& c : kRealTokens) {
        double value = -999.0;
        EXPECT_EQ(parse_real(c.token, value), c.ok) << '"' << c.token << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.token;
        }
    }
}

TEST(ParseReal, LongTokenIsReadWhole) {
    // 70 digits: every one of them counts, not only the first 64.
    const std::string token = "1" + std::string(69, '0');
    double value = 0.0;
    ASSERT_TRUE(parse_real(token, value));
    EXPECT_EQ(value, 1e69);
}

#if defined(__cpp_lib_to_chars)
// The reader used where the standard library has no floating-point from_chars must give the
// same value, end and range error as from_chars for every kind of input, the refused included.
TEST(ParseReal, FallbackReaderMatchesFromChars) {
    std::vector<std::string> tokens = {
        "0",
        "-0",
        "1",
        "-1.5",
        "12.",
        ".5",
        "-.5",
        ".",
        "-",
        "",
        "+1",
        " 1",
        "1 ",
        "1e",
        "1e+",
        "1E-",
        "1e5x",
        "2.5E+3",
        "2.5e-3",
        "7E0012",
        "1.7976931348623157e308",
        "1.8e308",
        "4.9e-324",
        "2e-324",
        "3e-324",
        "1e-310",
        "2.2250738585072011e-308",
        "1E-400",
        "-1e-400",
        "0e-99999",
        "0.000001e-320",
        "1000000000e-330",
        "0.001e312",
        "1E400",
        "0x10",
        "1,5",
        "9007199254740993",
        "0.1000000000000000055511151231257827021181583404541015625",
        "123456789012345678901234567890e-10",
        "5e-1x",
        "1..2",
        "1e1.5",
    };
    std::mt19937_64 random(15);
    for (int i = 0; i < 2000; ++i) {
        const double d = std::bit_cast<double>(random());
        if (!std::isfinite(d)) continue;
        char buf[64];
        const auto end =
            std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, static_cast<int>(i % 20));
        tokens.emplace_back(buf, end.ptr);
    }
    for (const std::string& t : tokens) {
        double want = -7.0;
        double got = -7.0;
        const auto a = std::from_chars(t.data(), t.data() + t.size(), want, std::chars_format::general);
        const auto b = datasubs::read_double_c_locale(t.data(), t.data() + t.size(), got);
        EXPECT_EQ(b.ec, a.ec) << '"' << t << '"';
        EXPECT_EQ(b.ptr - t.data(), a.ptr - t.data()) << '"' << t << '"';
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want)) << '"' << t << '"';
    }
}
#endif

TEST(ParseInt, SignDigitsAndRange) {
    struct Case {
        const char* token;
        bool ok32;
        bool ok16;
        std::int32_t value;
    };
    constexpr Case kCases[] = {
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
    for (const auto& c : kCases) {
        std::int32_t v32 = -1;
        std::int16_t v16 = -1;
        EXPECT_EQ(parse_int32(c.token, v32), c.ok32) << c.token;
        EXPECT_EQ(parse_int16(c.token, v16), c.ok16) << c.token;
        if (c.ok32) {
            EXPECT_EQ(v32, c.value) << c.token;
        }
        if (c.ok16) {
            EXPECT_EQ(v16, c.value) << c.token;
        }
    }
}

struct FormCase {
    double value;
    const char* real17;  // nullptr: refused
    const char* real23;
};

// Ties are values whose exact binary value ends in a 5 just after the last
// kept digit; the shortest decimal form of a double is no guide to them.
const FormCase kForms[] = {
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

TEST(RealForms, SeventeenAndTwentyThreeCharacters) {
    for (const auto& c : kForms) {
        char out17[kReal17Width + 1] = {};
        char out23[kReal23Width + 1] = {};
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

TEST(RealForms, NotFiniteIsRefused) {
    char out[kReal23Width] = {};
    for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(FORMAT_REAL17(v, out));
        EXPECT_FALSE(FORMAT_REAL23(v, out));
    }
    EXPECT_THROW(real17_str(1e200), std::invalid_argument);
}

// Every written value reads back as a number field, within the form's precision.
TEST(RealForms, ReadBack) {
    const auto read_back = [](std::string field) {
        if (field.front() == ' ') field.erase(0, 1);
        double value = 0.0;
        EXPECT_TRUE(parse_real(field, value)) << field;
        return value;
    };
    for (const double v : {3.14159265358979, -2.718281828459045e-42, 6.02214076e23, 1.0 / 3.0}) {
        EXPECT_NEAR(read_back(real17_str(v)), v, std::fabs(v) * 5e-11);
        EXPECT_NEAR(read_back(real23_str(v)), v, std::fabs(v) * 5e-15);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The written forms against a plain exact reference
// ---------------------------------------------------------------------------

namespace {

// value = DIGITS * 10^-SCALE exactly, DIGITS a decimal integer without leading zeros.
struct ExactDecimal {
    std::string digits;
    int scale;
};

// Every double is m * 2^e, that is m * 2^e (e >= 0) or m * 5^-e / 10^-e (e < 0): an integer
// times a power of ten, worked out with schoolbook arithmetic in base 10^9.
ExactDecimal exact(double a) {
    int e = 0;
    const double f = std::frexp(a, &e);
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    e -= 53;
    std::vector<std::uint64_t> limbs{m % 1000000000, m / 1000000000 % 1000000000, m / 1000000000000000000};
    const auto multiply = [&](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t v = limb * factor + carry;
            limb = v % 1000000000;
            carry = v / 1000000000;
        }
        while (carry) {
            limbs.push_back(carry % 1000000000);
            carry /= 1000000000;
        }
    };
    const int scale = e < 0 ? -e : 0;
    for (int k = e < 0 ? -e : e; k > 0; k -= 13) {
        const int step = k < 13 ? k : 13;
        std::uint64_t factor = 1;
        for (int i = 0; i < step; ++i) factor *= (e < 0 ? 5 : 2);
        multiply(factor);
    }
    std::string digits;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        std::string part = std::to_string(*it);
        digits += digits.empty() ? part : std::string(9 - part.size(), '0') + part;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return {digits, scale};
}

// The form as the data files define it: p significant digits rounded half up (a dropped part of
// one half or more rounds the magnitude up), exp_width exponent digits; empty when it needs more.
std::string reference_form(double value, int p, int exp_width) {
    std::string digits(static_cast<std::size_t>(p), '0');
    int exp10 = 0;
    if (value != 0.0) {
        const ExactDecimal d = exact(std::fabs(value));
        exp10 = static_cast<int>(d.digits.size()) - 1 - d.scale;
        std::string kept = d.digits.substr(0, static_cast<std::size_t>(p));
        kept.resize(static_cast<std::size_t>(p), '0');
        if (d.digits.size() > static_cast<std::size_t>(p) && d.digits[static_cast<std::size_t>(p)] >= '5') {
            int i = p - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                kept = "1" + kept.substr(0, static_cast<std::size_t>(p - 1));
                ++exp10;
            } else {
                ++kept[static_cast<std::size_t>(i)];
            }
        }
        digits = kept;
    }
    std::string exponent = std::to_string(std::abs(exp10));
    if (exponent.size() > static_cast<std::size_t>(exp_width)) return "";
    exponent.insert(0, static_cast<std::size_t>(exp_width) - exponent.size(), '0');
    return std::string(value < 0 ? "-" : " ") + digits[0] + "." + digits.substr(1) + "E" + (exp10 < 0 ? "-" : "+") +
           exponent;
}

void expect_forms(double v) {
    char out17[kReal17Width] = {};
    char out23[kReal23Width] = {};
    const std::string want17 = reference_form(v, 11, 2);
    const bool ok17 = FORMAT_REAL17(v, out17);
    EXPECT_EQ(ok17, !want17.empty()) << std::hexfloat << v;
    if (ok17) {
        EXPECT_EQ(std::string(out17, kReal17Width), want17) << std::hexfloat << v;
    }
    ASSERT_TRUE(FORMAT_REAL23(v, out23)) << std::hexfloat << v;
    EXPECT_EQ(std::string(out23, kReal23Width), reference_form(v, 15, 4)) << std::hexfloat << v;
}

}  // namespace

// Values near every power of ten, every power of two (each an exact tie at some length, 2^-16
// among them), decimal ties of 12 and 16 digits, integers, and random bit patterns over the
// whole range, subnormals included: the fast integer path, the carry into a new power of ten
// and the slow path all meet the reference.
TEST(RealForms, MatchTheExactReference) {
    std::vector<double> values;
    for (int k = -323; k <= 308; ++k) {
        const double p = std::pow(10.0, k);
        double down = p;
        double up = p;
        for (int i = 0; i < 3; ++i) {
            down = std::nextafter(down, 0.0);
            up = std::nextafter(up, INFINITY);
        }
        values.insert(values.end(), {p, down, up, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    for (int k = -1074; k <= 1023; ++k) values.push_back(std::ldexp(1.0, k));
    for (int k = -60; k <= 60; ++k) values.push_back(std::ldexp(3.0, k));
    std::mt19937_64 random(8);
    for (int i = 0; i < 3000; ++i) {
        // d.ddddddddddd5 and d.ddddddddddddddd5 times a power of ten: ties in decimal, seldom in binary.
        const auto mantissa = static_cast<long long>(random() % 900000000000ULL + 100000000000ULL);
        values.push_back(
            std::stod(std::to_string(mantissa) + "5E" + std::to_string(static_cast<int>(random() % 80) - 40)));
        const auto wide = static_cast<long long>(random() % 900000000000000ULL + 100000000000000ULL);
        values.push_back(std::stod(std::to_string(wide) + "5E" + std::to_string(static_cast<int>(random() % 80) - 40)));
        values.push_back(static_cast<double>(random() % 10000000000000000ULL));
    }
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    for (int i = 0; i < 20000; ++i) {
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 200) - 150));
    }
    for (const double v : values) {
        expect_forms(v);
        expect_forms(-v);
    }
}

// Digits copied from a token are what converting the token and writing its double gives.
TEST(RealForms, DigitsOfATokenMatchItsConvertedValue) {
    std::mt19937_64 random(23);
    const auto digits = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    std::vector<std::string> tokens = {"0",
                                       "-0",
                                       "-0.0",
                                       "+.5",
                                       "5.",
                                       "-.",
                                       "+.",
                                       ".000",
                                       "007.50",
                                       "1E300",
                                       "1E-300",
                                       "9.99999999999999E300",
                                       "1E301",
                                       "1E-301",
                                       "1e+0",
                                       "123456789012345",
                                       "1234567890123456",
                                       "1.00000000000000000000",
                                       "0.000000000000000000001",
                                       "99999999999999.95",
                                       "999999999999999",
                                       "1E",
                                       "E5",
                                       "1.2.3",
                                       "1e5x",
                                       ""};
    for (int i = 0; i < 60000; ++i) {
        std::string t = (random() % 3 == 0) ? "-" : (random() % 5 == 0 ? "+" : "");
        const int whole = static_cast<int>(random() % 9);
        const int fraction = static_cast<int>(random() % 12);
        t += std::string(random() % 4 == 0 ? random() % 3 : 0, '0') + digits(whole);
        if (fraction > 0 || random() % 4 == 0) t += "." + digits(fraction);
        if (whole == 0 && fraction == 0) t += "0";
        if (random() % 2)
            t += (random() % 2 ? "E" : "e") + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 320);
        tokens.push_back(t);
    }
    int copied = 0;
    for (const std::string& token : tokens) {
        char out[kReal23Width];
        std::memset(out, '#', sizeof out);
        if (!format_real23_digits(token, out)) {
            EXPECT_EQ(std::string(out, kReal23Width), std::string(kReal23Width, '#')) << token;
            continue;
        }
        ++copied;
        double value = 0.0;
        ASSERT_TRUE(parse_real(token == "-." || token == "+." ? "0" : token, value)) << token;
        EXPECT_EQ(std::string(out, kReal23Width), real23_str(value)) << token;
    }
    // The common shapes take the copy; only long or extreme ones are left to the conversion.
    EXPECT_GT(copied, static_cast<int>(tokens.size()) * 3 / 4);
    char out[kReal23Width];
    for (const char* refused : {"1234567890123456", "1E301", "1E-301", "1E", "E5", "1.2.3", "1e5x", ""})
        EXPECT_FALSE(format_real23_digits(refused, out)) << refused;
}

namespace {

// What the value copy writes without the digits path: the 17 characters, or "" where the
// token is refused (malformed) or its value needs a wider exponent.
std::string converted_real17(std::string_view token) {
    double value = 0.0;
    char out[kReal17Width];
    if (!parse_real(token, value) || !FORMAT_REAL17(value, out)) return "";
    return {out, kReal17Width};
}

// The digits path against the conversion: "" when it left the token to the conversion (and
// then wrote nothing), else a description of the mismatch, or "ok".
std::string real17_digits_against_conversion(std::string_view token, bool& taken) {
    char out[kReal17Width + 1];
    std::memset(out, '#', sizeof out);
    taken = format_real17_digits(token, out);
    if (!taken) {
        if (std::string_view(out, sizeof out) != std::string(sizeof out, '#')) return "refused but wrote";
        return "ok";
    }
    const std::string want = converted_real17(token);
    const std::string got(out, kReal17Width);
    if (out[kReal17Width] != '#') return "wrote beyond the form";
    if (got != want) return "gives \"" + got + "\", the conversion \"" + want + '"';
    return "ok";
}

struct Real17DigitsCase {
    const char* token;
    bool taken;  // whether the digits decide, not the conversion
};

// Each shape the digits path must get right or leave alone. The rows whose tokens the
// conversion rounds otherwise than their digits would (ties whose double lies below them,
// 16 digits whose double lies across an 11-digit midpoint) fail under a tie rounded from the
// digits or a 16th digit taken.
constexpr Real17DigitsCase kReal17DigitsCases[] = {
    // The shapes a data file holds.
    {"1.23456789012345E+00", true},
    {"-4.56700000000000E-03", true},
    {"9.87654321098765e12", true},
    {"158", true},
    {"-0.25", true},
    {"5.32", true},
    {"7.", true},
    {".5", true},
    {"-.5", true},
    {"+7", true},
    {"+.5", true},
    {"+1.5E+02", true},
    {"1E5", true},
    {"1e0000000005", true},
    // Leading zeros, and zeros before the first significant digit.
    {"000123.4500", true},
    {"0.000000012345", true},
    {"-00.00001e+5", true},
    {"0.000000000000000000001234567890123450000", true},
    {"123456789012345000000000000000", true},
    {"1000000000000000000000000000000000000000000000000000000000000000000000e-60", true},
    // Zero in every dress, the negative ones included: the conversion writes no sign.
    {"0", true},
    {"-0", true},
    {"+0", true},
    {"0.", true},
    {".0", true},
    {"-0.0E+00", true},
    {"0.00000000000000000000000000", true},
    {"-0e99", true},
    {"0e9999", true},
    {"0e99999", false},
    // Rounding at the 12th digit, and carries into the next power of ten.
    {"1.00000000004999", true},
    {"1.00000000005001", true},
    {"-1.23456789014999E+07", true},
    {"9.99999999995001", true},
    {"9.999999999949", true},
    {"-99999999999.6", true},
    {"0.999999999995001", true},
    {"9.99999999999999E+98", true},
    {"9.99999999999999E-100", true},
    {"-9.99999999999999E-101", false},
    {"9.99999999995001E+99", false},
    // Exact ties: the double's side of them decides.
    {"1.00000000005", false},
    {"9.99999999995", false},
    {"9.30381833085E+00", false},  // its double lies below: rounds down
    {"7.74010722725E+17", false},  // as well
    {"3638.29959355", false},      // as well
    {"-1.234567890150E-3", false},
    {"1.23456789015000000000000", false},
    // Fifteen significant digits and more.
    {"123456789012345", true},
    {"1.23456789012345000", true},
    {"1234567890123456", false},
    {"9.830380653349999E+15", false},  // the conversion rounds up
    {"9.708442890450001E+24", false},  // the conversion rounds down
    {"1.32949169535000001E-02", false},
    {"7.82147278764999999E-05", false},
    {"9.9999999999999999", false},
    {"0.00000000000000000000000000000000000000000000000000000001234567890123456", false},
    // Exponents at the edge of two digits.
    {"1E99", true},
    {"1E-99", true},
    {"-9.9999999999E+99", true},
    {"1E100", false},
    {"1E-100", false},
    {"10E98", true},
    {"10E99", false},
    {"0.1E-98", true},
    {"0.1E-99", false},
    {"1E400", false},
    {"1E-400", false},
    {"1e99999999999999999999", false},
    {"1e-99999999999999999999", false},
    // Not numbers of the data files.
    {"", false},
    {"+", false},
    {"-", false},
    {".", false},
    {"+.", false},
    {"-.", false},
    {"1e", false},
    {"1e+", false},
    {"1E-", false},
    {"E5", false},
    {".e5", false},
    {"inf", false},
    {"-infinity", false},
    {"nan", false},
    {"0x1A", false},
    {"0x1p3", false},
    {"1,5", false},
    {"1.5.2", false},
    {"1-2", false},
    {"+-1", false},
    {"-+1", false},
    {"--1", false},
    {"1e+-5", false},
    {"1e5.0", false},
    {"1.5D+02", false},
    // Bytes next to the digits, where eight are looked at together: '/' and ':' border them.
    {"1234567/89", false},
    {"1234567:89", false},
    {"0.12345678/", false},
    {"0.1234567:12345", false},
    {"0.12345\3776789", false},
    {"1234567812345678\x80", false},
    {" 1", false},
    {"1 ", false},
};

}  // namespace

TEST(Real17Digits, EdgeTokensMatchTheConversion) {
    for (const auto& c : kReal17DigitsCases) {
        bool taken = false;
        EXPECT_EQ(real17_digits_against_conversion(c.token, taken), "ok") << '"' << c.token << '"';
        EXPECT_EQ(taken, c.taken) << '"' << c.token << '"';
    }
    // Numbers far longer than any count: nothing overflows.
    for (const std::string& token :
         {std::string(100000, '9'), "0." + std::string(100000, '0') + "1", "1" + std::string(100000, '0') + "e-99990",
          "0." + std::string(100000, '0') + "1e100000", std::string(30000, '0') + ".25"}) {
        bool taken = false;
        EXPECT_EQ(real17_digits_against_conversion(token, taken), "ok") << token.size();
    }
}

// Random tokens in the shapes the value copy meets: those of the 23-character form and of
// printf's "% .14E" (15 digits), fixed-point numbers, short ones, and digits steered towards
// ties and runs of nines. Every shape within reach must be taken: a path that gave up on them
// would keep the output right and lose its point.
TEST(Real17Digits, RandomTokensMatchTheConversion) {
    std::mt19937_64 random(17);
    const auto digits = [&](std::size_t count) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    const auto sign = [&] { return std::string(random() % 2 ? "-" : (random() % 8 ? "" : "+")); };
    const auto exponent = [&](int width, int range) {
        const int e = static_cast<int>(random() % static_cast<unsigned>(2 * range + 1)) - range;
        std::string text = std::to_string(std::abs(e));
        if (text.size() < static_cast<std::size_t>(width))
            text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
        return std::string(random() % 4 ? "E" : "e") + (e < 0 ? "-" : "+") + text;
    };
    // Fifteen significant digits, the last four of which end the 11-digit rounding.
    const auto fifteen = [&] {
        std::string d = std::to_string(1 + random() % 9) + digits(14);
        switch (random() % 8) {
            case 0: d.replace(11, 4, "5000"); break;  // a tie
            case 1: d.replace(11, 4, random() % 2 ? "4999" : "5001"); break;
            case 2: d.replace(0, 11, std::string(11, '9')); break;  // a carry, when rounded up
            default: break;
        }
        return d;
    };

    std::vector<std::string> mismatches;
    std::size_t in_reach = 0;
    std::size_t taken_in_reach = 0;
    std::size_t taken_at_all = 0;
    const auto check = [&](const std::string& token, bool within_reach) {
        bool taken = false;
        const std::string result = real17_digits_against_conversion(token, taken);
        if (result != "ok" && mismatches.size() < 20) mismatches.push_back('"' + token + "\" " + result);
        taken_at_all += taken ? 1 : 0;
        if (within_reach) {
            ++in_reach;
            taken_in_reach += taken ? 1 : 0;
        }
    };
    for (int i = 0; i < 100000; ++i) {
        // "d.ddddddddddddddE+xx": taken unless a tie, or beyond two exponent digits.
        const std::string d = fifteen();
        const std::string e = exponent(2 + static_cast<int>(random() % 3 == 0), 110);
        const std::string token = sign() + d[0] + '.' + d.substr(1) + e;
        const int power = std::stoi(e.substr(1));
        check(token, d.substr(11) != "5000" && power > -99 && power < 99);
    }
    for (int i = 0; i < 100000; ++i) {
        // Fixed point, up to 15 significant digits once leading zeros are passed.
        const std::size_t whole = random() % 9;
        const std::size_t zeros = whole == 0 ? random() % 6 : 0;
        const std::size_t fraction = zeros + random() % (16 - whole);
        std::string token = sign() + std::string(random() % 5 == 0 ? 1 : 0, '0') + digits(whole);
        if (fraction > 0 || whole == 0)
            token += '.' + std::string(zeros, '0') + digits(fraction - std::min(fraction, zeros));
        if (whole == 0 && fraction == 0) token += '0';
        check(token, false);
    }
    for (int i = 0; i < 100000; ++i) {
        // Short values, and values of 16 and 17 digits, which the digits path leaves alone.
        const std::size_t length = 1 + random() % 17;
        std::string d = digits(length);
        if (length >= 16 && random() % 2) d.replace(11, 4, random() % 2 ? "4999" : "5000");
        std::string token = sign() + d.substr(0, 1 + random() % length);
        const std::size_t point = token.size();
        token += '.' + d.substr(point - (token[0] == '-' || token[0] == '+' ? 1 : 0));
        if (random() % 2) token += exponent(1, 40);
        check(token, false);
    }
    EXPECT_TRUE(mismatches.empty()) << [&] {
        std::string all;
        for (const std::string& m : mismatches) all += m + '\n';
        return all;
    }();
    EXPECT_EQ(taken_in_reach, in_reach);
    // The fixed and short shapes, whose digits mostly fit, are taken as well.
    EXPECT_GT(taken_at_all, in_reach + 100000);
}
