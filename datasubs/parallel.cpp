#include "datasubs/parallel.h"

#include "datasubs/low_bytes.h"
#include "platform/cpus.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr char kCtrlZ = '\x1a';
// Each worker reads this much at a time; with many workers the blocks alone must stay small.
constexpr std::size_t kBlock = std::size_t{512} << 10;
// The end of a chunk's last line usually lies a few bytes past the chunk: read little there.
constexpr std::size_t kTail = std::size_t{16} << 10;
// Below this much input the threads would cost more than they save.
constexpr std::uint64_t kThreadedFrom = std::uint64_t{4} << 20;
constexpr std::uint64_t kLargestChunk = std::uint64_t{4} << 20;
constexpr std::uint64_t kSmallestChunk = std::uint64_t{256} << 10;
// More threads would mostly add read blocks and buffers to the memory.
constexpr unsigned kMostThreads = 32;

bool is_line_end(char c) {
    return static_cast<unsigned char>(c) <= static_cast<unsigned char>(kCtrlZ) &&
           (c == '\r' || c == '\n' || c == kCtrlZ);
}

bool is_lead_blank(char c) { return static_cast<unsigned char>(c) <= ' ' && !is_line_end(c); }

unsigned forced_threads() {
    const char* text = std::getenv(kThreadsVariable);
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < 1 || n > 256) return 0;
    return static_cast<unsigned>(n);
}

}  // namespace

WorkShare share_work(std::uint64_t bytes) {
    WorkShare share;
    if (const unsigned forced = forced_threads(); forced > 0) {
        share.threads = forced;
        if (forced > 1)
            share.Chunk = std::clamp<std::uint64_t>((bytes + 4 * forced - 1) / (4 * forced), 1, kLargestChunk);
        return share;
    }
    if (bytes < kThreadedFrom) return share;
    share.threads = std::min(platform::usable_cpus(), kMostThreads);
    if (share.threads > 1)
        share.Chunk = std::clamp<std::uint64_t>(bytes / (8 * share.threads), kSmallestChunk, kLargestChunk);
    return share;
}

// ---------------------------------------------------------------------------------------------
// ChunkLines
// ---------------------------------------------------------------------------------------------

ChunkLines::ChunkLines(const platform::File& file, std::uint64_t begin, std::uint64_t end, std::uint64_t first_line,
                       std::size_t keep, bool skip_blanks)
    : file_(file), end_(end), first_line_(first_line), keep_(keep), skip_blanks_(skip_blanks), pos_(begin) {}

bool ChunkLines::load(std::uint64_t at) {
    if (error_ != 0) return false;
    const std::size_t size = at < end_ ? static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, end_ - at)) : kTail;
    if (block_.size() < size) block_.resize(std::max(size, std::min(kBlock, block_.size() * 2)));
    int error = 0;
    const long got = file_.read_at(block_.data(), size, at, error);
    if (got < 0) {
        error_ = error == 0 ? 5 : error;
        have_ = 0;
        return false;
    }
    base_ = at;
    have_ = static_cast<std::size_t>(got);
    read_ += have_;
    return have_ > 0;
}

// A line starts at first_line and after every line end. The byte before the chunk tells whether
// a line starts right at its beginning.
bool ChunkLines::find_start() {
    if (pos_ <= first_line_) {
        pos_ = first_line_;
        return pos_ < end_;
    }
    std::uint64_t at = pos_ - 1;
    while (at < end_) {
        if (!available(at)) return false;
        const char* const data = block_.data() + (at - base_);
        const std::size_t n = have_ - static_cast<std::size_t>(at - base_);
        std::size_t i = 0;
        while (i < n && !is_line_end(data[i])) ++i;
        at += i;
        if (i == n) continue;
        if (data[i] == kCtrlZ) {
            ctrl_z_ = true;
            return false;
        }
        pos_ = at + 1;
        lf_may_follow_ = data[i] == '\r';
        return true;
    }
    return false;
}

