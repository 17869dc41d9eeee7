// The two written real forms, and the strict token parsers that read them back.
//
// The first eight bytes are a double, any bit pattern, and the rest a token
// for the parsers, compared with a plain grammar and the C library's
// conversions. The double, and the token's value when it reads, must come out
// in the 17- and 23-character forms exactly as their exact decimal expansion
// rounded half up to 11 and 15 digits, or be refused where the form cannot
// hold them; and any value that a reader can produce must read back from its
// form and give the same form again. The form that format_real23_digits takes
// from the token's digits must be that of the token's nearest double, and the 17-character
// form from format_real17_digits that of the token's converted value.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "datasubs/datasubs.h"
#include "fuzz_support.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// |a| rounded half up to p significant digits, from its exact expansion.
// Significant digits of the exact decimal expansion of a positive double
// (a few more do no harm): m * 2^q with m odd has -q digits after the point
// when q < 0, and none when q >= 0.
int exact_digits(double a) {
    int e2 = 0;
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &e2), 53));
    int q = e2 - 53;
    while ((m & 1U) == 0) {
        m >>= 1;
        ++q;
    }
    const int lead = static_cast<int>(std::floor(std::log10(a)));
    return (q < 0 ? lead - q : lead) + 3;
}

// Forty digits decide unless they show a near tie (5000... or 4999... after
// digit p); then the exact expansion, up to 767 digits, is taken.
void reference_digits(double a, int p, std::string& digits, int& exp10) {
    static char buf[1200];
    a = std::fabs(a);
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 39);
    std::string text(buf, r.ptr);
    const std::string tail = text.substr(static_cast<std::size_t>(p) + 1, 40 - static_cast<std::size_t>(p));
    if (tail.find_first_not_of('0', 1) == std::string::npos || tail.find_first_not_of('9', 1) == std::string::npos) {
        const int precision = std::max(exact_digits(a), p + 2);
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
        fuzz::check(r.ec == std::errc{}, "exact expansion does not fit");
        text.assign(buf, r.ptr);
    }
    const std::size_t e = text.find('e');
    std::string all;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') all += text[i];
    }
    exp10 = std::stoi(text.substr(e + 1));
    digits = all.substr(0, static_cast<std::size_t>(p));
    if (all[static_cast<std::size_t>(p)] >= '5') {
        int i = p - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits[0] = '1';
            ++exp10;
        }
    }
}

void check_form(double x, int p, int exp_width, bool (*format)(double, char*), std::size_t width) {
    char out[32];
    std::memset(out, '#', sizeof out);
    const bool ok = format(x, out);
    const std::string_view got(out, width);
    if (!std::isfinite(x)) {
        fuzz::check(!ok, "a value that is not finite was written");
        return;
    }
    std::string digits(static_cast<std::size_t>(p), '0');
    int exp10 = 0;
    if (x != 0.0) reference_digits(x, p, digits, exp10);
    const int magnitude = std::abs(exp10);
    int limit = 1;
    for (int i = 0; i < exp_width; ++i) limit *= 10;
    if (magnitude >= limit) {
        fuzz::check(!ok, "a value beyond the exponent width was written", got);
        fuzz::check(out[0] == '#', "a refused value wrote something");
        return;
    }
    fuzz::check(ok, "a value that fits was refused");
    std::string want;
    want += x < 0.0 ? '-' : ' ';
    want += digits[0];
    want += '.';
    want += digits.substr(1);
    want += 'E';
    want += exp10 < 0 ? '-' : '+';
    std::string e = std::to_string(magnitude);
    want += std::string(static_cast<std::size_t>(exp_width) - e.size(), '0') + e;
    fuzz::check(got == want, "written form", std::string(got) + " instead of " + want);
    fuzz::check(out[width] == '#', "written beyond the form's width");

    // Back through the reader: only values that a reader can produce at all.
    char shortest[64];
    const auto s = std::to_chars(shortest, shortest + sizeof shortest, x);
    double reachable = 0.0;
    if (!parse_real(std::string_view(shortest, static_cast<std::size_t>(s.ptr - shortest)), reachable)) return;
    const std::string token(got.substr(got[0] == ' ' ? 1 : 0));
    double y = 0.0;
    const bool read = parse_real(token, y);
    errno = 0;
    const double c_value = std::strtod(token.c_str(), nullptr);
    if (std::isinf(c_value)) {
        // Rounded up past the largest double: the form holds more than the type.
        fuzz::check(!read, "an overflowing form was read", token);
        return;
    }
    fuzz::check(read, "a written form does not read back", token);
    fuzz::check(y == c_value, "read back differs from strtod", token);
    char again[32];
    fuzz::check(format(y, again) && std::string_view(again, width) == got, "form of the value read back differs",
                token);
}

