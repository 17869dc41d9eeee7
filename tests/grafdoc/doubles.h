// Stand-ins for the viewer's keyboard and a record of what it wrote, for the in-process tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grafdoc/console.h"
#include "platform/keyboard.h"

namespace grafdoc::test {

// Keys given in advance. Running out of keys is a test failure, not a hang.
struct OutOfKeys {};

class ScriptedKeys : public KeySource {
public:
    // Key tables may write an extended key as its DOS codes, 0 and then the scan code.
    void push(int code) {
        if (awaiting_scan_) {
            keys_.back().scan = code;
            awaiting_scan_ = false;
            return;
        }
        keys_.push_back(platform::Key{code, 0});
        awaiting_scan_ = code == 0;
    }
    void push_text(std::string_view text) {
        for (unsigned char c : text) push(c);
    }
    void push_extended(int scan) { keys_.push_back(platform::Key::extended(scan)); }
    platform::Key read_key(const std::function<void()>& idle) override {
        if (keys_.empty()) throw OutOfKeys{};
        if (idle) idle();
        const platform::Key k = keys_.front();
        keys_.pop_front();
        return k;
    }
    bool key_waiting() override { return !keys_.empty(); }
    std::size_t remaining() const { return keys_.size(); }

private:
    std::deque<platform::Key> keys_;
    bool awaiting_scan_ = false;
};

// What the viewer wrote: its lines, window clears and page breaks.
struct TranscriptEvent {
    enum Kind { Line, Clear, Break } kind;
    std::string text;
};

class Transcript : public ConsoleObserver {
public:
    void text(std::string_view text) override { line_ += text; }
    void line_end() override {
        events_.push_back({TranscriptEvent::Line, line_});
        line_.clear();
    }
    void window_cleared() override {
        flush();
        events_.push_back({TranscriptEvent::Clear, {}});
    }
    void page_break() override {
        flush();
        events_.push_back({TranscriptEvent::Break, {}});
    }
    const std::vector<TranscriptEvent>& events() const { return events_; }

private:
    // A line written without a line end still counts once something else happens.
    void flush() {
        if (!line_.empty()) events_.push_back({TranscriptEvent::Line, line_});
        line_.clear();
    }
    std::vector<TranscriptEvent> events_;
    std::string line_;
};

}  // namespace grafdoc::test
