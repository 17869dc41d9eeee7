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

constexpr std::string_view kUsage[] = {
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

enum class Kind { Linear, Scatter };

// Stops on anything but a good number: the body has no room for guesses, and
// a silent zero would be indistinguishable from a real one.
[[noreturn]] void ends_early(const std::string& name, std::int64_t line) {
    write_error_line("The file " + name + " ends at line " + std::to_string(line) +
                     ", before all the values that its counts promise.  Program halted.");
    halt(1);
}

[[noreturn]] void ends_early(const TextInput& in) { ends_early(in.name(), in.line_number()); }

[[noreturn]] void needs_wide_exponent(const std::string& where) {
    write_error_line("The value at " + where +
                     " needs a three-digit exponent, which the output format cannot hold.  Program halted.");
    halt(1);
}

double read_value(TextInput& in) {
    double value = 0.0;
    switch (read_real_field(in, value)) {
        case FieldStatus::Ok: return value;
        case FieldStatus::Malformed: run_error(kErrMalformedNumber, in.where());
        case FieldStatus::EndOfFile: break;
    }
    ends_early(in);
}

// Most values need no conversion: their digits give the written form (format_real17_digits);
// the rest, refusals included, go the way of read_value.
void copy_value(TextInput& in, TextOutput& out) {
    std::string_view token;
    if (!in.read_token(token)) ends_early(in);
    char form[kReal17Width];
    // A token cut by an overlong line may have lost digits: malformed, as read_real_field has it.
    if (!in.token_cut() && format_real17_digits(token, form)) {
        out.write_line(std::string_view(form, kReal17Width));
        return;
    }
    double value = 0.0;
    if (in.token_cut() || !parse_real(token, value)) run_error(kErrMalformedNumber, in.where());
    if (!out.write_real17_line(value)) needs_wide_exponent(in.where());
}

constexpr std::size_t kValueBytes = kReal17Width + 2;
// What the converted values of the chunks waiting to be written may take together.
constexpr std::uint64_t kChunkMemory = std::uint64_t{24} << 20;
// Padded values are written in pieces of about this size.
constexpr std::size_t kPaddedPiece = std::size_t{1} << 20;

// Where the one-thread reader goes on after values copied on threads: the offset of the next
// line, the lines read so far, and whether the last of them ended in CR.
struct ReadOn {
    std::uint64_t offset = 0;
    std::int64_t line = 0;
    bool after_cr = false;
};

// A value line is some twenty bytes: the share of the work is judged on what the values will
// take, not on the rest of the file, which may hold much else (the sets of a scatter file).
constexpr std::uint64_t kValueLineGuess = 20;

// The place after the COUNT-th value (from 1) of the chunk [begin, end), found by reading the
// chunk once more as the workers read it: a value is a line that holds more than blanks, and
// all of them up to that one converted. LINES_BEFORE: the lines read before the chunk.
ReadOn line_after_value(const TextInput& in, std::uint64_t begin, std::uint64_t end, std::uint64_t first_line,
                        std::int64_t count, std::int64_t lines_before) {
    ChunkLines lines(in.file(), begin, end, first_line, TextInput::line_piece(), true);
    const platform::stop_token never;
    std::string_view line;
    while (count > 0 && lines.next(line, never)) count -= line.empty() ? 0 : 1;
    // The workers read the same bytes a moment ago; a failure now is a failure to read.
    if (count > 0) run_error(kErrDiskRead, in.name() + " line " + std::to_string(lines_before + lines.lines() + 1));
    return {lines.after_line(), lines_before + lines.lines(), lines.ended_in_cr()};
}

// LINES_WANTED x POINTS values of a body, read and converted on several threads. Every value is
// one output line of 19 bytes, so a chunk's values go where the count of the values before it
// says; the chunks are written and checked in their order, and the first failure in that order
// is reported as the one-thread copy reports it. The values after the last one needed are
// never taken. With PADDING, every line of POINTS values is followed by that many zeros, which
// are put between a chunk's values as it is written. With READ_ON, IN is left to go on after
// the last value (more of the file follows); otherwise nothing more is read. False, with
// nothing read or written, when the copy is better left to one thread.
bool copy_in_chunks(TextInput& in, TextOutput& out, std::int64_t lines_wanted, std::int64_t points,
                    std::int64_t padding, bool read_on = false) {
    const std::int64_t needed = lines_wanted * points;
    std::uint64_t start = 0;
    if (needed <= 0 || !in.next_line_at(start)) return false;
    const std::uint64_t size = in.file().info().size;
    if (size <= start) return false;
    const auto guess = static_cast<std::uint64_t>(needed) * kValueLineGuess;
    const WorkShare share = share_work(std::min(size - start, guess));
    if (share.threads < 2) return false;
    const std::size_t ahead = std::size_t{share.threads} + 2;
    // A value takes at least two bytes of the input (a digit and its line end) and 19 of the
    // output.
    const std::uint64_t chunk_size =
        std::max<std::uint64_t>(1, std::min<std::uint64_t>(share.Chunk, kChunkMemory / ahead / 10));
    const auto count = static_cast<std::size_t>((size - start + chunk_size - 1) / chunk_size);
    const std::size_t piece = TextInput::line_piece();

    enum class Stop { None, Malformed, WideExponent };
    // Each worker updates its chunk's result value by value: on cache lines of their own, or the
    // processors would pass a shared line back and forth at every update.
    struct alignas(kCacheLine) Result {
        std::vector<char> values;  // 19 bytes each, `used` of them taken
        std::size_t used = 0;
        std::int64_t lines = 0;
        Stop stop = Stop::None;
        std::int64_t stop_line = 0;  // within the chunk, from 1
        bool ctrl_z = false;
        int read_error = 0;
    };
    std::vector<Result> slots(ahead);
    const std::int64_t width = points + padding;  // values of an output line
    // A regular file gets every chunk at its place; a pipe or device takes them as they come,
    // which is in their order.
    const bool seekable = out.seekable();
    const std::uint64_t base =
        seekable ? out.reserve(static_cast<std::uint64_t>(lines_wanted * width) * kValueBytes) : 0;
    const auto write = [&](std::string_view bytes, std::uint64_t at) {
        // A chunk without values has no storage to point at: the C library's copy may not be
        // handed its null pointer, even for no bytes.
        if (bytes.empty()) return;
        if (!seekable)
            out.write_bytes(bytes);
        else if (out.try_write_at(bytes, at) != 0)
            out.write_failed();
    };
    ReadOn after;
    const auto begin_of = [&](std::size_t c) { return start + c * chunk_size; };
    const auto end_of = [&](std::size_t c) { return std::min(size, begin_of(c) + chunk_size); };
    std::vector<char> padded;
    std::string zero(kValueBytes, ' ');
    FORMAT_REAL17(0.0, zero.data());
    zero.replace(kReal17Width, 2, "\r\n");
    std::int64_t written = 0;
    std::int64_t lines_before = in.line_number();
    const std::string& name = in.name();

    run_chunks(
        share.threads, count, ahead,
        [&](std::size_t c, unsigned, const platform::stop_token& stop) {
            Result& mine = slots[c % ahead];
            std::size_t used = 0;
            Stop stop_at = Stop::None;
            ChunkLines lines(in.file(), begin_of(c), end_of(c), start, piece, true);
            std::string_view line;
            while (lines.next(line, stop)) {
                if (line.empty()) continue;  // a blank line holds no field
                // The field's token as the one-thread reader finds it: an overlong line is read
                // in pieces, and a token that reaches the end of its piece may have lost digits.
                const std::uint64_t lead = lines.lead();
                // (Nearly every lead is within the first piece: no division for them.)
                const auto room = static_cast<std::size_t>(lead < piece ? piece - lead : piece - lead % piece);
                std::size_t j = 0;
                const auto non_blank = [](char c) { return static_cast<unsigned char>(c) > ' '; };
                while (j < line.size() && j < room && non_blank(line[j])) ++j;
                const std::string_view token = line.substr(0, j);
                if (mine.values.size() - used < kValueBytes)
                    mine.values.resize(std::max<std::size_t>(2 * mine.values.size(), std::size_t{1} << 16));
                char* const at = mine.values.data() + used;
                bool formed = j != room && format_real17_digits(token, at);
                if (!formed) {
                    double value = 0.0;
                    if (j == room || !parse_real(token, value))
                        stop_at = Stop::Malformed;
                    else if (FORMAT_REAL17(value, at))
                        formed = true;
                    else
                        stop_at = Stop::WideExponent;
                }
                if (formed) {
                    at[kReal17Width] = '\r';
                    at[kReal17Width + 1] = '\n';
                    used += kValueBytes;
                }
                if (stop_at != Stop::None) {
                    mine.stop_line = lines.lines();
                    break;
                }
            }
            mine.used = used;
            mine.stop = stop_at;
            mine.lines = lines.lines();
            mine.ctrl_z = lines.ctrl_z();
            mine.read_error = lines.read_error();
        },
        [&](std::size_t c) {
            const Result& chunk = slots[c % ahead];
            const auto have = static_cast<std::int64_t>(chunk.used / kValueBytes);
            const std::int64_t take = std::min(have, needed - written);
            const std::string_view bytes(chunk.values.data(), static_cast<std::size_t>(take) * kValueBytes);
            // Output values before this chunk's first: the lines before it whole, and the values
            // of its line so far.
            std::uint64_t at =
                base + static_cast<std::uint64_t>(written / points * width + written % points) * kValueBytes;
            if (padding == 0) {
                write(bytes, at);
            } else {
                // The values with the zeros after every line they end, written in pieces of a
                // bounded size: a line may be padded with millions of zeros.
                padded.clear();
                const auto put = [&](std::string_view piece) {
                    padded.insert(padded.end(), piece.begin(), piece.end());
                    if (padded.size() < kPaddedPiece) return;
                    write(std::string_view(padded.data(), padded.size()), at);
                    at += padded.size();
                    padded.clear();
                };
                for (std::int64_t v = 0; v < take;) {
                    const std::int64_t in_line = (written + v) % points;
                    const std::int64_t run = std::min(take - v, points - in_line);
                    put(bytes.substr(static_cast<std::size_t>(v) * kValueBytes,
                                     static_cast<std::size_t>(run) * kValueBytes));
                    v += run;
                    if (in_line + run == points)
                        for (std::int64_t z = 0; z < padding; ++z) put(zero);
                }
                write(std::string_view(padded.data(), padded.size()), at);
            }
            written += take;
            if (written == needed) {
                if (read_on) after = line_after_value(in, begin_of(c), end_of(c), start, take, lines_before);
                return false;
            }
            if (chunk.stop == Stop::Malformed)
                run_error(kErrMalformedNumber, name + " line " + std::to_string(lines_before + chunk.stop_line));
            if (chunk.stop == Stop::WideExponent)
                needs_wide_exponent(name + " line " + std::to_string(lines_before + chunk.stop_line));
            if (chunk.read_error != 0)
                run_error(kErrDiskRead, name + " line " + std::to_string(lines_before + chunk.lines));
            lines_before += chunk.lines;
            return !chunk.ctrl_z;
        },
        [] {});
    if (written < needed) ends_early(name, lines_before);
    if (read_on) in.continue_at(after.offset, after.line, after.after_cr);
    return true;
}

void copy_text_line(TextInput& in, TextOutput& out) {
    std::string text;
    if (!read_text_field(in, text)) ends_early(in);
    out.write_line(text);
}

// Negative counts are the plotting command's own marks (a text, a dotted
// set, a line weight, each followed by more lines); copied as counts they
// would shift every later field, often without any error showing.
void check_count(const TextInput& in, std::int32_t count) {
    if (count >= 0) return;
    write_error_line("The point count " + std::to_string(count) + " at " + in.where() +
                     " cannot be copied by JoinDat.  Program halted.");
    halt(1);
}

std::int32_t read_count(TextInput& in) {
    std::int32_t count = 0;
    switch (read_int_field(in, count)) {
        case FieldStatus::Ok: check_count(in, count); return count;
        case FieldStatus::Malformed: run_error(kErrMalformedNumber, in.where());
        case FieldStatus::EndOfFile: break;
    }
    ends_early(in);
}

void write_zeros(TextOutput& out, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) out.write_real17_line(0.0);
}

