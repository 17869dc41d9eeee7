// Col2Curv: every chosen column of a table becomes one line (curve) of a linear plot data file;
// every row holding the full number of columns becomes one point.
//
// Two passes over the table, whatever the number of columns. The first finds MAX_COLS, ROW_COUNT
// and the line kept for the one-row warning together: a running maximum is enough, since the
// rows that count are those at the final maximum. After that every output value has a known
// place (each is 23 characters and CR LF), so the second pass fills all output lines at once,
// each through its own buffer. When the buffers would outgrow their memory, each holds a
// stretch of its line and is written at its place when full; an output that only appends (a
// pipe) gets its lines in batches instead, one more pass over the table per batch.
#include "col2curv/col2curv.h"

#include "col2curv/column_output.h"
#include "col2curv/progress.h"
#include "col2curv/rows.h"
#include "col2curv/table_input.h"
#include "datasubs/datasubs.h"
#include "datasubs/option_menu.h"
#include "datasubs/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kValueSize = kReal23Width + 2;
// What a pass keeps per output line besides its values: where its column is found and copied.
constexpr std::size_t kLineBookkeeping = 48;
// The one-row warning echoes a line up to this length whole, and only its start beyond.
constexpr std::size_t kShownLine = 4096;
// Below this many values a buffer would turn the positioned writes into a stream of small ones;
// then fewer lines share the memory and more passes are made.
constexpr std::int64_t kMinStretch = 256;

// Reads the whole input once: OPTION_MENU before every line, `use` for every line. The first
// line is always read, so an empty input is one empty line.
template <typename Use>
void pass(TableInput& input, Progress& progress, Use&& use) {
    do {
        OPTION_MENU();
        progress.tick(input.offset());
        use(input.read_line());
    } while (!input.at_end());
}

void warn_one_row(std::int64_t max_cols, const std::string& kept_line, std::uint64_t kept_length) {
    write_error_line("Error: only one row of data was detected in the input data file.");
    write_error_line("That row has " + std::to_string(max_cols) +
                     " columns.  Since Col2Curv keys on the maximum number");
    write_error_line("of columns found in any row, it is possible that one extraneous row is");
    write_error_line("causing trouble.  Inspect the data file for this kind of problem.");
    write_error_line("");
    write_error_line("The maximum number of columns was found on the following line:");
    write_error_line(kept_line);
    if (kept_length > kept_line.size()) {
        write_error_line("(That line is " + std::to_string(kept_length) + " characters long; only its first " +
                         std::to_string(kept_line.size()) + " are shown.)");
    }
    write_error_line("");
    write_error_line("The output file will be created, but is likely to be wrong.");
}

// How the output lines share the memory: `lines` per pass over the table, each buffering
// `stretch` values at a time.
struct Plan {
    std::int64_t lines;
    std::int64_t stretch;
};

Plan plan_values(bool seekable, std::int64_t out_cols, std::int64_t rows, std::size_t memory) {
    const auto slots = std::max<std::int64_t>(1, static_cast<std::int64_t>(memory / kValueSize));
    rows = std::max<std::int64_t>(rows, 1);
    if (rows <= slots / out_cols) return {out_cols, rows};  // the whole body at once
    if (seekable) {
        const std::int64_t stretch = slots / out_cols;
        if (stretch >= kMinStretch) return {out_cols, stretch};
        const std::int64_t wide = std::min(kMinStretch, std::min(rows, slots));
        return {std::max<std::int64_t>(1, slots / wide), wide};
    }
    // Appending: the lines of a batch are held whole and written in order after the pass, or a
    // single line streams out as it is found.
    if (rows <= slots) return {slots / rows, rows};
    return {1, slots};
}

// The values' plan, with fewer lines per pass where their bookkeeping would not fit beside them
// (a table of millions of columns).
Plan plan_passes(bool seekable, std::int64_t out_cols, std::int64_t rows, std::size_t memory) {
    Plan plan = plan_values(seekable, out_cols, rows, memory);
    const auto per_line = static_cast<std::size_t>(plan.stretch) * kValueSize + kLineBookkeeping;
    plan.lines = std::max<std::int64_t>(1, std::min(plan.lines, static_cast<std::int64_t>(memory / per_line)));
    return plan;
}

