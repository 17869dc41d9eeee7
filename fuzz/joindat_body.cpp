// JoinDat's whole run, headers and body copy, on arbitrary input files.
//
// The bytes are the first input, the separator Ctrl-Z "--" Ctrl-Z, and the
// second input (without a separator both inputs are the same file). Checked:
// a run ends either with a complete output that reads back as a plot file of
// its kind, with exactly the values its counts promise, or with a stop and no
// output left behind; it stops only in the documented ways, and writes no
// more than its inputs can back.
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "datasubs/datasubs.h"
#include "fuzz_support.h"
#include "joindat/joindat.h"

namespace {

constexpr std::string_view kSeparator = "\x1a--\x1a";

// Reads the output as a plot file; false at the first thing that is not there.
bool reads_back(const std::string& path) {
    TextInput in;
    in.open(path);
    DATA_HEADER header;
    INIT_HEADER(header);
    READ_HEADER(in, header);
    std::string first;
    read_text_field(in, first);
    const bool scatter = is_scatter_line(first);
    in.rewind();
    READ_HEADER(in, header);
    double value = 0.0;
    std::string text;
    if (!scatter) {
        for (std::int64_t n = std::int64_t{header.LINE_COUNT} * header.POINT_COUNT; n > 0; --n) {
            if (read_real_field(in, value) != FieldStatus::Ok) return false;
        }
    } else {
        std::int32_t count = header.POINT_COUNT;
        for (std::int32_t s = 1; s <= header.LINE_COUNT; ++s) {
            if (s > 1 && read_int_field(in, count) != FieldStatus::Ok) return false;
            if (!read_text_field(in, text) || !read_text_field(in, text)) return false;
            for (std::int64_t n = 2 * std::int64_t{count}; n > 0; --n) {
                if (read_real_field(in, value) != FieldStatus::Ok) return false;
            }
        }
    }
    std::string_view rest;
    return !in.read_token(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::istringstream console_in;
    static std::ostringstream console_out;
    set_console(console_in, console_out);
    console_out.str({});

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string in1 = fuzz::Scratch("a.dat");
    const std::string in2 = fuzz::Scratch("b.dat");
    const std::string out = fuzz::Scratch("c.dat");
    const std::size_t cut = bytes.find(kSeparator);
    fuzz::write_file(in1, bytes.substr(0, cut));
    if (cut != std::string_view::npos) fuzz::write_file(in2, bytes.substr(cut + kSeparator.size()));
    set_params({in1, cut == std::string_view::npos ? in1 : in2, out});

    // The run on one thread, then on three with chunks of a few bytes: the same stop, the same
    // console text and the same output.
    struct Outcome {
        bool finished = false;
        int code = 0;
        std::string console;
        std::string output;
    };
    const auto run = [&](const char* threads) {
        ::setenv("GRAF_THREADS", threads, 1);
        console_out.str({});
        Outcome o;
        try {
            joindat();
            o.finished = true;
        } catch (const RuntimeError& e) {
            // A body promised beyond the free space or the file-size limit is refused as a full
            // disk would be, with the line that says so.
            const bool too_big =
                e.code() == kErrDiskWrite && console_out.str().find(" would take ") != std::string::npos;
            fuzz::check(e.code() == kErrMalformedNumber || too_big, "run-time error other than 106", e.report());
            o.code = e.code();
            console_out << e.report();
        } catch (const ProgramHalt& h) {
            fuzz::check(h.exit_code() == 1, "a stop with an exit code other than 1", console_out.str());
            o.code = h.exit_code();
        }
        o.console = console_out.str();
        o.output = o.finished ? fuzz::read_file(out) : "";
        ::unsetenv("GRAF_THREADS");
        return o;
    };
    const Outcome one = run("1");
    const Outcome three = run("3");
    fuzz::check(three.finished == one.finished && three.code == one.code, "three threads stop otherwise",
                three.console);
    fuzz::check(three.console == one.console, "three threads say otherwise", three.console);
    fuzz::check(three.output == one.output, "three threads write otherwise", one.console);
    const bool finished = one.finished;
    if (!finished) {
        fuzz::check(!fuzz::exists(out), "a failed run left its output", one.console);
        return 0;
    }
    const std::string& written = one.output;
    // Zeros are written only for lines and points that the inputs hold, so
    // the output stays within a product of the input sizes.
    fuzz::check(written.size() <= 64 + 19 * (size + 1) * (size + 1), "output out of proportion to the inputs");
    bool read_back_ok = false;
    try {
        read_back_ok = reads_back(out);
    } catch (const ProgramHalt&) {}
    fuzz::check(read_back_ok, "the output does not read back as a plot file", one.console);
    ::unlink(out.c_str());
    return 0;
}