void copy_linear(TextInput& in, TextOutput& out, std::int32_t lines, std::int32_t points, std::int32_t other_points) {
    const std::int64_t padding = std::int64_t{other_points} - points;
    // Lines without points hold nothing to copy (and are never padded):
    // walking two thousand million of them would only burn time.
    if (points == 0 && padding <= 0) return;
    if (points > 0 && copy_in_chunks(in, out, lines, points, std::max<std::int64_t>(padding, 0))) return;
    for (std::int32_t l = 0; l < lines; ++l) {
        for (std::int32_t p = 0; p < points; ++p) copy_value(in, out);
        write_zeros(out, padding);
    }
}

void copy_scatter(TextInput& in, TextOutput& out, std::int32_t sets, std::int32_t first_count) {
    std::int32_t count = first_count;
    for (std::int32_t s = 1; s <= sets; ++s) {
        copy_text_line(in, out);  // connect line
        copy_text_line(in, out);  // mark line
        if (!copy_in_chunks(in, out, 1, 2 * std::int64_t{count}, 0, true)) {
            for (std::int32_t p = 0; p < count; ++p) {
                copy_value(in, out);  // X
                copy_value(in, out);  // Y
            }
        }
        if (s < sets) {
            count = read_count(in);
            out.write_int_line(count);
        }
    }
}