// Lines that were left out or read only in part are said so on standard error, beside the
// console messages: a table whose rows mostly lost a number to a typo must not come out as a
// small plot without a word.
struct LineTally {
    std::int64_t count = 0;
    std::int64_t first = 0;  // line number, from 1

    void add(std::int64_t line) {
        if (count++ == 0) first = line;
    }
    // The lines of a later stretch of the table, numbered from 1 there, `before` lines after the
    // start.
    void add_all(const LineTally& later, std::int64_t before) {
        if (later.count == 0) return;
        if (count == 0) first = later.first + before;
        count += later.count;
    }
};

// What the first pass learns of the whole table, or of one chunk of it (line numbers from 1 at
// the chunk's first line).
struct Count {
    std::int64_t max = 0;   // MAX_COLS
    std::int64_t rows = 0;  // lines with `max` numbers
    std::int64_t lines = 0;
    std::string kept;  // the first line with `max` numbers, for the one-row warning
    std::uint64_t kept_length = 0;
    // Lines with numbers but fewer than the running maximum. When the maximum grows, every
    // numbered line before joins them, the first numbered line first of all.
    LineTally numbered;
    LineTally short_rows;
    LineTally cut;

    void line(std::string_view line, bool line_cut, std::uint64_t length) {
        ++lines;
        if (line_cut) cut.add(lines);
        const std::int64_t count = COUNT_NUMBERS(line);
        if (count == 0) return;
        if (count > max) {
            short_rows = numbered;
            max = count;
            rows = 1;
            kept.assign(line.substr(0, kShownLine));
            kept_length = length;
        } else if (count == max) {
            ++rows;
        } else {
            short_rows.add(lines);
        }
        numbered.add(lines);
    }

    // The next chunk's count after this one's: the same as counting both in one go.
    void follow_with(Count& later) {
        if (later.max > max) {
            short_rows = numbered;
            short_rows.add_all(later.short_rows, lines);
            max = later.max;
            rows = later.rows;
            kept = std::move(later.kept);
            kept_length = later.kept_length;
        } else if (later.max == max) {
            short_rows.add_all(later.short_rows, lines);
            rows += later.rows;
        } else {
            short_rows.add_all(later.numbered, lines);
        }
        numbered.add_all(later.numbered, lines);
        cut.add_all(later.cut, lines);
        lines += later.lines;
    }
};

// One chunk of the table as the first pass found it, for the second.
struct Chunk {
    std::uint64_t begin;
    std::uint64_t end;
    std::int64_t lines_before;
    std::int64_t rows_before;  // data rows before the chunk
    std::int64_t rows;         // data rows in it
};

