// std::from_chars for a double in the general format, for the standard libraries that lack it.
//
// libc++ 14, for one, has only the integer overloads. There the same grammar is matched
// here (optional '-', digits with an optional point, at least one digit, an optional exponent
// with at least one digit) and only that prefix is handed to strtod_l in the "C" locale, which
// rounds correctly as from_chars does; so both give the same value, the same end and the same
// range error for every input. Infinities and NaNs, which the callers refuse anyway, are not
// matched by the fallback (invalid_argument instead of a non-finite value).
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace datasubs {

// The fallback; compiled everywhere so that the tests hold it against from_chars where both exist.
inline std::from_chars_result read_double_c_locale(const char* first, const char* last, double& value) {
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* const digits = p;
    while (p != last && is_digit(*p)) ++p;
    bool any_digit = p != digits;
    if (p != last && *p == '.') {
        const char* const fraction = ++p;
        while (p != last && is_digit(*p)) ++p;
        any_digit = any_digit || p != fraction;
    }
    if (!any_digit) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* const exponent = q;
        while (q != last && is_digit(*q)) ++q;
        if (q != exponent) p = q;
    }
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string text(first, p);
    errno = 0;
    const double result = strtod_l(text.c_str(), nullptr, c_locale);
    // Out of range as from_chars has it: beyond the doubles, or a non-zero decimal that rounds
    // to zero. A subnormal result is a value (strtod flags it too).
    if (errno == ERANGE && (std::isinf(result) || result == 0.0)) return {p, std::errc::result_out_of_range};
    value = result;
    return {p, std::errc{}};
}

inline std::from_chars_result read_double(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return read_double_c_locale(first, last, value);
#endif
}

}  // namespace datasubs