// Padding writes zeros in proportion to counts, so the counts that drive it
// must be backed by values before the first zero goes out; otherwise a header
// of a few bytes promising two thousand million points fills the disk before
// the copy reads far enough to find that nothing follows. A padded line is
// backed by its own values, so lines without points cannot be padded: nothing
// tells a count of three such lines from one of two thousand million.
void check_paddable(const TextInput& in1, std::int32_t points1, const TextInput& in2, std::int32_t points2) {
    if (points1 != 0 && points2 != 0) return;
    write_error_line("The lines of " + (points1 == 0 ? in1 : in2).name() +
                     " hold no points, so JoinDat cannot pad them with zeros.  Program halted.");
    halt(1);
}

// The longer point count backs the padding of the first file's lines, which
// are written before the second file is copied: its first line is read (and
// so checked) ahead. The first file's count needs no such proof, since its
// whole body has been copied before any line of the second is padded.
void prove_first_line(TextInput& in, std::int32_t points) {
    for (std::int32_t p = 0; p < points; ++p) read_value(in);
}

// The refusals of a header do not say which file they are about; with two inputs the user
// needs to know.
void read_header_of(TextInput& in, DATA_HEADER& header) {
    try {
        READ_HEADER(in, header);
    } catch (const RuntimeError&) {
        throw;  // its report names the file already
    } catch (const ProgramHalt&) {
        write_error_line("joindat: the header refused above is that of the input file " + in.name() + ".");
        throw;
    }
}

