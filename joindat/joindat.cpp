// JoinDat: combines two plot data files of one kind (linear or scatter) into one.
//
// Output: the first file's header with the icon specifiers of both, the summed
// line count, then the body of the first file and the body of the second.
// Linear lines are padded with zeros to the longer point count. Every value is
// converted and written anew in the 17-character form.
#include "joindat/joindat.h"

#include "datasubs/datasubs.h"
#include "datasubs/parallel.h"
#include "platform/threads.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view USAGE[] = {
    "",
    "Program JoinDat: Data Join",
    "",
    "This program combines two plot files.  Both input files",
    "must be in plot format.  The output file will also be in",
    "plot format.  Either linear plot data files or scatter plot",
    "data files may be combined, though types cannot be mixed.",
    "",
    "The calling format is: JoinDat InFile1 InFile2 OutFile",
    "",
};

enum class KIND { LINEAR, SCATTER };

// Stops on anything but a good number: the body has no room for guesses, and
// a silent zero would be indistinguishable from a real one.
[[noreturn]] void ENDS_EARLY(const std::string& name, std::int64_t line) {
    WRITE_ERROR_LINE("The file " + name + " ends at line " + std::to_string(line) +
                       ", before all the values that its counts promise.  Program halted.");
    HALT(1);
}

[[noreturn]] void ENDS_EARLY(const TEXT_INPUT& in) { ENDS_EARLY(in.NAME(), in.LINE_NUMBER()); }

[[noreturn]] void NEEDS_WIDE_EXPONENT(const std::string& where) {
    WRITE_ERROR_LINE("The value at " + where +
                       " needs a three-digit exponent, which the output format cannot hold.  Program halted.");
    HALT(1);
}

double READ_VALUE(TEXT_INPUT& in) {
    double value = 0.0;
    switch (READ_REAL_FIELD(in, value)) {
    case FIELD_STATUS::OK:
        return value;
    case FIELD_STATUS::MALFORMED:
        RUN_ERROR(ERR_MALFORMED_NUMBER, in.WHERE());
    case FIELD_STATUS::END_OF_FILE:
        break;
    }
    ENDS_EARLY(in);
}

void COPY_VALUE(TEXT_INPUT& in, TEXT_OUTPUT& out) {
    if (!out.WRITE_REAL17_LINE(READ_VALUE(in))) NEEDS_WIDE_EXPONENT(in.WHERE());
}

constexpr std::size_t VALUE_BYTES = REAL17_WIDTH + 2;
// What the converted values of the chunks waiting to be written may take together.
constexpr std::uint64_t CHUNK_MEMORY = std::uint64_t{24} << 20;

