// NEXT_NUMBER on arbitrary lines.
//
// Checked: its two forms (on a string and on a view), SKIP_NUMBER and
// NEXT_NUMBER_REAL23 walk a line in the same steps with the same error codes;
// NEXT_NUMBER_REAL23 writes the 23-character form of the value NEXT_NUMBER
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
    for (std::string_view rest = text; !rest.empty() && SKIP_NUMBER(rest) == 0;) ++counted;
    fuzz::CHECK(COUNT_NUMBERS_IN(text) == counted, "the counting walk counts otherwise", text);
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
        const int error_skip = SKIP_NUMBER(skipped);
        char form[REAL23_WIDTH + 1];
        std::memset(form, '#', sizeof form);
        const int error_form = NEXT_NUMBER_REAL23(formatted, form);
        fuzz::CHECK(as_string == as_view && as_view == skipped && skipped == formatted,
                    "the forms leave different rests", text);
        fuzz::CHECK(error_string == error_view && error_view == error_skip && error_skip == error_form,
                    "the forms give different codes", text);
        if (error_view == 0) {
            char want[REAL23_WIDTH];
            fuzz::CHECK(FORMAT_REAL23(from_view, want), "a converted value has no 23-character form", text);
            fuzz::CHECK(std::memcmp(form, want, REAL23_WIDTH) == 0 && form[REAL23_WIDTH] == '#',
                        "NEXT_NUMBER_REAL23 differs from FORMAT_REAL23 of the value",
                        std::string(form, REAL23_WIDTH) + " for " + std::string(want, REAL23_WIDTH) + " in " + text);
            fuzz::CHECK(std::isfinite(from_view), "a converted value is not finite", text);
            fuzz::CHECK(std::memcmp(&from_string, &from_view, sizeof from_view) == 0, "the forms give different values",
                        text);
        } else {
            fuzz::CHECK(error_view > 0, "negative error code", text);
            fuzz::CHECK(IS_INVALID_NUMBER(from_view) && IS_INVALID_NUMBER(from_string), "error without the marker",
                        text);
        }
        if (before == 0) {
            fuzz::CHECK(error_view != 0, "a number out of an empty line", text);
            return 0;
        }
        fuzz::CHECK(as_view.size() < before, "a call that consumed nothing", text);
    }
    fuzz::FAIL("the walk did not end", text);
}
