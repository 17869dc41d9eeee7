#include "datasubs/next_number.h"

#include "datasubs/datasubs.h"
#include "datasubs/low_bytes.h"
#include "datasubs/read_double.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Character classes of the scan, looked up once per character of every line of a table.
enum : std::uint8_t { start = 1, token = 2 };
constexpr std::array<std::uint8_t, 256> kClass = [] {
    std::array<std::uint8_t, 256> table{};
    for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = start | token;
    for (char c : {'+', '-'}) table[static_cast<unsigned char>(c)] = start | token;
    for (char c : {'.', 'E', 'e'}) table[static_cast<unsigned char>(c)] = token;
    return table;
}();

constexpr std::uint8_t class_of(char c) { return kClass[static_cast<unsigned char>(c)]; }

// Where a token begins: the next character that can start a number (a point only when a digit
// follows it), or `end`.
const char* token_start(const char* p, const char* end) {
    while (p < end && !(class_of(*p) & start) && !(*p == '.' && p + 1 < end && is_digit(p[1]))) ++p;
    return p;
}

// Skip and cut: the token as it stands in the line, empty when the line held none (the line is
// then used up).
std::string_view cut_raw(std::string_view& line) {
    const char* const end = line.data() + line.size();
    const char* const first = token_start(line.data(), end);
    const char* last = first;
    while (last < end && (class_of(*last) & token)) ++last;
    const std::string_view raw(first, static_cast<std::size_t>(last - first));
    line.remove_prefix(static_cast<std::size_t>(last - line.data()));
    return raw;
}

// The repairs, upper-casing and the deletion of doubled E: a leading point or minus-point gets
// its 0, a trailing E its 0 exponent. Deleting "one E at the first pair" until no pair is left is
// the same as keeping the first E of every run, which is done while copying.
void repair(std::string_view raw, std::string& token) {
    token.clear();
    std::size_t from = 0;
    if (raw.front() == '.') {
        token.push_back('0');
    } else if (raw.size() >= 2 && raw[0] == '-' && raw[1] == '.') {
        token.append("-0");
        from = 1;
    }
    for (char c : raw.substr(from)) {
        if (c == 'e') c = 'E';
        if (c == 'E' && !token.empty() && token.back() == 'E') continue;
        token.push_back(c);
    }
    if (token.back() == 'E') token.push_back('0');
}

