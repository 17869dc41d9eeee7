// Number tokens of the data files and the two written real forms.
//
// Data files hold millions of values, and every one is parsed and written
// anew, so both directions avoid locale, printf and allocation. Parsing goes
// through std::from_chars (exact); the C library's parsers accept more than a
// data file may hold ("nan", "inf", hexadecimal, a locale's decimal comma), so
// the token's shape is checked first and the converter only ever sees a plain
// decimal.
//
// Writing rounds a double half up to 11 or 15 significant digits. The general
// library call (std::to_chars with a precision) is exact but several times
// dearer than the work around it; here nearly every value is rounded with a
// few integer operations that are exact as well (digits_by_integers), and
// only magnitudes outside their reach take the library way.
#include "datasubs/datasubs.h"
#include "datasubs/low_bytes.h"
#include "datasubs/read_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, at least one digit, nothing else. Returns the position after
// a leading '+', which std::from_chars does not take.
bool integer_shape(std::string_view s, std::size_t& start) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first_digit = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    if (i == first_digit || i != s.size()) return false;
    start = (s[0] == '+') ? 1 : 0;
    return true;
}

template <typename Int>
bool parse_integer(std::string_view token, Int& value) {
    std::size_t start = 0;
    if (!integer_shape(token, start)) return false;
    Int result{};
    const char* const last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data() + start, last, result);
    if (ec != std::errc{} || ptr != last) return false;
    value = result;
    return true;
}