std::string lines_text(std::int64_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

void report_left_out(const LineTally& short_rows, std::int64_t max_cols, const LineTally& cut) {
    if (short_rows.count > 0) {
        write_error_line("col2curv: " + lines_text(short_rows.count) + " holding numbers, but fewer than the " +
                         std::to_string(max_cols) + " of the fullest, " + (short_rows.count == 1 ? "was" : "were") +
                         " left out; the first is line " + std::to_string(short_rows.first) + ".");
    }
    if (cut.count > 0) {
        write_error_line("col2curv: " + lines_text(cut.count) + " longer than " + std::to_string(kLongestLine) +
                         " characters " + (cut.count == 1 ? "was" : "were") +
                         " read only that far; the first is line " + std::to_string(cut.first) + ".");
    }
}

// Bytes of the finished output, saturated: only the comparison with the free space matters.
std::uint64_t output_bytes(std::size_t header, std::int64_t out_cols, std::int64_t rows) {
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const auto lines = static_cast<std::uint64_t>(out_cols);
    const auto points = static_cast<std::uint64_t>(rows);
    if (points != 0 && lines > most / kValueSize / points) return most;
    return header + lines * points * kValueSize;
}

class Conversion {
public:
    Conversion(std::size_t memory, std::string in_name) : memory_(memory), in_name_(std::move(in_name)) {}

    void run();

private:
    Count count_in_one();
    Count count_in_chunks(const WorkShare& share);
    void write_lines(std::int64_t first, std::int64_t last, std::int64_t stretch);
    void write_in_chunks(const WorkShare& share, std::int64_t out_cols);
    enum class Sink { AtPlaces, Batch, Handed };
    void write_chunks(const WorkShare& share, std::int64_t first, std::int64_t last, std::int64_t stretch, Sink sink,
                      std::size_t ahead);
    std::vector<WantedNumber> wanted_numbers(std::int64_t first, std::int64_t last,
                                             std::vector<std::pair<std::size_t, std::size_t>>& copies) const;
    std::vector<char> line_buffers(std::size_t lines, std::size_t stride) const;
    [[noreturn]] void input_changed();

    std::size_t memory_;
    std::string in_name_;

public:
    TableInput input;
    ColumnOutput output;
    // COL_MAP entry k (from 0 here) is the table column that becomes output line k + 1; empty
    // without indicators (the identity).
    std::vector<std::int64_t> COL_MAP;

private:
    Progress progress_;
    std::int64_t MAX_COLS = 0;
    std::int64_t ROW_COUNT = 0;
    std::uint64_t header_size_ = 0;
    int pass_ = 0;
    int passes_ = 0;
    std::uint64_t first_line_ = 0;
    std::vector<Chunk> chunks_;  // empty when the first pass ran on one thread
};

void Conversion::input_changed() {
    progress_.clear();
    write_error_line("Error: the input file " + in_name_ + " changed during the conversion.  Program halted.");
    halt(1);
}

void Conversion::run() {
    // Names and indicators come from the command line; from here on keys open the menu.
    const OptionMenuKeys keys;

    const WorkShare share = share_work(input.size());
    // A pipe or device has no size and cannot be read in parts: it is read the one way.
    const bool chunked = share.threads > 1 && input.size() > 0;
    first_line_ = chunked ? input.first_line() : 0;

    passes_ = 2;
    progress_.start_pass(++pass_, passes_, input.size());
    Count count = chunked ? count_in_chunks(share) : count_in_one();
    progress_.clear();
    MAX_COLS = count.max;
    ROW_COUNT = count.rows;

    // A table without a single number would give a data file of zero lines that no reader takes.
    if (MAX_COLS == 0) {
        write_error_line("Error: no numbers were found in the input file " + in_name_ + ".");
        halt(1);
    }

    bool missing_column = false;
    for (const std::int64_t column : COL_MAP) {
        if (column > MAX_COLS || column < 1) {
            write_error_line("Error: column " + std::to_string(column) + " does not exist in the input file.");
            missing_column = true;
        }
    }
    if (missing_column) halt(1);

    // An input that cannot be read again (a pipe) fails here, before anything is written, as it
    // did when the rows were found in a pass of their own.
    input.rewind();
    report_left_out(count.short_rows, MAX_COLS, count.cut);
    if (ROW_COUNT < 2) warn_one_row(MAX_COLS, count.kept, count.kept_length);
    console_out().flush();

    std::int64_t OUT_COLS = MAX_COLS;
    if (!COL_MAP.empty()) OUT_COLS = std::min<std::int64_t>(OUT_COLS, static_cast<std::int64_t>(COL_MAP.size()));

    const std::string header = std::to_string(OUT_COLS) + "\r\n" + std::to_string(ROW_COUNT) + "\r\n";
    output.check_space(output_bytes(header.size(), OUT_COLS, ROW_COUNT));
    output.append(header);
    header_size_ = header.size();

    if (!chunks_.empty()) {
        write_in_chunks(share, OUT_COLS);
        output.close();
        input.close();
        return;
    }
    const Plan plan = plan_passes(output.seekable(), OUT_COLS, ROW_COUNT, memory_);
    passes_ = 1 + static_cast<int>((OUT_COLS + plan.lines - 1) / plan.lines);
    for (std::int64_t first = 0; first < OUT_COLS; first += plan.lines)
        write_lines(first, std::min(OUT_COLS, first + plan.lines), plan.stretch);
    output.close();
    input.close();
}

Count Conversion::count_in_one() {
    Count count;
    pass(input, progress_, [&](std::string_view line) { count.line(line, input.line_cut(), input.line_length()); });
    return count;
}

// The first pass on several threads: each chunk is counted on its own, and the counts are joined
// in the order of the chunks, which gives what one count over the whole table gives.
Count Conversion::count_in_chunks(const WorkShare& share) {
    const std::uint64_t size = input.size();
    const auto count = static_cast<std::size_t>((size + share.Chunk - 1) / share.Chunk);
    const std::size_t ahead = 2 * std::size_t{share.threads};
    // Each worker updates its chunk's count line by line: on cache lines of their own, or the
    // processors would pass the shared line back and forth at every update.
    struct alignas(kCacheLine) Result {
        Count count;
        int read_error = 0;
        bool ctrl_z = false;
    };
    std::vector<Result> slots(ahead);
    std::atomic<std::uint64_t> done{0};
    Count total;
    chunks_.clear();
    std::vector<std::int64_t> maxima;
    const auto begin = [&](std::size_t c) { return c * share.Chunk; };
    const auto end = [&](std::size_t c) { return std::min(size, (c + 1) * share.Chunk); };

    run_chunks(
        share.threads, count, ahead,
        [&](std::size_t c, unsigned, const platform::stop_token& stop) {
            Result& mine = slots[c % ahead];
            mine = Result{};
            ChunkLines lines(input.file(), begin(c), end(c), first_line_, kLongestLine);
            std::string_view line;
            while (lines.next(line, stop)) {
                const bool cut = lines.length() > kLongestLine;
                mine.count.line(cut ? drop_cut_number(line) : line, cut, lines.length());
            }
            mine.read_error = lines.read_error();
            mine.ctrl_z = lines.ctrl_z();
            done += end(c) - begin(c);
        },
        [&](std::size_t c) {
            Result& chunk = slots[c % ahead];
            if (chunk.read_error != 0)
                run_error(kErrDiskRead, in_name_ + " line " + std::to_string(total.lines + chunk.count.lines + 1));
            chunks_.push_back({begin(c), end(c), total.lines, 0, chunk.count.rows});
            maxima.push_back(chunk.count.max);
            total.follow_with(chunk.count);
            return !chunk.ctrl_z;
        },
        [&] {
            OPTION_MENU();
            progress_.tick(done.load());
        });
    // Rows count only at the table's maximum, which is known once every chunk is in.
    std::int64_t rows_before = 0;
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
        if (maxima[c] != total.max) chunks_[c].rows = 0;
        chunks_[c].rows_before = rows_before;
        rows_before += chunks_[c].rows;
    }
    return total;
}