// `needed` values of a linear body, read and converted on several threads. Every value is one
// output line of 19 bytes, so a chunk's values go where the count of the values before it says;
// the chunks are written and checked in their order, and the first failure in that order is
// reported as the one-thread copy reports it. The values after the last one needed are never
// looked at. False, with nothing read or written, when the copy is better left to one thread.
bool COPY_IN_CHUNKS(TEXT_INPUT& in, TEXT_OUTPUT& out, std::int64_t needed) {
    std::uint64_t start = 0;
    if (needed <= 0 || !out.SEEKABLE() || !in.NEXT_LINE_AT(start)) return false;
    const std::uint64_t size = in.FILE().info().size;
    if (size <= start) return false;
    const WORK_SHARE share = SHARE_WORK(size - start);
    if (share.THREADS < 2) return false;
    const std::size_t ahead = std::size_t{share.THREADS} + 2;
    // A value takes at least two bytes of the input (a digit and its line end) and 19 of the
    // output.
    const std::uint64_t chunk_size = std::max<std::uint64_t>(1, std::min<std::uint64_t>(share.CHUNK, CHUNK_MEMORY / ahead / 10));
    const auto count = static_cast<std::size_t>((size - start + chunk_size - 1) / chunk_size);
    const std::size_t piece = TEXT_INPUT::LINE_PIECE();

    enum class STOP { NONE, MALFORMED, WIDE_EXPONENT };
    struct RESULT {
        std::vector<char> values;  // 19 bytes each, `used` of them taken
        std::size_t used = 0;
        std::int64_t lines = 0;
        STOP stop = STOP::NONE;
        std::int64_t stop_line = 0;  // within the chunk, from 1
        bool ctrl_z = false;
        int read_error = 0;
    };
    std::vector<RESULT> slots(ahead);
    const std::uint64_t base = out.RESERVE(static_cast<std::uint64_t>(needed) * VALUE_BYTES);
    std::int64_t written = 0;
    std::int64_t lines_before = in.LINE_NUMBER();
    const std::string& name = in.NAME();

    RUN_CHUNKS(
        share.THREADS, count, ahead,
        [&](std::size_t c, unsigned, const platform::stop_token& stop) {
            RESULT& mine = slots[c % ahead];
            mine.used = 0;
            mine.stop = STOP::NONE;
            const std::uint64_t begin = start + c * chunk_size;
            CHUNK_LINES lines(in.FILE(), begin, std::min(size, begin + chunk_size), start, piece, true);
            std::string_view line;
            while (lines.NEXT(line, stop)) {
                if (line.empty()) continue;  // a blank line holds no field
                // The field's token as the one-thread reader finds it: an overlong line is read
                // in pieces, and a token that reaches the end of its piece may have lost digits.
                const std::uint64_t lead = lines.LEAD();
                const auto room = static_cast<std::size_t>(piece - lead % piece);
                std::size_t j = 0;
                while (j < line.size() && j < room && static_cast<unsigned char>(line[j]) > ' ') ++j;
                double value = 0.0;
                if (j == room || !PARSE_REAL(line.substr(0, j), value)) {
                    mine.stop = STOP::MALFORMED;
                } else {
                    if (mine.values.size() - mine.used < VALUE_BYTES)
                        mine.values.resize(std::max<std::size_t>(2 * mine.values.size(), std::size_t{1} << 16));
                    char* const at = mine.values.data() + mine.used;
                    if (FORMAT_REAL17(value, at)) {
                        at[REAL17_WIDTH] = '\r';
                        at[REAL17_WIDTH + 1] = '\n';
                        mine.used += VALUE_BYTES;
                    } else {
                        mine.stop = STOP::WIDE_EXPONENT;
                    }
                }
                if (mine.stop != STOP::NONE) {
                    mine.stop_line = lines.LINES();
                    break;
                }
            }
            mine.lines = lines.LINES();
            mine.ctrl_z = lines.CTRL_Z();
            mine.read_error = lines.READ_ERROR();
        },
        [&](std::size_t c) {
            const RESULT& chunk = slots[c % ahead];
            const auto have = static_cast<std::int64_t>(chunk.used / VALUE_BYTES);
            const std::int64_t take = std::min(have, needed - written);
            const std::string_view bytes(chunk.values.data(), static_cast<std::size_t>(take) * VALUE_BYTES);
            if (out.TRY_WRITE_AT(bytes, base + static_cast<std::uint64_t>(written) * VALUE_BYTES) != 0) out.WRITE_FAILED();
            written += take;
            if (written == needed) return false;
            if (chunk.stop == STOP::MALFORMED)
                RUN_ERROR(ERR_MALFORMED_NUMBER, name + " line " + std::to_string(lines_before + chunk.stop_line));
            if (chunk.stop == STOP::WIDE_EXPONENT)
                NEEDS_WIDE_EXPONENT(name + " line " + std::to_string(lines_before + chunk.stop_line));
            if (chunk.read_error != 0)
                RUN_ERROR(ERR_DISK_READ, name + " line " + std::to_string(lines_before + chunk.lines));
            lines_before += chunk.lines;
            return !chunk.ctrl_z;
        },
        [] {});
    if (written < needed) ENDS_EARLY(name, lines_before);
    return true;
}

void COPY_TEXT_LINE(TEXT_INPUT& in, TEXT_OUTPUT& out) {
    std::string text;
    if (!READ_TEXT_FIELD(in, text)) ENDS_EARLY(in);
    out.WRITE_LINE(text);
}

// Negative counts are the plotting command's own marks (a text, a dotted
// set, a line weight, each followed by more lines); copied as counts they
// would shift every later field, often without any error showing.
void CHECK_COUNT(const TEXT_INPUT& in, std::int32_t count) {
    if (count >= 0) return;
    WRITE_ERROR_LINE("The point count " + std::to_string(count) + " at " + in.WHERE() +
                       " cannot be copied by JoinDat.  Program halted.");
    HALT(1);
}

std::int32_t READ_COUNT(TEXT_INPUT& in) {
    std::int32_t count = 0;
    switch (READ_INT_FIELD(in, count)) {
    case FIELD_STATUS::OK:
        CHECK_COUNT(in, count);
        return count;
    case FIELD_STATUS::MALFORMED:
        RUN_ERROR(ERR_MALFORMED_NUMBER, in.WHERE());
    case FIELD_STATUS::END_OF_FILE:
        break;
    }
    ENDS_EARLY(in);
}

void WRITE_ZEROS(TEXT_OUTPUT& out, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) out.WRITE_REAL17_LINE(0.0);
}

void COPY_LINEAR(TEXT_INPUT& in, TEXT_OUTPUT& out, std::int32_t lines, std::int32_t points,
                 std::int32_t other_points) {
    const std::int64_t padding = std::int64_t{other_points} - points;
    // Lines without points hold nothing to copy (and are never padded):
    // walking two thousand million of them would only burn time.
    if (points == 0 && padding <= 0) return;
    if (padding <= 0 && COPY_IN_CHUNKS(in, out, std::int64_t{lines} * points)) return;
    for (std::int32_t l = 0; l < lines; ++l) {
        for (std::int32_t p = 0; p < points; ++p) COPY_VALUE(in, out);
        WRITE_ZEROS(out, padding);
    }
}