constexpr std::uint64_t kPow10[] = {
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
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

constexpr std::uint64_t pow5(int n) {
    std::uint64_t r = 1;
    for (int i = 0; i < n; ++i) r *= 5;
    return r;
}

// A positive finite value as p significant decimal digits and the power of
// ten of the first one: value ~ d1.d2...dp * 10^exp10.
struct DecimalDigits {
    char digit[16];
    int exp10;
};

// True when a (positive, finite) lies exactly halfway between two p-digit
// decimals. Every double is m * 2^k with m odd, which is t * 10^k with
// t = m * 5^-k (k < 0) or t = m / 5^k (k >= 0, when that divides). The value
// is an exact tie at p digits exactly when t is an integer of p + 1 digits
// ending in 5. On a tie, digits receives the value rounded half up.
bool exact_tie(double a, int p, DecimalDigits& digits) {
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
        const std::uint64_t power = pow5(-k);
        if (m > (kPow10[p + 1] - 1) / power) return false;
        t = m * power;
    } else {
        if (k > 22) return false;
        const std::uint64_t power = pow5(k);
        if (m % power != 0) return false;
        t = m / power;
    }
    if (t % 10 != 5 || t < kPow10[p] || t >= kPow10[p + 1]) return false;

    std::uint64_t kept = t / 10 + 1;
    int exp10 = k + p;
    if (kept == kPow10[p]) {
        kept = kPow10[p - 1];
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
int split_scientific(const char* first, const char* last, char* digits, int& exp10) {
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
void round_digits(double a, int p, DecimalDigits& out) {
    char buf[64];
    char s[32];
    int exp10 = 0;
    if (a < std::numeric_limits<double>::min()) {
        const auto exact = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p - 1);
        split_scientific(buf, exact.ptr, out.digit, out.exp10);
        return;
    }
    const auto shortest = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const int n = split_scientific(buf, shortest.ptr, s, exp10);

    if (n <= p) {
        std::memcpy(out.digit, s, static_cast<std::size_t>(n));
        std::memset(out.digit + n, '0', static_cast<std::size_t>(p - n));
        out.exp10 = exp10;
        return;
    }
    if (n == p + 1 && s[p] == '5') {
        if (exact_tie(a, p, out)) return;
        const auto exact = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, p - 1);
        split_scientific(buf, exact.ptr, out.digit, out.exp10);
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

// An unsigned 128-bit integer as two 64-bit words: 32-bit targets have no 128-bit type, and
// only products of two words, shifts, comparisons and a rare division are needed.
struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

constexpr U128 mul_64(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFFFFFFU;
    const std::uint64_t ll = (a & kLow32) * (b & kLow32);
    const std::uint64_t lh = (a & kLow32) * (b >> 32);
    const std::uint64_t hl = (a >> 32) * (b & kLow32);
    const std::uint64_t hh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (ll >> 32) + (lh & kLow32) + (hl & kLow32);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & kLow32)};
}

constexpr U128 shift_right(U128 v, int k) {
    if (k == 0) return v;
    if (k >= 128) return {};
    if (k >= 64) return {0, v.hi >> (k - 64)};
    return {v.hi >> k, (v.lo >> k) | (v.hi << (64 - k))};
}

constexpr U128 shift_left(U128 v, int k) {
    if (k == 0) return v;
    if (k >= 128) return {};
    if (k >= 64) return {v.lo << (k - 64), 0};
    return {(v.hi << k) | (v.lo >> (64 - k)), v.lo << k};
}

constexpr bool less(U128 a, U128 b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }

constexpr U128 minus(U128 a, U128 b) { return {a.hi - b.hi - (a.lo < b.lo ? 1U : 0U), a.lo - b.lo}; }

// Up to 5^54, whose bit length (126) leaves room to double a remainder below it.
constexpr int kMaxPow5 = 54;
constexpr std::array<U128, kMaxPow5 + 1> kPow5128 = [] {
    std::array<U128, kMaxPow5 + 1> table{};
    table[0] = {0, 1};
    for (std::size_t i = 1; i < table.size(); ++i) {
        const U128 low = mul_64(table[i - 1].lo, 5);
        table[i] = {table[i - 1].hi * 5 + low.hi, low.lo};
    }
    return table;
}();

int bit_length(U128 v) {
    if (v.hi != 0) return 128 - std::countl_zero(v.hi);
    return 64 - std::countl_zero(v.lo);
}

// num / den and num % den by shifting and subtracting, for den below 2^127.
void divide(U128 num, U128 den, U128& whole, U128& rest) {
    whole = {};
    rest = {};
    for (int bit = bit_length(num) - 1; bit >= 0; --bit) {
        rest = shift_left(rest, 1);
        rest.lo |= shift_right(num, bit).lo & 1U;
        if (!less(rest, den)) {
            rest = minus(rest, den);
            if (bit >= 64)
                whole.hi |= std::uint64_t{1} << (bit - 64);
            else
                whole.lo |= std::uint64_t{1} << bit;
        }
    }
}

// A 192-bit unsigned integer as three 64-bit words, least significant first.
struct U192 {
    std::uint64_t w[3];

    // Bits from position k on (k >= 0), cut to 64 bits.
    std::uint64_t bits_from(int k) const {
        const int word = k / 64;
        const int shift = k % 64;
        const std::uint64_t low = word < 3 ? w[word] : 0;
        const std::uint64_t high = word + 1 < 3 ? w[word + 1] : 0;
        return shift == 0 ? low : (low >> shift) | (high << (64 - shift));
    }
    bool bit(int k) const { return k < 192 && ((w[k / 64] >> (k % 64)) & 1U) != 0; }
};

// x = m * 2^e divided by 10^q, exactly: the integer part and whether the rest
// is at least one half. False when the operands do not fit the integer
// arithmetic used here (very large or very small magnitudes).
bool divide_by_pow10(std::uint64_t m, int e, int q, std::uint64_t& quotient, bool& half_or_more) {
    if (q <= 0) {
        // x * 10^s = m * 5^s * 2^(e + s): a product of at most 53 + 126 bits,
        // then a shift, whose first dropped bit tells the half.
        const int s = -q;
        if (s > kMaxPow5) return false;
        const int k = -(e + s);
        if (k <= 0) return false;
        const U128 pow5 = kPow5128[static_cast<std::size_t>(s)];
        if (s <= 27 && k < 128) {  // 5^27 < 2^64: one multiplication
            const U128 product = mul_64(m, pow5.lo);
            if (k < 64 && (product.hi >> k) != 0) return false;
            quotient = shift_right(product, k).lo;
            half_or_more = (shift_right(product, k - 1).lo & 1U) != 0;
            return true;
        }
        const U128 low = mul_64(m, pow5.lo);
        const U128 high = mul_64(m, pow5.hi);
        const std::uint64_t middle = low.hi + high.lo;
        const std::uint64_t carry = middle < low.hi ? 1U : 0U;
        const U192 product{{low.lo, middle, high.hi + carry}};
        if (k >= 192) return false;
        if (product.bits_from(k + 64) != 0) return false;
        quotient = product.bits_from(k);
        half_or_more = product.bit(k - 1);
        return true;
    }
    // x / 10^q = m * 2^(e - q) / 5^q.
    if (q > kMaxPow5) return false;
    const U128 pow5 = kPow5128[static_cast<std::size_t>(q)];
    const int t = e - q;
    U128 num{0, m};
    U128 den = pow5;
    if (t >= 0) {
        if (t > 127 - 53) return false;
        num = shift_left(num, t);
    } else {
        if (bit_length(pow5) - t > 126) return false;
        den = shift_left(den, -t);
    }
    if (num.hi == 0 && den.hi == 0 && (den.lo >> 63) == 0) {  // the common case: one 64-bit division
        quotient = num.lo / den.lo;
        half_or_more = 2 * (num.lo % den.lo) >= den.lo;
        return true;
    }
    U128 whole;
    U128 rest;
    divide(num, den, whole, rest);
    if (whole.hi != 0) return false;
    quotient = whole.lo;
    half_or_more = !less(shift_left(rest, 1), den);
    return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// a (positive, finite) rounded half up to p significant digits with exact
// integer arithmetic: digits, a p-digit integer, and the power of ten of the
// first one. False when a is out of its reach (subnormal, or beyond what
// divide_by_pow10 holds), which leaves round_digits to do it.
template <int p>
bool digits_by_integers(double a, std::uint64_t& digits, int& exp10_out) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;
    // floor(log2(a) * log10(2)): the power of ten of the first digit, or one
    // below it; the range test below settles which.
    int exp10 = ((e + 52) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t t = 0;
        bool up = false;
        if (!divide_by_pow10(m, e, exp10 - (p - 1), t, up)) return false;
        if (t >= kPow10[p] && t < kPow10[p + 1]) {
            // One digit too many: the dropped digit alone decides the half,
            // since what lay below it is less than one unit of it.
            up = t % 10 >= 5;
            t /= 10;
            ++exp10;
        }
        if (t >= kPow10[p]) {
            ++exp10;
            continue;
        }
        if (t < kPow10[p - 1]) {
            --exp10;
            continue;
        }
        std::uint64_t n = t + (up ? 1 : 0);
        if (n == kPow10[p]) {
            n = kPow10[p - 1];
            ++exp10;
        }
        digits = n;
        exp10_out = exp10;
        return true;
    }
    return false;
}

// Sign, d.ddd, E, sign, exponent in exp_width digits. p is a template
// argument so that the digit loops unroll; the digits go straight to out (a
// detour through a scratch array costs a store-forwarding stall per value).
template <int p, int exp_width>
bool format_scientific(double value, char* out) {
    static_assert(p % 2 == 1 && p > 9);
    if (!std::isfinite(value)) return false;
    std::uint64_t n = 0;
    int exp10 = 0;
    if (value != 0.0 && !digits_by_integers<p>(std::fabs(value), n, exp10)) {
        DecimalDigits d{};
        round_digits(std::fabs(value), p, d);
        for (int i = 0; i < p; ++i) n = n * 10 + static_cast<std::uint64_t>(d.digit[i] - '0');
        exp10 = d.exp10;
    }
    const int magnitude = exp10 < 0 ? -exp10 : exp10;
    if (magnitude >= static_cast<int>(kPow10[exp_width])) return false;

    // Digit j (from 0) of n goes to out[1] for j = 0 and to out[j + 2] after the point.
    out[0] = (value < 0.0) ? '-' : ' ';
    out[2] = '.';
    auto low = static_cast<std::uint32_t>(n % 100000000);
    auto high = static_cast<std::uint32_t>(n / 100000000);
    for (int j = p - 2; j >= p - 8; j -= 2) {
        std::memcpy(out + j + 2, kDigitPairs + 2 * (low % 100), 2);
        low /= 100;
    }
    for (int j = p - 10; j >= 1; j -= 2) {
        std::memcpy(out + j + 2, kDigitPairs + 2 * (high % 100), 2);
        high /= 100;
    }
    out[1] = static_cast<char>('0' + high);
    char* o = out + p + 2;
    *o++ = 'E';
    *o++ = exp10 < 0 ? '-' : '+';
    int rest = magnitude;
    for (int i = exp_width - 1; i >= 0; --i) {
        o[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return true;
}

}  // namespace

bool parse_int32(std::string_view token, std::int32_t& value) { return parse_integer(token, value); }

bool parse_int16(std::string_view token, std::int16_t& value) { return parse_integer(token, value); }

// std::from_chars with the general format takes exactly the decimal shape of a data file, plus
// "inf" and "nan" forms (not finite, so refused below) and minus a leading '+'; so the shape
// needs no walk of its own, which would cost a third of the conversion.
namespace {

// For a token that from_chars found out of range: whether it lies below the doubles (and so is
// stored as zero, as the table converter does) rather than above them.
bool below_the_doubles(std::string_view token) {
    const std::size_t n = token.size();
    std::size_t i = 0;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    const std::size_t int_begin = i;
    while (i < n && is_digit(token[i])) ++i;
    const std::size_t int_end = i;
    std::size_t frac_begin = i;
    std::size_t frac_end = i;
    if (i < n && token[i] == '.') {
        frac_begin = ++i;
        while (i < n && is_digit(token[i])) ++i;
        frac_end = i;
    }
    long long exponent = 0;
    if (i < n && (token[i] == 'E' || token[i] == 'e')) {
        ++i;
        const bool negative = i < n && token[i] == '-';
        if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
        for (; i < n && is_digit(token[i]); ++i) exponent = std::min(exponent * 10 + (token[i] - '0'), 1LL << 40);
        if (negative) exponent = -exponent;
    }
    // The power of ten of the first significant digit decides; the digit count cannot reach
    // the saturated exponent.
    for (std::size_t k = int_begin; k < int_end; ++k)
        if (token[k] != '0') return static_cast<long long>(int_end - k) - 1 + exponent < 0;
    for (std::size_t k = frac_begin; k < frac_end; ++k)
        if (token[k] != '0') return -static_cast<long long>(k - frac_begin) - 1 + exponent < 0;
    return false;
}

}  // namespace

bool parse_real(std::string_view token, double& value) {
    std::size_t start = 0;
    if (!token.empty() && token[0] == '+') {
        if (token.size() < 2 || !(is_digit(token[1]) || token[1] == '.')) return false;
        start = 1;
    }
    double result = 0.0;
    const char* const last = token.data() + token.size();
    const auto [ptr, ec] = datasubs::read_double(token.data() + start, last, result);
    if (ptr != last) return false;
    if (ec == std::errc::result_out_of_range && below_the_doubles(token)) {
        value = 0.0;
        return true;
    }
    if (ec != std::errc{} || !std::isfinite(result)) return false;
    value = result;
    return true;
}

bool FORMAT_REAL17(double value, char* out) { return format_scientific<11, 2>(value, out); }

bool FORMAT_REAL23(double value, char* out) { return format_scientific<15, 4>(value, out); }

// A decimal of at most 15 significant digits is what the 15-digit rounding of
// its nearest double gives back: that double lies within half a unit in the
// last place of it, less than a tenth of the half step of the 15-digit grid.
// Far from the ends of the double range (subnormals hold fewer digits), the
// digits can therefore be copied as they stand.
bool format_real23_digits(std::string_view token, char* out) {
    const std::size_t n = token.size();
    std::size_t i = 0;
    const bool negative = i < n && token[i] == '-';
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    char digits[kReal23Width];
    int kept = 0;          // significant digits in digits[], trailing zeros included
    int last_nonzero = 0;  // kept digits up to the last one that is not zero
    long point_exp = -1;   // power of ten of the first significant digit, before the exponent
    bool any_digit = false;
    bool seen_point = false;
    long place = -1;  // power of ten of the current digit, counted from the point
    // Integer part: count its digits first so that places are known.
    std::size_t int_end = i;
    while (int_end < n && is_digit(token[int_end])) ++int_end;
    place = static_cast<long>(int_end - i) - 1;
    for (; i < n; ++i) {
        const char c = token[i];
        if (c == '.' && !seen_point) {
            seen_point = true;
            continue;
        }
        if (!is_digit(c)) break;
        any_digit = true;
        if (kept == 0 && c == '0') {
            --place;
            continue;
        }
        if (kept == 0) point_exp = place;
        if (kept == static_cast<int>(sizeof digits)) {
            if (c != '0') return false;  // more than the form can hold exactly
        } else {
            digits[kept++] = c;
        }
        if (c != '0') last_nonzero = kept;
        --place;
    }
    if (!any_digit && !seen_point) return false;
    long exponent = 0;
    if (i < n && (token[i] == 'E' || token[i] == 'e')) {
        ++i;
        bool exp_negative = false;
        if (i < n && (token[i] == '+' || token[i] == '-')) exp_negative = token[i++] == '-';
        if (i == n) return false;
        for (; i < n && is_digit(token[i]); ++i) {
            exponent = exponent * 10 + (token[i] - '0');
            if (exponent > 4998) return false;
        }
        if (exp_negative) exponent = -exponent;
    }
    if (i != n) return false;
    if (last_nonzero > 15) return false;

    char* o = out;
    if (last_nonzero == 0) {  // zero, whatever its sign: written without one
        std::memcpy(o, " 0.00000000000000E+0000", kReal23Width);
        return true;
    }
    const long exp10 = point_exp + exponent;
    if (exp10 < -300 || exp10 > 300) return false;
    *o++ = negative ? '-' : ' ';
    *o++ = digits[0];
    *o++ = '.';
    for (int k = 1; k < 15; ++k) *o++ = k < last_nonzero ? digits[k] : '0';
    *o++ = 'E';
    *o++ = exp10 < 0 ? '-' : '+';
    long rest = exp10 < 0 ? -exp10 : exp10;
    for (int k = 3; k >= 0; --k) {
        o[k] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return true;
}

namespace {

// The digits at the start of the eight bytes at p, eight at a time for the long digit runs of
// written forms: their count (0 to 8) and their value. The bytes are taken as one
// little-endian word; on other machines this finds no digits and the caller goes on one at a
// time.
int leading_digits(const char* p, std::uint64_t& value) {
    value = 0;
    if constexpr (std::endian::native != std::endian::little) return 0;
    const std::uint64_t word = datasubs::word_at(p);
    const int count = datasubs::leading_digit_count(word);
    if (count == 0) return 0;
    // The digits to the top, zeros below them; then pairs, fours and eights of digits summed.
    std::uint64_t v = (word - 0x3030303030303030ULL) << (8 * (8 - count));
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
         ((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))) >>
        32;
    value = v;
    return count;
}

}  // namespace

// The 17-character form needs no double either, for the shapes data files hold. The token's
// value x, of at most 15 significant digits, is a whole number of units of its 15th digit, and
// so is every point halfway between two neighbouring 11-digit values near it (those of the
// decades below and above included). Unless x is one of those points it lies at least one such
// unit from each, which is more than the 2^-53 |x| between x and its nearest double: the double
// rounds to 11 digits as x does. On a tie the side of it the double falls decides, which the
// digits cannot tell. Exponents of two digits are far from the ends of the double range, where
// subnormals would hold fewer bits.
bool format_real17_digits(std::string_view token, char* out) {
    if (token.empty()) return false;
    const char* p = token.data();
    const char* const end = p + token.size();
    // Signs are as likely as not in a body: no branches on them.
    const bool negative = *p == '-';
    p += (*p == '-' || *p == '+') ? 1 : 0;
    // All the digits as one integer, point left out; leading zeros add nothing to it. Past 18
    // significant digits only zeros may follow (the value then has more than 15 anyway):
    // those of the integer part scale it, those of the fraction change nothing.
    constexpr std::uint64_t kFull = 1000000000000000000ULL;
    std::uint64_t digits = 0;
    std::size_t scale = 0;     // integer zeros beyond the 18 digits
    std::size_t fraction = 0;  // fraction digits taken into `digits`
    bool any_digit = false;
    // Runs of digits go eight at a time while eight bytes remain and the sum has room.
    const auto take_run = [&] {
        std::size_t taken = 0;
        while (end - p >= 8 && digits < kPow10[10]) {
            std::uint64_t value = 0;
            const int count = leading_digits(p, value);
            if (count == 0) break;
            any_digit = true;
            digits = digits * kPow10[count] + value;
            taken += static_cast<std::size_t>(count);
            p += count;
            if (count < 8) break;
        }
        return taken;
    };
    take_run();
    for (; p != end; ++p) {
        const auto d = static_cast<unsigned>(*p - '0');
        if (d > 9) break;
        any_digit = true;
        if (digits < kFull) {
            digits = digits * 10 + d;
        } else if (d == 0) {
            ++scale;
        } else {
            return false;
        }
    }
    if (p != end && *p == '.') {
        ++p;
        fraction += take_run();
        for (; p != end; ++p) {
            const auto d = static_cast<unsigned>(*p - '0');
            if (d > 9) break;
            any_digit = true;
            if (digits < kFull) {
                digits = digits * 10 + d;
                ++fraction;
            } else if (d != 0) {
                return false;
            }
        }
    }
    if (!any_digit) return false;
    long long exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        if (++p == end) return false;
        const bool exp_negative = *p == '-';
        p += (*p == '-' || *p == '+') ? 1 : 0;
        const char* const first = p;
        for (; p != end; ++p) {
            const auto d = static_cast<unsigned>(*p - '0');
            if (d > 9) break;
            exponent = exponent * 10 + d;
            if (exponent > 9999) return false;
        }
        if (p == first) return false;
        exponent = exp_negative ? -exponent : exponent;
    }
    if (p != end) return false;

    if (digits == 0) {  // zero, whatever its sign: FORMAT_REAL17 writes -0 without one too
        std::memcpy(out, " 0.0000000000E+00", kReal17Width);
        return true;
    }
    // Far beyond two exponent digits already: no need to count on.
    if (scale > 9999 || fraction > 9999) return false;
    // The count of digits of `digits`: 1233 / 4096 is a little above log10(2).
    const int bits = std::bit_width(digits);
    int count = (bits * 1233) >> 12;
    if (digits >= kPow10[count]) ++count;
    if (count > 15) {  // trailing zeros are no significant digits
        const std::uint64_t unit = kPow10[count - 15];
        if (digits % unit != 0) return false;  // a 16th significant digit: the double decides
        digits /= unit;
    } else {
        digits *= kPow10[15 - count];
    }
    long long exp10 = exponent + static_cast<long long>(scale) - static_cast<long long>(fraction) + count - 1;
    std::uint64_t kept = digits / 10000;
    const std::uint64_t dropped = digits % 10000;
    if (dropped == 5000) return false;
    kept += dropped > 5000 ? 1 : 0;  // up or down as likely: no branch
    if (kept == kPow10[11]) {
        kept = kPow10[10];
        ++exp10;
    }
    // Beyond two exponent digits the conversion refuses the value or finds it below the doubles.
    if (exp10 < -99 || exp10 > 99) return false;

    // Digit j (from 0) goes to out[1] for j = 0 and to out[j + 2] after the point; the pairs
    // are split off as a tree rather than one after the other.
    out[0] = negative ? '-' : ' ';
    out[2] = '.';
    const auto low = static_cast<std::uint32_t>(kept % 100000000);
    const auto high = static_cast<std::uint32_t>(kept / 100000000);
    const std::uint32_t low_high = low / 10000;
    const std::uint32_t low_low = low % 10000;
    out[1] = static_cast<char>('0' + high / 100);
    std::memcpy(out + 3, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 5, kDigitPairs + 2 * (low_high / 100), 2);
    std::memcpy(out + 7, kDigitPairs + 2 * (low_high % 100), 2);
    std::memcpy(out + 9, kDigitPairs + 2 * (low_low / 100), 2);
    std::memcpy(out + 11, kDigitPairs + 2 * (low_low % 100), 2);
    out[13] = 'E';
    out[14] = exp10 < 0 ? '-' : '+';
    const auto magnitude = static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10);
    std::memcpy(out + 15, kDigitPairs + 2 * magnitude, 2);
    return true;
}

std::string real17_str(double value) {
    std::string s(kReal17Width, ' ');
    if (!FORMAT_REAL17(value, s.data())) throw std::invalid_argument("value does not fit the 17-character form");
    return s;
}

std::string real23_str(double value) {
    std::string s(kReal23Width, ' ');
    if (!FORMAT_REAL23(value, s.data())) throw std::invalid_argument("value is not finite");
    return s;
}

// A line that converts as a number never begins with Y, N, y or n, so the
// first non-blank character decides alone.
bool is_scatter_line(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) > ' ') return c == 'Y' || c == 'N' || c == 'y' || c == 'n';
    }
    return false;
}