// The table columns that output lines first..last-1 (from 0) take, each converted once per row
// into the buffer of the first line that takes it; lines that repeat a column copy it from there
// (`copies`: to, from).
std::vector<WantedNumber> Conversion::wanted_numbers(std::int64_t first, std::int64_t last,
                                                     std::vector<std::pair<std::size_t, std::size_t>>& copies) const {
    std::vector<std::pair<std::int64_t, std::size_t>> by_column;
    for (std::size_t j = 0; j < static_cast<std::size_t>(last - first); ++j) {
        const std::int64_t k = first + static_cast<std::int64_t>(j);
        by_column.emplace_back(COL_MAP.empty() ? k + 1 : COL_MAP[static_cast<std::size_t>(k)], j);
    }
    std::sort(by_column.begin(), by_column.end());
    std::vector<WantedNumber> wanted;
    copies.clear();
    for (const auto& [column, j] : by_column) {
        if (!wanted.empty() && wanted.back().column == column) {
            copies.emplace_back(j, wanted.back().slot);
        } else {
            wanted.push_back({column, j});
        }
    }
    return wanted;
}

// Buffers for `lines` output lines of `stride` bytes each, every value's line end in place.
std::vector<char> Conversion::line_buffers(std::size_t lines, std::size_t stride) const {
    std::vector<char> buffer(lines * stride);
    for (std::size_t at = kReal23Width; at < buffer.size(); at += kValueSize) {
        buffer[at] = '\r';
        buffer[at + 1] = '\n';
    }
    return buffer;
}