// The conversion of step 6: optional blanks, optional sign, digits with an optional point and
// fraction (at least a digit or the point), an optional exponent E[sign]digits of at most 4998
// in size; nothing may follow. Returns 0 on success, else the 1-based position where the
// conversion gave up (one past the end when the token ran out, or when the whole token was
// read but its value is beyond a double). With `value` null only convertibility is decided.
int convert_token(std::string_view tok, double* value) {
    const std::size_t n = tok.size();
    std::size_t i = 0;
    while (i < n && tok[i] == ' ') ++i;
    std::size_t number_begin = i;
    if (i < n && (tok[i] == '+' || tok[i] == '-')) {
        if (tok[i] == '+') number_begin = i + 1;  // the library parser takes no plus sign
        ++i;
    }
    const std::size_t int_begin = i;
    while (i < n && is_digit(tok[i])) ++i;
    const std::size_t int_digits = i - int_begin;
    std::size_t frac_begin = i;
    bool point = false;
    if (i < n && tok[i] == '.') {
        point = true;
        frac_begin = ++i;
        while (i < n && is_digit(tok[i])) ++i;
    }
    const std::size_t frac_digits = point ? i - frac_begin : 0;
    if (int_digits == 0 && !point) return static_cast<int>(i + 1);

    long exponent = 0;
    if (i < n && (tok[i] == 'E' || tok[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
        if (i >= n || !is_digit(tok[i])) return static_cast<int>(i + 1);
        while (i < n && is_digit(tok[i])) {
            exponent = exponent * 10 + (tok[i] - '0');
            if (exponent > 4998) return static_cast<int>(i + 1);
            ++i;
        }
        if (negative) exponent = -exponent;
    }
    if (i != n) return static_cast<int>(i + 1);

    // Decimal magnitude of the leading significant digit: the value lies in
    // [10^magnitude, 10^(magnitude+1)). Far from a double's limits nothing can go wrong.
    long magnitude = 0;
    bool zero = true;
    for (std::size_t k = 0; k < int_digits && zero; ++k) {
        if (tok[int_begin + k] != '0') {
            zero = false;
            magnitude = static_cast<long>(int_digits - k - 1) + exponent;
        }
    }
    for (std::size_t k = 0; k < frac_digits && zero; ++k) {
        if (tok[frac_begin + k] != '0') {
            zero = false;
            magnitude = -static_cast<long>(k + 1) + exponent;
        }
    }
    if (zero) {
        if (value) *value = 0.0;
        return 0;
    }
    if (magnitude > 308) return static_cast<int>(n + 1);
    if (magnitude < -330) {  // below the smallest subnormal: the value is stored as zero
        if (value) *value = 0.0;
        return 0;
    }
    if (!value && magnitude < 308) return 0;

    double result = 0.0;
    const auto [ptr, ec] = datasubs::read_double(tok.data() + number_begin, tok.data() + n, result);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return static_cast<int>(n + 1);
        result = 0.0;  // underflow
    } else if (ec != std::errc{}) {
        return static_cast<int>(n + 1);  // cannot happen for a checked token; never pass junk on
    }
    if (value) *value = result == 0.0 ? 0.0 : result;  // no negative zero
    return 0;
}

// The next token's error code and, with `value`, its value. A raw token that converts as it
// stands converts to the same value after the repairs (a leading point converts either way; a
// doubled or trailing E never does), so the copy for the repairs is made only for tokens that
// fail raw, which keeps the common case free of copying.
int scan(std::string_view& line, double* value) {
    const std::string_view raw = cut_raw(line);
    if (raw.empty()) return 1;
    if (convert_token(raw, value) == 0) return 0;
    thread_local std::string token;
    repair(raw, token);
    return convert_token(token, value);
}

}  // namespace

double invalid_number() { return std::bit_cast<double>(~std::uint64_t{0}); }

bool is_invalid_number(double value) { return std::bit_cast<std::uint64_t>(value) == ~std::uint64_t{0}; }

double NEXT_NUMBER(std::string_view& line, int& error_code) {
    double value = 0.0;
    error_code = scan(line, &value);
    return error_code == 0 ? value : invalid_number();
}

double NEXT_NUMBER(std::string& line, int& error_code) {
    std::string_view rest = line;
    const double value = NEXT_NUMBER(rest, error_code);
    line.erase(0, line.size() - rest.size());
    return value;
}

