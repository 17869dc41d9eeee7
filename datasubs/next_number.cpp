#include "datasubs/next_number.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

constexpr bool IS_DIGIT(char c) { return c >= '0' && c <= '9'; }

constexpr bool IS_TOKEN_CHAR(char c)
{
    return IS_DIGIT(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

// A point starts a number only when a digit follows it; a point at the very end is skipped.
bool STARTS_NUMBER(std::string_view line)
{
    const char c = line.front();
    if (IS_DIGIT(c) || c == '+' || c == '-') return true;
    return c == '.' && line.size() > 1 && IS_DIGIT(line[1]);
}

// Skip and cut, then the repairs: a leading point or minus-point gets its 0, a trailing E its
// 0 exponent, and runs of E shrink to one. Deleting "one E at the first pair" until no pair is
// left is the same as keeping the first E of every run, which is done while copying.
// Returns false when the line held no token; the line is then used up.
bool CUT_TOKEN(std::string_view& line, std::string& token)
{
    std::size_t i = 0;
    while (i < line.size() && !STARTS_NUMBER(line.substr(i))) ++i;
    std::size_t end = i;
    while (end < line.size() && IS_TOKEN_CHAR(line[end])) ++end;
    const std::string_view raw = line.substr(i, end - i);
    line.remove_prefix(end);
    token.clear();
    if (raw.empty()) return false;

    if (raw.front() == '.') {
        token.push_back('0');
    } else if (raw.size() >= 2 && raw[0] == '-' && raw[1] == '.') {
        token.push_back('-');
        token.push_back('0');
        token.push_back('.');
        for (char c : raw.substr(2)) {
            if (c == 'e') c = 'E';
            if (c == 'E' && token.back() == 'E') continue;
            token.push_back(c);
        }
        if (token.back() == 'E') token.push_back('0');
        return true;
    }
    for (char c : raw) {
        if (c == 'e') c = 'E';
        if (c == 'E' && !token.empty() && token.back() == 'E') continue;
        token.push_back(c);
    }
    if (token.back() == 'E') token.push_back('0');
    return true;
}

// The conversion of step 6: optional blanks, optional sign, digits with an optional point and
// fraction (at least a digit or the point), an optional exponent E[sign]digits of at most 4998
// in size; nothing may follow. Returns 0 on success, else the 1-based position where the
// conversion gave up (one past the end when the token ran out, or when the whole token was
// read but its value is beyond a double). With `value` null only convertibility is decided.
int CONVERT_TOKEN(std::string_view tok, double* value)
{
    const std::size_t n = tok.size();
    std::size_t i = 0;
    while (i < n && tok[i] == ' ') ++i;
    std::size_t number_begin = i;
    if (i < n && (tok[i] == '+' || tok[i] == '-')) {
        if (tok[i] == '+') number_begin = i + 1;  // the library parser takes no plus sign
        ++i;
    }
    const std::size_t int_begin = i;
    while (i < n && IS_DIGIT(tok[i])) ++i;
    const std::size_t int_digits = i - int_begin;
    std::size_t frac_begin = i;
    bool point = false;
    if (i < n && tok[i] == '.') {
        point = true;
        frac_begin = ++i;
        while (i < n && IS_DIGIT(tok[i])) ++i;
    }
    const std::size_t frac_digits = point ? i - frac_begin : 0;
    if (int_digits == 0 && !point) return static_cast<int>(i + 1);

    long exponent = 0;
    if (i < n && tok[i] == 'E') {
        ++i;
        bool negative = false;
        if (i < n && (tok[i] == '+' || tok[i] == '-')) negative = tok[i++] == '-';
        if (i >= n || !IS_DIGIT(tok[i])) return static_cast<int>(i + 1);
        while (i < n && IS_DIGIT(tok[i])) {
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
    const auto [ptr, ec] = std::from_chars(tok.data() + number_begin, tok.data() + n, result);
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

std::string& TOKEN_BUFFER()
{
    thread_local std::string buffer;
    return buffer;
}

}  // namespace

double INVALID_NUMBER() { return std::bit_cast<double>(~std::uint64_t{0}); }

bool IS_INVALID_NUMBER(double value) { return std::bit_cast<std::uint64_t>(value) == ~std::uint64_t{0}; }

double NEXT_NUMBER(std::string_view& LINE, int& ERROR_CODE)
{
    std::string& token = TOKEN_BUFFER();
    if (!CUT_TOKEN(LINE, token)) {
        ERROR_CODE = 1;
        return INVALID_NUMBER();
    }
    double value = 0.0;
    ERROR_CODE = CONVERT_TOKEN(token, &value);
    return ERROR_CODE == 0 ? value : INVALID_NUMBER();
}

double NEXT_NUMBER(std::string& LINE, int& ERROR_CODE)
{
    std::string_view rest = LINE;
    const double value = NEXT_NUMBER(rest, ERROR_CODE);
    LINE.erase(0, LINE.size() - rest.size());
    return value;
}

int SKIP_NUMBER(std::string_view& LINE)
{
    std::string& token = TOKEN_BUFFER();
    if (!CUT_TOKEN(LINE, token)) return 1;
    return CONVERT_TOKEN(token, nullptr);
}
