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
bool READS_BACK(const std::string& path) {
    TEXT_INPUT in;
    in.OPEN(path);
    DATA_HEADER header;
    INIT_HEADER(header);
    READ_HEADER(in, header);
    std::string first;
    READ_TEXT_FIELD(in, first);
    const bool scatter = IS_SCATTER_LINE(first);
    in.REWIND();
    READ_HEADER(in, header);
    double value = 0.0;
    std::string text;
    if (!scatter) {
        for (std::int64_t n = std::int64_t{header.LINE_COUNT} * header.POINT_COUNT; n > 0; --n) {
            if (READ_REAL_FIELD(in, value) != FIELD_STATUS::OK) return false;
        }
    } else {
        std::int32_t count = header.POINT_COUNT;
        for (std::int32_t s = 1; s <= header.LINE_COUNT; ++s) {
            if (s > 1 && READ_INT_FIELD(in, count) != FIELD_STATUS::OK) return false;
            if (!READ_TEXT_FIELD(in, text) || !READ_TEXT_FIELD(in, text)) return false;
            for (std::int64_t n = 2 * std::int64_t{count}; n > 0; --n) {
                if (READ_REAL_FIELD(in, value) != FIELD_STATUS::OK) return false;
            }
        }
    }
    std::string_view rest;
    return !in.READ_TOKEN(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::istringstream console_in;
    static std::ostringstream console_out;
    SET_CONSOLE(console_in, console_out);
    console_out.str({});

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string in1 = fuzz::SCRATCH("a.dat");
    const std::string in2 = fuzz::SCRATCH("b.dat");
    const std::string out = fuzz::SCRATCH("c.dat");
    const std::size_t cut = bytes.find(kSeparator);
    fuzz::WRITE_FILE(in1, bytes.substr(0, cut));
    if (cut != std::string_view::npos) fuzz::WRITE_FILE(in2, bytes.substr(cut + kSeparator.size()));
    SET_PARAMS({in1, cut == std::string_view::npos ? in1 : in2, out});

    // The run on one thread, then on three with chunks of a few bytes: the same stop, the same
    // console text and the same output.
    struct OUTCOME {
        bool finished = false;
        int code = 0;
        std::string console;
        std::string output;
    };
    const auto run = [&](const char* threads) {
        ::setenv("GRAF_THREADS", threads, 1);
        console_out.str({});
        OUTCOME o;
        try {
            JOINDAT();
            o.finished = true;
        } catch (const RUNTIME_ERROR& e) {
            // A body promised beyond the free space or the file-size limit is refused as a full
            // disk would be, with the line that says so.
            const bool too_big = e.CODE() == ERR_DISK_WRITE && console_out.str().find(" would take ") != std::string::npos;
            fuzz::CHECK(e.CODE() == ERR_MALFORMED_NUMBER || too_big, "run-time error other than 106", e.REPORT());
            o.code = e.CODE();
            console_out << e.REPORT();
        } catch (const PROGRAM_HALT& h) {
            fuzz::CHECK(h.EXIT_CODE() == 1, "a stop with an exit code other than 1", console_out.str());
            o.code = h.EXIT_CODE();
        }
        o.console = console_out.str();
        o.output = o.finished ? fuzz::READ_FILE(out) : "";
        ::unsetenv("GRAF_THREADS");
        return o;
    };
    const OUTCOME one = run("1");
    const OUTCOME three = run("3");
    fuzz::CHECK(three.finished == one.finished && three.code == one.code, "three threads stop otherwise", three.console);
    fuzz::CHECK(three.console == one.console, "three threads say otherwise", three.console);
    fuzz::CHECK(three.output == one.output, "three threads write otherwise", one.console);
    const bool finished = one.finished;
    if (!finished) {
        fuzz::CHECK(!fuzz::EXISTS(out), "a failed run left its output", one.console);
        return 0;
    }
    const std::string& written = one.output;
    // Zeros are written only for lines and points that the inputs hold, so
    // the output stays within a product of the input sizes.
    fuzz::CHECK(written.size() <= 64 + 19 * (size + 1) * (size + 1), "output out of proportion to the inputs");
    bool reads_back = false;
    try {
        reads_back = READS_BACK(out);
    } catch (const PROGRAM_HALT&) {
    }
    fuzz::CHECK(reads_back, "the output does not read back as a plot file", one.console);
    ::unlink(out.c_str());
    return 0;
}