// One pass over the table for output lines first..last-1 (from 0).
void Conversion::write_lines(std::int64_t first, std::int64_t last, std::int64_t stretch) {
    const auto lines = static_cast<std::size_t>(last - first);
    const std::size_t stride = static_cast<std::size_t>(stretch) * kValueSize;
    std::vector<std::pair<std::size_t, std::size_t>> copies;
    const std::vector<WantedNumber> wanted = wanted_numbers(first, last, copies);
    std::vector<char> buffer = line_buffers(lines, stride);

    std::int64_t row = 0;   // data rows met in this pass
    std::int64_t held = 0;  // of them, in the buffers
    const auto flush = [&] {
        for (std::size_t j = 0; j < lines && held > 0; ++j) {
            const std::string_view bytes(buffer.data() + j * stride, static_cast<std::size_t>(held) * kValueSize);
            if (output.seekable()) {
                const auto line = static_cast<std::uint64_t>(first) + j;
                const std::uint64_t index =
                    line * static_cast<std::uint64_t>(ROW_COUNT) + static_cast<std::uint64_t>(row - held);
                output.write_at(bytes, header_size_ + index * kValueSize);
            } else {
                output.append(bytes);
            }
        }
        held = 0;
    };

    input.rewind();
    progress_.start_pass(++pass_, passes_, input.size());
    pass(input, progress_, [&](std::string_view line) {
        char* const values = buffer.data() + static_cast<std::size_t>(held) * kValueSize;
        if (PARSE_ROW(line, wanted, values, stride) != MAX_COLS) return;
        // Another row than the first pass found would land in the next line's place.
        if (row == ROW_COUNT) input_changed();
        for (const auto& [to, from] : copies) std::memcpy(values + to * stride, values + from * stride, kReal23Width);
        ++row;
        if (++held == stretch) flush();
    });
    flush();
    if (row != ROW_COUNT) input_changed();
}

// The second pass on several threads. The rows of a chunk have their places from the first
// pass's counts, so each thread converts its chunk's values without waiting for the others:
// - where the values of a few chunks fit in the memory, each chunk's values (of every line of
//   the pass) go to a buffer of their own, which the thread that takes the chunks up writes:
//   at their places in a regular file, or appended to an output that only appends (one line
//   per pass there). The workers never wait for each other's writes, which a file system
//   takes one at a time;
// - a regular file otherwise: each thread fills a stretch of every line in a buffer of its own
//   and writes it at its place when full;
// - an output that only appends, when whole lines fit in the memory: the threads fill the lines
//   of a batch in one shared buffer, each its chunk's rows, and the lines go out after the pass.
// When none of that fits, the one-thread pass streams the values. Failures are reported in the
// order of the chunks.
void Conversion::write_in_chunks(const WorkShare& share, std::int64_t out_cols) {
    std::int64_t most = 1;  // rows of the fullest chunk
    for (const Chunk& chunk : chunks_) most = std::max(most, chunk.rows);
    // A quarter of the memory stays for what every worker holds besides (its read block, a long
    // line), which grows with the number of processors.
    const std::size_t handed_memory = memory_ / 4 * 3;
    const auto handed_ahead = [&](std::int64_t lines) {
        return std::min<std::size_t>(2 * std::size_t{share.threads},
                                     handed_memory / (static_cast<std::size_t>(most * lines) * kValueSize));
    };
    std::size_t ahead = 2 * std::size_t{share.threads};
    Sink sink = Sink::AtPlaces;
    Plan plan{};
    if (output.seekable()) {
        if (handed_ahead(out_cols) > share.threads) {
            sink = Sink::Handed;
            ahead = handed_ahead(out_cols);
            plan = {out_cols, ROW_COUNT};
        } else {
            plan = plan_passes(true, out_cols, ROW_COUNT, memory_ / share.threads);
        }
    } else {
        plan = plan_passes(false, out_cols, ROW_COUNT, memory_);
        if (plan.stretch < ROW_COUNT) {
            sink = Sink::Handed;
            ahead = handed_ahead(1);
        } else {
            sink = Sink::Batch;
        }
    }
    passes_ = 1 + static_cast<int>((out_cols + plan.lines - 1) / plan.lines);
    for (std::int64_t first = 0; first < out_cols; first += plan.lines) {
        const std::int64_t last = std::min(out_cols, first + plan.lines);
        if (ahead < 2) {
            // A chunk's values alone would crowd the memory: the one-thread pass streams them.
            write_lines(first, last, plan.stretch);
        } else {
            write_chunks(share, first, last, plan.stretch, sink, ahead);
        }
    }
}