// Bytes of a linear body: every value is 17 characters and CR LF. Saturates instead of
// wrapping, since only the comparison with the free space matters.
std::uint64_t linear_body_bytes(std::int64_t lines, std::int64_t points) {
    constexpr std::uint64_t kValue = kReal17Width + 2;
    if (lines <= 0 || points <= 0) return 0;
    const auto l = static_cast<std::uint64_t>(lines);
    const auto p = static_cast<std::uint64_t>(points);
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    if (p > most / kValue || l > most / (p * kValue)) return most;
    return l * p * kValue;
}

Kind kind_of(TextInput& in) {
    std::string line;
    read_text_field(in, line);
    return is_scatter_line(line) ? Kind::Scatter : Kind::Linear;
}

void merge_icons(DATA_HEADER& h1, const DATA_HEADER& h2) {
    const int m = std::max<int>(h1.ICON_COUNT, h2.ICON_COUNT);
    if (m <= 0) return;
    for (int k = std::max<int>(h1.ICON_COUNT, 0); k < m; ++k) h1.ICON_SPEC[static_cast<std::size_t>(k)].clear();
    for (int k = 0; k < m && m + k < kMaxIcons; ++k) {
        const auto to = static_cast<std::size_t>(m) + static_cast<std::size_t>(k);
        h1.ICON_SPEC[to] = (k < h2.ICON_COUNT) ? h2.ICON_SPEC[static_cast<std::size_t>(k)] : "";
    }
    h1.ICON_COUNT = static_cast<std::int16_t>(2 * m);
}

}  // namespace