void COPY_SCATTER(TEXT_INPUT& in, TEXT_OUTPUT& out, std::int32_t sets, std::int32_t first_count) {
    std::int32_t count = first_count;
    for (std::int32_t s = 1; s <= sets; ++s) {
        COPY_TEXT_LINE(in, out);  // connect line
        COPY_TEXT_LINE(in, out);  // mark line
        for (std::int32_t p = 0; p < count; ++p) {
            COPY_VALUE(in, out);  // X
            COPY_VALUE(in, out);  // Y
        }
        if (s < sets) {
            count = READ_COUNT(in);
            out.WRITE_INT_LINE(count);
        }
    }
}

// Padding writes zeros in proportion to counts, so the counts that drive it
// must be backed by values before the first zero goes out; otherwise a header
// of a few bytes promising two thousand million points fills the disk before
// the copy reads far enough to find that nothing follows. A padded line is
// backed by its own values, so lines without points cannot be padded: nothing
// tells a count of three such lines from one of two thousand million.
void CHECK_PADDABLE(const TEXT_INPUT& in1, std::int32_t points1, const TEXT_INPUT& in2, std::int32_t points2) {
    if (points1 != 0 && points2 != 0) return;
    WRITE_ERROR_LINE("The lines of " + (points1 == 0 ? in1 : in2).NAME() +
                       " hold no points, so JoinDat cannot pad them with zeros.  Program halted.");
    HALT(1);
}

// The longer point count backs the padding of the first file's lines, which
// are written before the second file is copied: its first line is read (and
// so checked) ahead. The first file's count needs no such proof, since its
// whole body has been copied before any line of the second is padded.
void PROVE_FIRST_LINE(TEXT_INPUT& in, std::int32_t points) {
    for (std::int32_t p = 0; p < points; ++p) READ_VALUE(in);
}

// The refusals of a header do not say which file they are about; with two inputs the user
// needs to know.
void READ_HEADER_OF(TEXT_INPUT& in, DATA_HEADER& header) {
    try {
        READ_HEADER(in, header);
    } catch (const RUNTIME_ERROR&) {
        throw;  // its report names the file already
    } catch (const PROGRAM_HALT&) {
        WRITE_ERROR_LINE("joindat: the header refused above is that of the input file " + in.NAME() + ".");
        throw;
    }
}

// Bytes of a linear body: every value is 17 characters and CR LF. Saturates instead of
// wrapping, since only the comparison with the free space matters.
std::uint64_t LINEAR_BODY_BYTES(std::int64_t lines, std::int64_t points) {
    constexpr std::uint64_t VALUE = REAL17_WIDTH + 2;
    if (lines <= 0 || points <= 0) return 0;
    const auto l = static_cast<std::uint64_t>(lines);
    const auto p = static_cast<std::uint64_t>(points);
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    if (p > most / VALUE || l > most / (p * VALUE)) return most;
    return l * p * VALUE;
}

KIND KIND_OF(TEXT_INPUT& in) {
    std::string line;
    READ_TEXT_FIELD(in, line);
    return IS_SCATTER_LINE(line) ? KIND::SCATTER : KIND::LINEAR;
}

void MERGE_ICONS(DATA_HEADER& h1, const DATA_HEADER& h2) {
    const int m = std::max<int>(h1.ICON_COUNT, h2.ICON_COUNT);
    if (m <= 0) return;
    for (int k = std::max<int>(h1.ICON_COUNT, 0); k < m; ++k) h1.ICON_SPEC[static_cast<std::size_t>(k)].clear();
    for (int k = 0; k < m && m + k < MAX_ICONS; ++k) {
        const auto to = static_cast<std::size_t>(m) + static_cast<std::size_t>(k);
        h1.ICON_SPEC[to] = (k < h2.ICON_COUNT) ? h2.ICON_SPEC[static_cast<std::size_t>(k)] : "";
    }
    h1.ICON_COUNT = static_cast<std::int16_t>(2 * m);
}

}  // namespace

void WRITE_USAGE() {
    for (const std::string_view line : USAGE) WRITE_CONSOLE_LINE(line);
}