namespace {

// Runs of digits are short and of every length, so a loop over their characters guesses its end
// wrongly once a run; eight characters at a time it mostly need not guess. Only on a
// little-endian machine is the first character of a word its lowest byte.
constexpr bool kWords = std::endian::native == std::endian::little;

// The end of the run of digits at p.
[[gnu::always_inline]] inline const char* digits_end(const char* p, const char* end) {
    if constexpr (kWords) {
        for (; end - p >= 8; p += 8) {
            const int digits = datasubs::leading_digit_count(datasubs::word_at(p));
            if (digits < 8) return p + digits;
        }
    }
    while (p < end && is_digit(*p)) ++p;
    return p;
}

// A token of the plain shape, as it stands at a token start: an optional sign, digits with an
// optional point (at least one digit, at most 200 before and 200 after the point), an optional
// exponent of one or two digits, and then no more token characters. Such a token converts as it
// stands, without repairs, and cannot fail: its magnitude lies between 10^-300 and 10^299, or it
// is zero. Tokens of other shapes (`end` null) take the converting way.
struct PlainToken {
    const char* end = nullptr;
    const char* int_begin = nullptr;
    const char* int_end = nullptr;
    const char* frac_begin = nullptr;
    const char* frac_end = nullptr;
    int exponent = 0;
    bool negative = false;
};

// Inlined: a token is a few characters, and a call that returns the record through memory costs
// as much as reading them.
[[gnu::always_inline]] inline PlainToken plain_token(const char* p, const char* end) {
    PlainToken t;
    t.negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    t.int_begin = p;
    p = digits_end(p, end);
    t.int_end = t.frac_begin = t.frac_end = p;
    if (p < end && *p == '.') {
        t.frac_begin = ++p;
        p = t.frac_end = digits_end(p, end);
    }
    const auto integer = t.int_end - t.int_begin;
    const auto fraction = t.frac_end - t.frac_begin;
    if (integer + fraction == 0 || integer > 200 || fraction > 200) return t;
    if (p < end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        if (p == end || !is_digit(*p)) return t;
        t.exponent = *p++ - '0';
        if (p < end && is_digit(*p)) t.exponent = t.exponent * 10 + (*p++ - '0');
        if (negative) t.exponent = -t.exponent;
    }
    // A third exponent digit, a second point or sign, another E: not plain.
    if (p < end && (class_of(*p) & token)) return t;
    t.end = p;
    return t;
}

// The 23-character form of a plain token straight from its digits, which is what FORMAT_REAL23
// makes of its nearest double when it has at most 15 significant digits (see
// format_real23_digits). False with more digits.
bool plain_real23(const PlainToken& t, char* out) {
    std::memcpy(out, " 0.00000000000000E+0000", kReal23Width);
    const char* p = t.int_begin;
    while (p < t.int_end && *p == '0') ++p;
    const bool in_integer = p < t.int_end;
    int exp10 = 0;
    if (in_integer) {
        exp10 = static_cast<int>(t.int_end - p) - 1;
    } else {
        p = t.frac_begin;
        while (p < t.frac_end && *p == '0') ++p;
        if (p == t.frac_end) return true;  // zero, whatever its sign: written without one
        exp10 = -static_cast<int>(p - t.frac_begin) - 1;
    }
    exp10 += t.exponent;
    // The first significant digit goes before the point, the next fourteen after it; any
    // beyond those must be zeros.
    out[1] = *p;
    char* o = out + 3;
    char* const last = out + 17;
    const auto put = [&](const char* from, const char* to) {
        for (; from < to; ++from) {
            if (o < last) {
                *o++ = *from;
            } else if (*from != '0') {
                return false;
            }
        }
        return true;
    };
    if (in_integer ? !put(p + 1, t.int_end) || !put(t.frac_begin, t.frac_end) : !put(p + 1, t.frac_end)) return false;
    out[0] = t.negative ? '-' : ' ';
    if (exp10 < 0) {
        out[18] = '-';
        exp10 = -exp10;
    }
    out[20] = static_cast<char>('0' + exp10 / 100);
    out[21] = static_cast<char>('0' + exp10 / 10 % 10);
    out[22] = static_cast<char>('0' + exp10 % 10);
    return true;
}

}  // namespace

int skip_number(std::string_view& line) {
    const char* const end = line.data() + line.size();
    const char* const p = token_start(line.data(), end);
    if (p < end) {
        if (const PlainToken t = plain_token(p, end); t.end) {
            line.remove_prefix(static_cast<std::size_t>(t.end - line.data()));
            return 0;
        }
    }
    return scan(line, nullptr);
}

std::int64_t count_numbers_in(std::string_view line) {
    std::int64_t count = 0;
    while (!line.empty() && skip_number(line) == 0) ++count;
    return count;
}

int next_number_real23(std::string_view& line, char* Out) {
    const char* const end = line.data() + line.size();
    const char* const p = token_start(line.data(), end);
    if (p < end) {
        if (const PlainToken t = plain_token(p, end); t.end && plain_real23(t, Out)) {
            line.remove_prefix(static_cast<std::size_t>(t.end - line.data()));
            return 0;
        }
    }
    std::string_view probe = line;
    const std::string_view raw = cut_raw(probe);
    // What format_real23_digits takes (a plain decimal, its exponent within 4998, its magnitude
    // far inside a double's) the conversion of step 6 takes as it stands, to the same value.
    // Tokens that need the repairs are rare and take the long way.
    if (!raw.empty() && format_real23_digits(raw, Out)) {
        line = probe;
        return 0;
    }
    double value = 0.0;
    const int error = scan(line, &value);
    if (error == 0) FORMAT_REAL23(value, Out);
    return error;
}