// One pass on several threads for output lines first..last-1 (from 0).
void Conversion::write_chunks(const WorkShare& share, std::int64_t first, std::int64_t last, std::int64_t stretch,
                              Sink sink, std::size_t ahead) {
    const auto lines = static_cast<std::size_t>(last - first);
    std::vector<std::pair<std::size_t, std::size_t>> copies;
    const std::vector<WantedNumber> wanted = wanted_numbers(first, last, copies);
    const std::vector<WantedNumber> none;
    const auto values_of = [](std::int64_t rows) { return static_cast<std::size_t>(rows) * kValueSize; };
    // Between the same value of two lines: a buffer's stretch, a batch's whole line (a chunk's
    // rows when each chunk has a buffer of its own).
    const std::size_t stride = values_of(sink == Sink::Batch ? ROW_COUNT : stretch);
    std::vector<std::vector<char>> buffers(sink == Sink::AtPlaces ? share.threads : 0);
    std::vector<char> batch = sink == Sink::Batch ? line_buffers(lines, stride) : std::vector<char>{};
    std::vector<std::vector<char>> slots(sink == Sink::Handed ? ahead : 0);
    const auto stride_of = [&](const Chunk& chunk) { return sink == Sink::Handed ? values_of(chunk.rows) : stride; };
    struct Result {
        int read_error = 0;
        int write_error = 0;
        bool changed = false;
        std::int64_t lines = 0;
    };
    std::vector<Result> results(chunks_.size());
    std::atomic<std::uint64_t> done{0};

    progress_.start_pass(++pass_, passes_, input.size());
    run_chunks(
        share.threads, chunks_.size(), ahead,
        [&](std::size_t c, unsigned worker, const platform::stop_token& stop) {
            const Chunk& chunk = chunks_[c];
            Result& result = results[c];
            // Where the values of the next rows go, and how many rows fit before a flush.
            char* base = nullptr;
            std::int64_t room = chunk.rows;
            if (sink == Sink::AtPlaces) {
                std::vector<char>& buffer = buffers[worker];
                if (buffer.empty()) buffer = line_buffers(lines, stride);
                base = buffer.data();
                room = stretch;
            } else if (sink == Sink::Batch) {
                base = batch.data() + values_of(chunk.rows_before);
            } else {
                std::vector<char>& slot = slots[c % ahead];
                if (slot.size() < lines * values_of(chunk.rows)) slot = line_buffers(lines, values_of(chunk.rows));
                base = slot.data();
            }
            const std::size_t step = stride_of(chunk);
            std::int64_t row = 0;
            std::int64_t held = 0;
            const auto flush = [&] {
                for (std::size_t j = 0; j < lines && held > 0 && result.write_error == 0; ++j) {
                    const std::string_view bytes(base + j * stride, values_of(held));
                    const std::uint64_t index = static_cast<std::uint64_t>(first + static_cast<std::int64_t>(j)) *
                                                    static_cast<std::uint64_t>(ROW_COUNT) +
                                                static_cast<std::uint64_t>(chunk.rows_before + row - held);
                    result.write_error = output.try_write_at(bytes, header_size_ + index * kValueSize);
                }
                held = 0;
                return result.write_error == 0;
            };
            ChunkLines reader(input.file(), chunk.begin, chunk.end, first_line_, kLongestLine);
            std::string_view line;
            while (reader.next(line, stop)) {
                if (reader.length() > kLongestLine) line = drop_cut_number(line);
                // A row beyond the chunk's count is only counted: it has no place.
                const bool beyond = row == chunk.rows;
                char* const values = base + values_of(held);
                if (PARSE_ROW(line, beyond ? none : wanted, values, step) != MAX_COLS) continue;
                if (beyond) {
                    result.changed = true;
                    break;
                }
                for (const auto& [to, from] : copies)
                    std::memcpy(values + to * step, values + from * step, kReal23Width);
                ++row;
                if (++held == room && sink == Sink::AtPlaces && !flush()) break;
            }
            result.read_error = reader.read_error();
            result.lines = reader.lines();
            if (sink == Sink::AtPlaces && result.write_error == 0 && !result.changed) flush();
            if (!stop.stop_requested() && result.read_error == 0 && result.write_error == 0 && row != chunk.rows)
                result.changed = true;
            done += chunk.end - chunk.begin;
        },
        [&](std::size_t c) {
            const Result& result = results[c];
            if (result.read_error != 0)
                run_error(kErrDiskRead,
                          in_name_ + " line " + std::to_string(chunks_[c].lines_before + result.lines + 1));
            if (result.changed) input_changed();
            if (result.write_error != 0) output.write_failed();
            if (sink == Sink::Handed) {
                const Chunk& chunk = chunks_[c];
                const std::size_t step = stride_of(chunk);
                for (std::size_t j = 0; j < lines && step > 0; ++j) {
                    const std::string_view bytes(slots[c % ahead].data() + j * step, step);
                    if (!output.seekable()) {
                        output.append(bytes);
                        continue;
                    }
                    const std::uint64_t index = static_cast<std::uint64_t>(first + static_cast<std::int64_t>(j)) *
                                                    static_cast<std::uint64_t>(ROW_COUNT) +
                                                static_cast<std::uint64_t>(chunk.rows_before);
                    output.write_at(bytes, header_size_ + index * kValueSize);
                }
            }
            return true;
        },
        [&] {
            OPTION_MENU();
            progress_.tick(done.load());
        });
    if (sink == Sink::Batch) {
        for (std::size_t j = 0; j < lines; ++j) output.append(std::string_view(batch.data() + j * stride, stride));
    }
}