void JOINDAT() {
    DATA_HEADER h1;
    DATA_HEADER h2;
    INIT_HEADER(h1);
    INIT_HEADER(h2);

    if (PARAM_COUNT() == 0) {
        CLEAR_CONSOLE_SCREEN();
        WRITE_USAGE();
        HALT(1);
    }
    // A fourth name is most likely a user who thinks JoinDat joins three files: taking the
    // third as the output would overwrite an input.
    if (PARAM_COUNT() > 3) {
        WRITE_ERROR_LINE("JoinDat takes three file names, two inputs and the output, but " +
                           std::to_string(PARAM_COUNT()) + " were given.  Program halted.");
        WRITE_ERROR_LINE("The calling format is: JoinDat InFile1 InFile2 OutFile");
        HALT(1);
    }

    // The answer to a prompt would be taken from the data.
    for (int k = 1; k <= PARAM_COUNT() && PARAM_COUNT() < 3; ++k) {
        if (PARAM_STR(k) != STANDARD_STREAM_NAME) continue;
        WRITE_ERROR_LINE("joindat: standard input holds the data of the input -, so all three names must be given.");
        HALT(2);
    }

    std::string name1;
    std::string name2;
    std::string name_out;
    GET_FILE_NAME(1, "Enter the first input file name: ", name1);
    GET_FILE_NAME(2, "Enter the second input file name: ", name2);
    GET_FILE_NAME(3, "Enter the output file name: ", name_out);
    ADD_DEFAULT_EXT(name1, ".dat");
    ADD_DEFAULT_EXT(name2, ".dat");
    ADD_DEFAULT_EXT(name_out, ".dat");

    if (!FILE_EXISTS(name1)) {
        WRITE_ERROR_LINE("File " + name1 + " does not exist.  Program halted.");
        HALT(1);
    }
    if (!FILE_EXISTS(name2)) {
        WRITE_ERROR_LINE("File " + name2 + " does not exist.  Program halted.");
        HALT(2);
    }
    // Replacing an input with the output is never what the user meant.
    if (OUTPUT_IS_INPUT(name_out, name1) || OUTPUT_IS_INPUT(name_out, name2)) {
        WRITE_ERROR_LINE("The output file " + name_out + " is one of the input files.  Program halted.");
        HALT(1);
    }

    TEXT_INPUT in1;
    TEXT_INPUT in2;
    in1.OPEN(name1);
    in2.OPEN(name2);
    TEXT_OUTPUT out;
    out.CREATE(name_out);

    READ_HEADER_OF(in1, h1);
    READ_HEADER_OF(in2, h2);
    const std::int32_t lines1 = h1.LINE_COUNT;
    const std::int32_t lines2 = h2.LINE_COUNT;
    const std::int32_t points1 = h1.POINT_COUNT;
    const std::int32_t points2 = h2.POINT_COUNT;

    const KIND kind1 = KIND_OF(in1);
    const KIND kind2 = KIND_OF(in2);
    if (kind1 != kind2) {
        WRITE_ERROR_LINE("The input files are not of the same type; i.e. one is a scatter plot file");
        WRITE_ERROR_LINE("and the other is a linear plot file.  Mixed plot types may not be combined");
        WRITE_ERROR_LINE("with JoinDat.");
        HALT(1);
    }

    in1.REWIND();
    in2.REWIND();
    READ_HEADER_OF(in1, h1);
    CHECK_COUNT(in1, points1);
    READ_HEADER_OF(in2, h2);
    CHECK_COUNT(in2, points2);

    MERGE_ICONS(h1, h2);

    if (kind1 == KIND::LINEAR && h1.POINT_COUNT != h2.POINT_COUNT) {
        WRITE_ERROR_LINE("The files do not contain the same number of points per line;");
        WRITE_ERROR_LINE("The smaller of the two will be \"zero padded\" to the length");
        WRITE_ERROR_LINE("of the longer file.");
        h1.POINT_COUNT = std::max(h1.POINT_COUNT, h2.POINT_COUNT);
        CHECK_PADDABLE(in1, points1, in2, points2);
        if (points1 < points2) {
            PROVE_FIRST_LINE(in2, points2);
            in2.REWIND();
            READ_HEADER_OF(in2, h2);
        }
    }

    const std::int64_t total_lines = std::int64_t{h1.LINE_COUNT} + h2.LINE_COUNT;
    if (total_lines > std::numeric_limits<std::int32_t>::max()) {
        WRITE_ERROR_LINE("The two files together hold more lines than a plot file can count.  Program halted.");
        HALT(1);
    }
    h1.LINE_COUNT = static_cast<std::int32_t>(total_lines);

    WRITE_HEADER(out, h1);

    if (kind1 == KIND::LINEAR) {
        out.CHECK_SPACE(LINEAR_BODY_BYTES(total_lines, h1.POINT_COUNT));
        COPY_LINEAR(in1, out, lines1, points1, points2);
        COPY_LINEAR(in2, out, lines2, points2, points1);
    } else {
        COPY_SCATTER(in1, out, lines1, points1);
        out.WRITE_INT_LINE(points2);
        COPY_SCATTER(in2, out, lines2, points2);
    }

    in1.CLOSE();
    in2.CLOSE();
    out.CLOSE();
}
