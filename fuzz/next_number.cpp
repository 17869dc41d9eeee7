// NEXT_NUMBER on arbitrary lines.
//
// Checked: its two forms (on a string and on a view), skip_number and
// next_number_real23 walk a line in the same steps with the same error codes;
// next_number_real23 writes the 23-character form of the value NEXT_NUMBER
// gives; every call on a non-empty line consumes something, so the walk ends;
// a converted value is finite and an error gives the invalid marker.
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "datasubs/datasubs.h"
#include "datasubs/next_number.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int64_t counted = 0;
    int error = 0;
    for (std::string_view rest = text; !rest.empty() && (NEXT_NUMBER(rest, error), error == 0);) ++counted;
    fuzz::check(count_numbers_in(text) == counted, "the counting walk counts otherwise", text);
    std::string as_string = text;
    std::string_view as_view = text;
    std::string_view skipped = text;
    std::string_view formatted = text;
    for (std::size_t calls = 0; calls <= text.size() + 1; ++calls) {
        const std::size_t before = as_view.size();
        int error_string = -1;
        int error_view = -1;
        const double from_string = NEXT_NUMBER(as_string, error_string);
        const double from_view = NEXT_NUMBER(as_view, error_view);
        const int error_skip = skip_number(skipped);
        char form[kReal23Width + 1];
        std::memset(form, '#', sizeof form);
        const int error_form = next_number_real23(formatted, form);
        fuzz::check(as_string == as_view && as_view == skipped && skipped == formatted,
                    "the forms leave different rests", text);
        fuzz::check(error_string == error_view && error_view == error_skip && error_skip == error_form,
                    "the forms give different codes", text);
        if (error_view == 0) {
            char want[kReal23Width];
            fuzz::check(FORMAT_REAL23(from_view, want), "a converted value has no 23-character form", text);
            fuzz::check(std::memcmp(form, want, kReal23Width) == 0 && form[kReal23Width] == '#',
                        "NEXT_NUMBER_REAL23 differs from FORMAT_REAL23 of the value",
                        std::string(form, kReal23Width) + " for " + std::string(want, kReal23Width) + " in " + text);
            fuzz::check(std::isfinite(from_view), "a converted value is not finite", text);
            fuzz::check(std::memcmp(&from_string, &from_view, sizeof from_view) == 0, "the forms give different values",
                        text);
        } else {
            fuzz::check(error_view > 0, "negative error code", text);
            fuzz::check(is_invalid_number(from_view) && is_invalid_number(from_string), "error without the marker",
                        text);
        }
        if (before == 0) {
            fuzz::check(error_view != 0, "a number out of an empty line", text);
            return 0;
        }
        fuzz::check(as_view.size() < before, "a call that consumed nothing", text);
    }
    fuzz::FAIL("the walk did not end", text);
}