const char* const kUsage[] = {
    "Program Col2Curv:  Read Table, convert to Linear data file",
    "",
    "Program Col2Curv provides an interface between the plotting",
    "software and non-standard data files.  GRAF expects data to",
    "be in a data file in a particular format.  Data that is to be",
    "plotted often comes in tabular form; this program will convert",
    "data from tabular form to the GRAF format.",
    "",
    "Col2Curv creates a GRAF data file in Linear format; program",
    "Col2Pepr is similar, except that a Scatter file is created.",
    "",
    "The command format is:",
    "",
    "  Col2Curv InFile OutFile [column indicators]",
    "",
    "The \"column indicators\" are optional (don't include the \"[\"",
    "and \"]\" in the command) and indicate which columns are to be",
    "included in the output data file.  For example, if the command",
    "",
    "  Col2Curv infile outfile 4 8 3",
    "",
    "is specified, then the output file will consist of columns 4, 8 and",
    "3 (in that order) of the input file.",
};

}  // namespace

void write_col2curv_usage() {
    for (const char* line : kUsage) write_console_line(line);
}

void col2curv(std::size_t column_memory) {
    if (param_count() < 2) {
        clear_console_screen();
        write_col2curv_usage();
        halt(1);
    }

    std::string in_name;
    GET_FILE_NAME(1, "Enter the input file name: ", in_name);
    ADD_DEFAULT_EXT(in_name, ".dat");
    if (!FILE_EXISTS(in_name)) {
        write_error_line("File " + in_name + " does not exist.  Program halted.");
        halt(1);
    }
    Conversion conversion(column_memory, in_name);
    conversion.input.open(in_name);

    std::string out_name;
    GET_FILE_NAME(2, "Enter the output file name: ", out_name);
    ADD_DEFAULT_EXT(out_name, ".dat");
    // The input as its own output is a mistake, never a wish: the table would be replaced by its
    // conversion.
    if (output_is_input(out_name, in_name)) {
        write_error_line("The output file " + out_name + " is the input file.  Program halted.");
        halt(1);
    }
    conversion.output.create(out_name);

    for (int k = 1; k <= param_count() - 2; ++k) {
        std::int16_t column = 0;
        GET_INT_PARAM(k + 2, "", column);
        conversion.COL_MAP.push_back(column);
    }
    conversion.run();
}
