// Number tokens of the data files and the two written real forms.
//
// Conversions go through std::from_chars / std::to_chars: exact, and free of
// locale and printf overhead, which matters when a file holds millions of
// values. The C library's parsers accept more than a data file may hold
// ("nan", "inf", hexadecimal, a locale's decimal comma), so the token's shape
// is checked first and the converter only ever sees a plain decimal.
#include "datasubs/datasubs.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

bool IS_DIGIT(char c) { return c >= '0' && c <= '9'; }

// Optional sign, at least one digit, nothing else. Returns the position after
// a leading '+', which std::from_chars does not take.
bool INTEGER_SHAPE(std::string_view s, std::size_t& start) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first_digit = i;
    while (i < s.size() && IS_DIGIT(s[i])) ++i;
    if (i == first_digit || i != s.size()) return false;
    start = (s[0] == '+') ? 1 : 0;
    return true;
}

bool REAL_SHAPE(std::string_view s, std::size_t& start) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IS_DIGIT(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IS_DIGIT(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t first_exp = i;
        while (i < s.size() && IS_DIGIT(s[i])) ++i;
        if (i == first_exp) return false;
    }
    if (i != s.size()) return false;
    start = (s[0] == '+') ? 1 : 0;
    return true;
}

template <typename INT>
bool PARSE_INTEGER(std::string_view token, INT& value) {
    std::size_t start = 0;
    if (!INTEGER_SHAPE(token, start)) return false;
    INT result{};
    const char* const last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data() + start, last, result);
    if (ec != std::errc{} || ptr != last) return false;
    value = result;
    return true;
}

constexpr std::uint64_t POW10[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
};

constexpr std::uint64_t POW5(int n) {
    std::uint64_t r = 1;
    for (int i = 0; i < n; ++i) r *= 5;
    return r;
}

// A positive finite value as p significant decimal digits and the power of
// ten of the first one: value ~ d1.d2...dp * 10^exp10.
struct DECIMAL_DIGITS {
    char digit[16];
    int exp10;
};

// True when a (positive, finite) lies exactly halfway between two p-digit
// decimals. Every double is m * 2^k with m odd, which is t * 10^k with
// t = m * 5^-k (k < 0) or t = m / 5^k (k >= 0, when that divides). The value
// is an exact tie at p digits exactly when t is an integer of p + 1 digits
// ending in 5. On a tie, digits receives the value rounded half up.
bool EXACT_TIE(double a, int p, DECIMAL_DIGITS& digits) {
    int e = 0;
    const double f = std::frexp(a, &e);
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int k = e - 53;
    while ((m & 1U) == 0) {
        m >>= 1;
        ++k;
    }
    std::uint64_t t = 0;
    if (k < 0) {
        // 5^23 alone exceeds 10^16, the largest t that can matter.
        if (-k > 22) return false;
        const std::uint64_t pow5 = POW5(-k);
        if (m > (POW10[p + 1] - 1) / pow5) return false;
        t = m * pow5;
    } else {
        if (k > 22) return false;
        const std::uint64_t pow5 = POW5(k);
        if (m % pow5 != 0) return false;
        t = m / pow5;
    }
    if (t % 10 != 5 || t < POW10[p] || t >= POW10[p + 1]) return false;

    std::uint64_t kept = t / 10 + 1;
    int exp10 = k + p;
    if (kept == POW10[p]) {
        kept = POW10[p - 1];
        ++exp10;
    }
    for (int i = p - 1; i >= 0; --i) {
        digits.digit[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    digits.exp10 = exp10;
    return true;
}

// Splits to_chars scientific output "d.ddde+xx" (or "de+xx") into its digits
// and exponent.
int SPLIT_SCIENTIFIC(const char* first, const char* last, char* digits, int& exp10) {
    int n = 0;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p) {
        if (*p != '.') digits[n++] = *p;
    }
    ++p;  // 'e'
    const bool negative = (*p == '-');
    ++p;
    int e = 0;
    for (; p < last; ++p) e = e * 10 + (*p - '0');
    exp10 = negative ? -e : e;
    return n;
}

// a rounded to p significant digits, half up on exact ties.
//
// The shortest round-trip digits S of a (Ryu) are not its exact value, but
// they decide the rounding in nearly every case: no p-digit rounding
// boundary can lie between a and S, since that boundary would be a shorter
// (or closer) round-trip form than S. Only when S has exactly p + 1 digits
// ending in 5 can a sit on, just above or just below the boundary; then the
// exact test above settles ties, and to_chars with a precision (exactly
// rounded, ties to even, which no longer matters) settles the rest.
//
// Subnormal values hold too few bits for that argument (the shortest form of
// the smallest one is 5e-324, its value 4.94...e-324) and take the exact way.
void ROUND_DIGITS(double a, int p, DECIMAL_DIGITS& out) {
    char buf[64];
    char s[32];
    int exp10 = 0;
    if (a < std::numeric_limits<double>::min()) {
        const auto exact = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p - 1);
        SPLIT_SCIENTIFIC(buf, exact.ptr, out.digit, out.exp10);
        return;
    }
    const auto shortest = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const int n = SPLIT_SCIENTIFIC(buf, shortest.ptr, s, exp10);

    if (n <= p) {
        std::memcpy(out.digit, s, static_cast<std::size_t>(n));
        std::memset(out.digit + n, '0', static_cast<std::size_t>(p - n));
        out.exp10 = exp10;
        return;
    }
    if (n == p + 1 && s[p] == '5') {
        if (EXACT_TIE(a, p, out)) return;
        const auto exact = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p - 1);
        SPLIT_SCIENTIFIC(buf, exact.ptr, out.digit, out.exp10);
        return;
    }
    std::memcpy(out.digit, s, static_cast<std::size_t>(p));
    out.exp10 = exp10;
    // Digits after a 5 are never all zero here: S has no trailing zeros.
    if (s[p] >= '5') {
        int i = p - 1;
        while (i >= 0 && out.digit[i] == '9') out.digit[i--] = '0';
        if (i >= 0) {
            ++out.digit[i];
        } else {
            out.digit[0] = '1';
            ++out.exp10;
        }
    }
}

