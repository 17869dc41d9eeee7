// READ_HEADER and the field readers on arbitrary bytes.
//
// Checked: the lines and tokens that the reader hands out match a plain model
// of the text conventions (CR, LF, CR LF, Ctrl-Z, the cut of overlong lines);
// a header that reads keeps the bounds of its record; and the written form of
// a header read back and written again is the same text.
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "datasubs/datasubs.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kBlock = FUZZ_INPUT_BLOCK;

// A whole line; the reader hands it out in pieces of at most BLOCK bytes.
struct ModelLine {
    std::string whole;
    std::string text;  // what a text field gets: the first piece
};

std::vector<ModelLine> SPLIT(std::string_view bytes) {
    if (const std::size_t z = bytes.find('\x1a'); z != std::string_view::npos) bytes = bytes.substr(0, z);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark is no part of the text
    std::vector<ModelLine> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] != '\r' && bytes[j] != '\n') ++j;
        const std::string_view whole = bytes.substr(i, j - i);
        lines.push_back({std::string(whole), std::string(whole.substr(0, kBlock))});
        if (j == bytes.size()) break;
        i = (bytes[j] == '\r' && j + 1 < bytes.size() && bytes[j + 1] == '\n') ? j + 2 : j + 1;
    }
    return lines;
}

bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Walks the file with a mix of text and number fields chosen from the bytes
// themselves and compares every answer with the model.
void check_fields(const std::string& path, std::string_view bytes) {
    const std::vector<ModelLine> lines = SPLIT(bytes);
    TextInput in;
    in.open(path);
    std::size_t next = 0;  // model: index of the next line to hand out
    std::uint32_t seed = 2166136261U;
    for (const char c : bytes.substr(0, 16)) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619U;
    for (std::size_t step = 0; step < 2 * lines.size() + 4; ++step) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        switch (seed % 3) {
            case 0: {
                std::string text;
                const bool got = read_text_field(in, text);
                fuzz::check(got == (next < lines.size()), "text field at the end");
                if (got) {
                    fuzz::check(text == lines[next].text.substr(0, kShortStringMax), "text field", text);
                    ++next;
                } else {
                    fuzz::check(text.empty(), "text field past the end is not empty");
                }
                break;
            }
            case 1:
            case 2: {
                // A number field skips blank lines; in a line longer than a piece
                // the number may stand in a later piece, and a token that reaches
                // the end of a full piece may have lost characters.
                std::size_t a = 0;
                while (next < lines.size()) {
                    const std::string& w = lines[next].whole;
                    a = 0;
                    while (a < w.size() && blank(w[a])) ++a;
                    if (a < w.size()) break;
                    ++next;
                }
                std::int32_t int_value = -7;
                double real_value = -7.0;
                const FieldStatus status =
                    (seed % 3 == 1) ? read_int_field(in, int_value) : read_real_field(in, real_value);
                if (next == lines.size()) {
                    fuzz::check(status == FieldStatus::EndOfFile, "number field past the end");
                    fuzz::check(seed % 3 == 1 ? int_value == 0 : real_value == 0.0, "number past the end is not 0");
                    break;
                }
                const std::string& w = lines[next].whole;
                const std::size_t piece_end = std::min(w.size(), (a / kBlock + 1) * kBlock);
                std::size_t b = a;
                while (b < piece_end && !blank(w[b])) ++b;
                const std::string_view token = std::string_view(w).substr(a, b - a);
                const bool cut = b == (a / kBlock + 1) * kBlock;
                std::int32_t model_int = 0;
                double model_real = 0.0;
                const bool parses = (seed % 3 == 1) ? parse_int32(token, model_int) : parse_real(token, model_real);
                const FieldStatus expected = (!cut && parses) ? FieldStatus::Ok : FieldStatus::Malformed;
                fuzz::check(status == expected, "number field status", token);
                if (seed % 3 == 1) {
                    fuzz::check(int_value == (expected == FieldStatus::Ok ? model_int : 0), "integer field value",
                                token);
                } else {
                    const double want = expected == FieldStatus::Ok ? model_real : 0.0;
                    fuzz::check(real_value == want, "real field value", token);
                }
                ++next;
                break;
            }
        }
        fuzz::check(in.line_number() == static_cast<std::int64_t>(next), "line number");
    }
}

// Reads a header; false when the reader refused it (message or run-time error).
bool Read(const std::string& path, DATA_HEADER& header, bool& overflow_106) {
    TextInput in;
    in.open(path);
    try {
        READ_HEADER(in, header);
        return true;
    } catch (const RuntimeError& e) {
        fuzz::check(e.code() == kErrMalformedNumber, "run-time error other than 106", e.report());
        overflow_106 = true;
    } catch (const ProgramHalt& h) {
        fuzz::check(h.exit_code() == 1, "header refusal with an exit code other than 1");
    }
    return false;
}

std::string written(const DATA_HEADER& header) {
    const std::string path = fuzz::Scratch("written.dat");
    {
        TextOutput out;
        out.create(path);
        WRITE_HEADER(out, header);
        out.close();
    }
    return fuzz::read_file(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::istringstream console_in;
    static std::ostringstream console_out;
    set_console(console_in, console_out);
    console_out.str({});

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::Scratch("in.dat");
    fuzz::write_file(path, bytes);

    check_fields(path, bytes);

    DATA_HEADER header;
    INIT_HEADER(header);
    bool ignored = false;
    if (!Read(path, header, ignored)) return 0;
    fuzz::check(header.LINE_COUNT >= 1, "line count below 1 accepted");
    fuzz::check(!header.HAS_ICONS || header.ICON_COUNT <= kMaxIcons, "icon count above 16 accepted");
    fuzz::check(header.TEXT_COUNT <= kMaxTextFields, "text count above 25 accepted");

    const std::string first = written(header);
    const std::string again_path = fuzz::Scratch("again.dat");
    fuzz::write_file(again_path, first);
    DATA_HEADER again;
    INIT_HEADER(again);
    bool overflow = false;
    if (!Read(again_path, again, overflow)) {
        // A limit within half a unit of the 15th digit of the largest double
        // is written rounded up, beyond what a double holds.
        fuzz::check(overflow && first.find("E+0308") != std::string::npos, "a written header does not read back",
                    first);
        return 0;
    }
    fuzz::check(written(again) == first, "written form is not a fixed point", first);
    return 0;
}