void write_usage() {
    for (const std::string_view line : kUsage) write_console_line(line);
}

void joindat() {
    DATA_HEADER h1;
    DATA_HEADER h2;
    INIT_HEADER(h1);
    INIT_HEADER(h2);

    if (param_count() == 0) {
        clear_console_screen();
        write_usage();
        halt(1);
    }
    // A fourth name is most likely a user who thinks JoinDat joins three files: taking the
    // third as the output would overwrite an input.
    if (param_count() > 3) {
        write_error_line("JoinDat takes three file names, two inputs and the output, but " +
                         std::to_string(param_count()) + " were given.  Program halted.");
        write_error_line("The calling format is: JoinDat InFile1 InFile2 OutFile");
        halt(1);
    }

    // The answer to a prompt would be taken from the data.
    for (int k = 1; k <= param_count() && param_count() < 3; ++k) {
        if (param_str(k) != kStandardStreamName) continue;
        write_error_line("joindat: standard input holds the data of the input -, so all three names must be given.");
        halt(2);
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
        write_error_line("File " + name1 + " does not exist.  Program halted.");
        halt(1);
    }
    if (!FILE_EXISTS(name2)) {
        write_error_line("File " + name2 + " does not exist.  Program halted.");
        halt(2);
    }
    // Replacing an input with the output is never what the user meant.
    if (output_is_input(name_out, name1) || output_is_input(name_out, name2)) {
        write_error_line("The output file " + name_out + " is one of the input files.  Program halted.");
        halt(1);
    }

    TextInput in1;
    TextInput in2;
    in1.open(name1);
    in2.open(name2);
    TextOutput out;
    out.create(name_out);

    read_header_of(in1, h1);
    read_header_of(in2, h2);
    const std::int32_t lines1 = h1.LINE_COUNT;
    const std::int32_t lines2 = h2.LINE_COUNT;
    const std::int32_t points1 = h1.POINT_COUNT;
    const std::int32_t points2 = h2.POINT_COUNT;

    const Kind kind1 = kind_of(in1);
    const Kind kind2 = kind_of(in2);
    if (kind1 != kind2) {
        write_error_line("The input files are not of the same type; i.e. one is a scatter plot file");
        write_error_line("and the other is a linear plot file.  Mixed plot types may not be combined");
        write_error_line("with JoinDat.");
        halt(1);
    }

    in1.rewind();
    in2.rewind();
    read_header_of(in1, h1);
    check_count(in1, points1);
    read_header_of(in2, h2);
    check_count(in2, points2);

    merge_icons(h1, h2);

    if (kind1 == Kind::Linear && h1.POINT_COUNT != h2.POINT_COUNT) {
        write_error_line("The files do not contain the same number of points per line;");
        write_error_line("The smaller of the two will be \"zero padded\" to the length");
        write_error_line("of the longer file.");
        h1.POINT_COUNT = std::max(h1.POINT_COUNT, h2.POINT_COUNT);
        check_paddable(in1, points1, in2, points2);
        if (points1 < points2) {
            prove_first_line(in2, points2);
            in2.rewind();
            read_header_of(in2, h2);
        }
    }

    const std::int64_t total_lines = std::int64_t{h1.LINE_COUNT} + h2.LINE_COUNT;
    if (total_lines > std::numeric_limits<std::int32_t>::max()) {
        write_error_line("The two files together hold more lines than a plot file can count.  Program halted.");
        halt(1);
    }
    h1.LINE_COUNT = static_cast<std::int32_t>(total_lines);

    WRITE_HEADER(out, h1);

    if (kind1 == Kind::Linear) {
        out.check_space(linear_body_bytes(total_lines, h1.POINT_COUNT));
        copy_linear(in1, out, lines1, points1, points2);
        copy_linear(in2, out, lines2, points2, points1);
    } else {
        copy_scatter(in1, out, lines1, points1);
        out.write_int_line(points2);
        copy_scatter(in2, out, lines2, points2);
    }

    in1.close();
    in2.close();
    out.close();
}
