// Work on a large input shared among threads: the input cut into chunks at line ends, each chunk
// read by one thread with positioned reads, the chunks' results taken up in file order.
//
// Every value of an output is a fixed-width line, so where a chunk's values go follows from the
// counts of the chunks before it; the programs decide that when they take a chunk's result up,
// in order, on the thread that started the work. Messages, their order and the failure that
// stops a run are therefore those of the one-thread run: the first chunk in file order that
// failed is reported, and chunks after a stop are never looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/threads.h"

// How the work of one input is shared: THREADS workers (1: the one-thread way, no chunks),
// chunks of CHUNK bytes.
struct WorkShare {
    unsigned threads = 1;
    std::uint64_t Chunk = 0;
};

// What the processors pass between them as one piece: per-worker records that change often are
// kept this far apart.
inline constexpr std::size_t kCacheLine = 64;

// The environment variable that sets the number of threads (a whole number from 1 to 256);
// otherwise every usable processor takes part in a large input.
inline constexpr const char* kThreadsVariable = "GRAF_THREADS";

// The share for `bytes` of input. Without the variable: one thread below a few megabytes (the
// threads would cost more than they save) and one per usable processor above. With it: that
// many threads whatever the size, the chunks made small enough that even a small input is cut
// into several per thread, so that tests of small files reach every seam.
WorkShare share_work(std::uint64_t bytes);

// The lines of one chunk of a file: those that start at or after BEGIN and before END. A line
// ends at CR, CR LF or LF; a Ctrl-Z ends the file, also in the middle of a line; the first line
// of the text starts at first_line (after a byte-order mark or a header), and lines before it
// are never returned. A line that starts in the chunk is read to its end, wherever that is.
class ChunkLines {
public:
    // KEEP: how much of a line is handed out; longer lines are cut to that (LENGTH has all).
    // SKIP_BLANKS: leading characters up to the blank are left out of the line (LEAD has how
    // many), so that KEEP bounds what follows them.
    ChunkLines(const platform::File& file, std::uint64_t begin, std::uint64_t end, std::uint64_t first_line,
               std::size_t keep, bool skip_blanks = false);

    // The next line of the chunk without its line end; the view stays valid until the next
    // call. False at the end of the chunk, at a Ctrl-Z, at the end of the file, after a read
    // error or once STOP was requested.
    bool next(std::string_view& line, const platform::stop_token& stop);
    std::uint64_t length() const { return length_; }
    std::uint64_t lead() const { return lead_; }

    std::int64_t lines() const { return lines_; }  // lines returned so far
    bool ctrl_z() const { return ctrl_z_; }        // the file ended with a Ctrl-Z in this chunk
    int read_error() const { return error_; }      // errno of a failed read, 0 if none
    std::uint64_t bytes_read() const { return read_; }
    // Where the reading of the file goes on after the line last returned: past its line end,
    // or at the Ctrl-Z that ended it; and whether that line ended in CR.
    std::uint64_t after_line() const { return after_line_; }
    bool ended_in_cr() const { return ended_in_cr_; }

private:
    // Makes the block hold `at`; false at the end of the file or after a read error.
    bool available(std::uint64_t at) { return (at >= base_ && at - base_ < have_) || load(at); }
    bool load(std::uint64_t at);
    bool find_start();

    const platform::File& file_;
    std::uint64_t end_;
    std::uint64_t first_line_;
    std::size_t keep_;
    bool skip_blanks_;
    std::string block_;
    std::uint64_t base_ = 0;  // file offset of block_[0]
    std::size_t have_ = 0;    // bytes of block_ that hold the file
    std::uint64_t pos_;
    bool started_ = false;
    bool done_ = false;
    bool lf_may_follow_ = false;
    std::string long_;  // a line that runs over the end of the block
    std::uint64_t length_ = 0;
    std::uint64_t lead_ = 0;
    std::int64_t lines_ = 0;
    bool ctrl_z_ = false;
    int error_ = 0;
    std::uint64_t read_ = 0;
    std::uint64_t after_line_ = 0;
    bool ended_in_cr_ = false;
};

// Runs WORK(chunk, worker, stop) for chunks 0 .. COUNT-1 on THREADS threads (worker is 0 ..
// THREADS-1, for per-thread buffers), handing chunks out in order and never more than AHEAD
// past the oldest chunk not yet taken up. On the calling thread it takes up every finished
// chunk in order with TAKE(chunk), which returns false when no later chunk is wanted, and calls
// IDLE() every few milliseconds while it waits (the option menu, the progress line). An
// exception from WORK is thrown here when its chunk's turn comes; one from TAKE or IDLE stops
// every thread before it leaves. WORK must return soon once STOP is requested.
void run_chunks(unsigned threads, std::size_t count, std::size_t ahead,
                const std::function<void(std::size_t, unsigned, const platform::stop_token&)>& work,
                const std::function<bool(std::size_t)>& take, const std::function<void()>& idle);
