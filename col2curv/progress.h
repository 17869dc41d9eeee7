// The progress line of a long conversion: which pass, and how much of the input it has read.
#pragma once

#include "platform/terminal.h"

#include <chrono>
#include <cstdint>

// Shown on standard error, and only when standard error is a terminal and the run is in its
// foreground, once a run has taken more than about a second; redrawn a few times a second on one
// line cut to the terminal's width, and erased by CLEAR, before the option menu, when the object
// goes, and by the signal handlers (a fatal signal, Ctrl-Z). Nothing of it reaches a file or a pipe.
class Progress {
public:
    Progress();
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void start_pass(int pass, int passes, std::uint64_t input_size);
    // Call it for every line; it looks at the clock only every so many lines or bytes.
    void tick(std::uint64_t offset) {
        if (!enabled_) return;
        if (--lines_to_skip_ > 0 && offset < next_offset_) return;
        update(offset);
    }
    // Erases the line before a message is written to the console.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    void update(std::uint64_t offset);

    bool enabled_ = false;
    int lines_to_skip_ = 0;
    std::uint64_t next_offset_ = 0;
    int pass_ = 0;
    int passes_ = 0;
    std::uint64_t size_ = 0;
    Clock::time_point start_;
    Clock::time_point next_draw_;
    int width_ = 0;
    unsigned measured_at_ = 0;
    platform::SignalText erase_;
};