// Grammar of a real token: sign, digits with an optional point and fraction
// (or a point and digits), optional exponent. Sets whether any mantissa digit
// is not zero.
bool real_grammar(std::string_view t, bool& nonzero) {
    std::size_t i = 0;
    nonzero = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) nonzero |= t[i++] != '0', ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) nonzero |= t[i++] != '0', ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < t.size() && is_digit(t[i])) ++i;
        if (i == first) return false;
    }
    return i == t.size();
}

void check_real_token(std::string_view t) {
    double got = -7.0;
    const bool ok = parse_real(t, got);
    bool nonzero = false;
    if (!real_grammar(t, nonzero)) {
        fuzz::check(!ok, "a real outside the grammar was taken", t);
        return;
    }
    const std::string z(t);
    const double want = std::strtod(z.c_str(), nullptr);
    if (std::isinf(want)) {
        fuzz::check(!ok, "a real beyond the type was taken", t);
        return;
    }
    // Below the smallest subnormal: zero, as the table converter reads it, and never -0.
    if (want == 0.0 && nonzero) {
        fuzz::check(ok && got == 0.0 && !std::signbit(got), "a real below the type not read as 0", t);
        return;
    }
    if (std::fabs(want) < std::numeric_limits<double>::min() && want != 0.0) {
        if (ok) fuzz::check(got == want, "a subnormal real read wrong", t);
        return;
    }
    fuzz::check(ok, "a good real was refused", t);
    fuzz::check(got == want && std::signbit(got) == std::signbit(want), "a real read wrong", t);
}

template <typename Int>
void check_int_token(std::string_view t, bool (*parse)(std::string_view, Int&)) {
    Int got = 7;
    const bool ok = parse(t, got);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const std::size_t first = i;
    long long value = 0;
    bool too_big = false;
    for (; i < t.size() && is_digit(t[i]); ++i) {
        value = value * 10 + (t[i] - '0');
        if (value > 1'000'000'000'000LL) too_big = true, value = 1'000'000'000'000LL;
    }
    if (i == first || i != t.size()) {
        fuzz::check(!ok, "an integer outside the grammar was taken", t);
        return;
    }
    if (negative) value = -value;
    if (too_big || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
        fuzz::check(!ok, "an integer beyond the type was taken", t);
        return;
    }
    fuzz::check(ok && got == static_cast<Int>(value), "an integer read wrong", t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double x = 0.0;
        std::memcpy(&x, data, sizeof x);
        check_form(x, 11, 2, FORMAT_REAL17, kReal17Width);
        check_form(x, 15, 4, FORMAT_REAL23, kReal23Width);
    }
    const std::string_view token(reinterpret_cast<const char*>(data) + std::min<std::size_t>(size, 8),
                                 size - std::min<std::size_t>(size, 8));
    check_real_token(token);
    // The form taken from the token's digits must be that of its nearest double.
    char from_digits[kReal23Width + 1];
    std::memset(from_digits, '#', sizeof from_digits);
    if (format_real23_digits(token, from_digits)) {
        const std::string z(token);
        const double nearest = std::strtod(z.c_str(), nullptr);
        char want[kReal23Width];
        fuzz::check(std::isfinite(nearest) && FORMAT_REAL23(nearest, want) &&
                        std::memcmp(from_digits, want, kReal23Width) == 0 && from_digits[kReal23Width] == '#',
                    "FORMAT_REAL23_DIGITS differs from FORMAT_REAL23 of the nearest double", token);
    } else {
        fuzz::check(from_digits[0] == '#', "FORMAT_REAL23_DIGITS wrote and refused", token);
    }
    // The same for the 17-character form, against the conversion that the value copy of
    // joindat takes when the digits do not decide: parse_real, then FORMAT_REAL17.
    char from_digits17[kReal17Width + 1];
    std::memset(from_digits17, '#', sizeof from_digits17);
    if (format_real17_digits(token, from_digits17)) {
        double value = 0.0;
        char want[kReal17Width];
        fuzz::check(parse_real(token, value) && FORMAT_REAL17(value, want) &&
                        std::memcmp(from_digits17, want, kReal17Width) == 0 && from_digits17[kReal17Width] == '#',
                    "format_real17_digits differs from FORMAT_REAL17 of the converted token", token);
    } else {
        fuzz::check(from_digits17[0] == '#', "format_real17_digits wrote and refused", token);
    }
    // Exact ties (100000000005 at 11 digits) are all but unreachable from raw
    // bits; from decimal tokens they are a few mutations away.
    if (double value = 0.0; parse_real(token, value)) {
        check_form(value, 11, 2, FORMAT_REAL17, kReal17Width);
        check_form(value, 15, 4, FORMAT_REAL23, kReal23Width);
    }
    check_int_token<std::int32_t>(token, parse_int32);
    check_int_token<std::int16_t>(token, parse_int16);
    return 0;
}