// Sign, d.ddd, E, sign, exponent in exp_width digits.
bool FORMAT_SCIENTIFIC(double value, int p, int exp_width, char* out) {
    if (!std::isfinite(value)) return false;
    DECIMAL_DIGITS d{};
    if (value == 0.0) {
        std::memset(d.digit, '0', static_cast<std::size_t>(p));
        d.exp10 = 0;
    } else {
        ROUND_DIGITS(std::fabs(value), p, d);
    }
    const int magnitude = d.exp10 < 0 ? -d.exp10 : d.exp10;
    if (magnitude >= static_cast<int>(POW10[exp_width])) return false;

    char* o = out;
    *o++ = (value < 0.0) ? '-' : ' ';
    *o++ = d.digit[0];
    *o++ = '.';
    std::memcpy(o, d.digit + 1, static_cast<std::size_t>(p - 1));
    o += p - 1;
    *o++ = 'E';
    *o++ = d.exp10 < 0 ? '-' : '+';
    int rest = magnitude;
    for (int i = exp_width - 1; i >= 0; --i) {
        o[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return true;
}

}  // namespace

bool PARSE_INT32(std::string_view token, std::int32_t& value) { return PARSE_INTEGER(token, value); }

bool PARSE_INT16(std::string_view token, std::int16_t& value) { return PARSE_INTEGER(token, value); }

bool PARSE_REAL(std::string_view token, double& value) {
    std::size_t start = 0;
    if (!REAL_SHAPE(token, start)) return false;
    double result = 0.0;
    const char* const last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data() + start, last, result, std::chars_format::general);
    if (ec != std::errc{} || ptr != last || !std::isfinite(result)) return false;
    value = result;
    return true;
}

bool FORMAT_REAL17(double value, char* out) { return FORMAT_SCIENTIFIC(value, 11, 2, out); }

bool FORMAT_REAL23(double value, char* out) { return FORMAT_SCIENTIFIC(value, 15, 4, out); }

std::string REAL17_STR(double value) {
    std::string s(REAL17_WIDTH, ' ');
    if (!FORMAT_REAL17(value, s.data())) throw std::invalid_argument("value does not fit the 17-character form");
    return s;
}

std::string REAL23_STR(double value) {
    std::string s(REAL23_WIDTH, ' ');
    if (!FORMAT_REAL23(value, s.data())) throw std::invalid_argument("value is not finite");
    return s;
}

// A line that converts as a number never begins with Y, N, y or n, so the
// first non-blank character decides alone.
bool IS_SCATTER_LINE(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) > ' ') return c == 'Y' || c == 'N' || c == 'y' || c == 'n';
    }
    return false;
}