bool ChunkLines::next(std::string_view& line, const platform::stop_token& stop) {
    if (done_) return false;
    if (!started_) {
        started_ = true;
        if (!find_start()) {
            done_ = true;
            return false;
        }
    }
    if (lf_may_follow_) {
        lf_may_follow_ = false;
        if (available(pos_) && block_[static_cast<std::size_t>(pos_ - base_)] == '\n') ++pos_;
    }
    if (error_ != 0 || pos_ >= end_ || stop.stop_requested()) {
        done_ = true;
        return false;
    }
    length_ = lead_ = 0;
    long_.clear();
    bool spans = false;
    bool leading = skip_blanks_;
    std::uint64_t content = 0;
    for (;;) {
        if (!available(pos_)) {
            done_ = true;
            if (error_ != 0 || !spans) return false;  // a read error, or nothing left to start a line
            line = long_;
            length_ = lead_ + content;
            after_line_ = pos_;
            ended_in_cr_ = false;
            ++lines_;
            return true;
        }
        const char* const data = block_.data() + (pos_ - base_);
        const std::size_t n = have_ - static_cast<std::size_t>(pos_ - base_);
        std::size_t i = 0;
        if (leading) {
            while (i < n && is_lead_blank(data[i])) ++i;
            lead_ += i;
            leading = i == n;
        }
        const std::size_t from = i;
        // Most bytes of a text are above Ctrl-Z; only those at or below need a closer look.
        for (i = datasubs::next_low_byte(data, i, n); i < n && !is_line_end(data[i]);
             i = datasubs::next_low_byte(data, i + 1, n)) {}
        const std::size_t piece = i - from;
        content += piece;
        if (i < n) {
            if (data[i] == kCtrlZ && lead_ + content == 0) {
                // The file ends where a line would start: there is no such line.
                ctrl_z_ = true;
                done_ = true;
                return false;
            }
            if (spans) {
                long_.append(data + from, std::min(piece, keep_ - std::min(keep_, long_.size())));
                line = long_;
            } else {
                line = std::string_view(data + from, std::min(piece, keep_));
            }
            length_ = lead_ + content;
            pos_ += i + 1;
            after_line_ = pos_;
            ended_in_cr_ = false;
            if (data[i] == kCtrlZ) {
                ctrl_z_ = true;
                done_ = true;
                --after_line_;  // the Ctrl-Z still ends the file for a reader that goes on
            } else {
                lf_may_follow_ = ended_in_cr_ = data[i] == '\r';
            }
            ++lines_;
            return true;
        }
        long_.append(data + from, std::min(piece, keep_ - std::min(keep_, long_.size())));
        spans = true;
        pos_ += n;
    }
}

// ---------------------------------------------------------------------------------------------
// run_chunks
// ---------------------------------------------------------------------------------------------

void run_chunks(unsigned threads, std::size_t count, std::size_t ahead,
                const std::function<void(std::size_t, unsigned, const platform::stop_token&)>& work,
                const std::function<bool(std::size_t)>& take, const std::function<void()>& idle) {
    std::mutex mutex;
    std::condition_variable to_workers;
    std::condition_variable to_taker;
    std::size_t next_work = 0;
    std::size_t next_take = 0;
    bool over = false;
    std::vector<char> finished(count, 0);
    std::vector<std::exception_ptr> failures(count);
    ahead = std::max<std::size_t>(ahead, 1);

    const auto worker = [&](const platform::stop_token& stop, unsigned index) {
        for (;;) {
            std::size_t chunk = 0;
            {
                std::unique_lock lock(mutex);
                to_workers.wait(lock, [&] { return over || next_work >= count || next_work < next_take + ahead; });
                if (over || next_work >= count) return;
                chunk = next_work++;
            }
            try {
                work(chunk, index, stop);
            } catch (...) {
                failures[chunk] = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                finished[chunk] = 1;
            }
            to_taker.notify_one();
        }
    };

    // A key pressed before the work began is answered before any of it is done, as the
    // one-thread run answers it before its first line.
    idle();
    std::vector<platform::jthread> pool;
    // Whatever way this function is left, the workers are told first and then joined (the
    // pool goes after this guard), so that none outlives the buffers it writes to.
    struct StopAll {
        std::mutex& mutex;
        bool& over;
        std::condition_variable& to_workers;
        std::vector<platform::jthread>& pool;
        ~StopAll() {
            {
                const std::lock_guard lock(mutex);
                over = true;
            }
            for (auto& thread : pool) thread.request_stop();
            to_workers.notify_all();
            for (auto& thread : pool) thread.join();
        }
    } stop_all{mutex, over, to_workers, pool};
    {
        const platform::SignalsStayWithThisThread signals;
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker, t);
    }

    auto last_idle = std::chrono::steady_clock::now();
    while (next_take < count) {
        bool ready = false;
        {
            std::unique_lock lock(mutex);
            ready = to_taker.wait_for(lock, std::chrono::milliseconds(5), [&] { return finished[next_take] != 0; });
        }
        const auto now = std::chrono::steady_clock::now();
        if (!ready || now - last_idle >= std::chrono::milliseconds(5)) {
            idle();
            last_idle = now;
        }
        if (!ready) continue;
        if (failures[next_take]) std::rethrow_exception(failures[next_take]);
        const bool more = take(next_take);
        {
            const std::lock_guard lock(mutex);
            ++next_take;
            if (!more) over = true;
        }
        to_workers.notify_all();
        if (!more) break;
    }
}
