// The keyboard as a queue of whole keys: an ordinary key is its character code, an extended key
// (arrows, function keys) its DOS scan code. Terminal escape sequences are decoded byte by byte;
// a lone Esc is told apart from the start of a sequence by a short timeout.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace platform {

namespace scan {
inline constexpr int kF1 = 59;  // F1..F10 are 59..68
inline constexpr int Home = 71;
inline constexpr int Up = 72;
inline constexpr int PageUp = 73;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int End = 79;
inline constexpr int Down = 80;
inline constexpr int PageDown = 81;
inline constexpr int Insert = 82;
inline constexpr int Delete = 83;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;
}  // namespace scan

// One key press.
struct Key {
    int code = 0;  // the character code (1-255), or 0 for an extended key
    int scan = 0;  // the scan code of an extended key; 0 for a character
    static constexpr Key character(int c) { return {c, 0}; }
    static constexpr Key extended(int s) { return {0, s}; }
    constexpr bool is_extended() const { return code == 0; }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// A character outside ASCII typed at a terminal (a whole UTF-8 sequence, or a byte that belongs
// to none) is this one key: one character of a line, shown as "?", never a menu choice.
inline constexpr int kNonAsciiKey = 0xFF;

// Pure decoder: bytes in, keys out. Time is passed in so that tests control it.
class KeyDecoder {
public:
    // With `whole_characters` (keys typed at a terminal) every non-ASCII character becomes
    // kNonAsciiKey; without it (a pipe or a file) bytes above 127 pass through one by one.
    explicit KeyDecoder(bool whole_characters = true) : whole_characters_(whole_characters) {}

    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kEscTimeout{50};

    // Feed one byte read at time `now`; completed keys are appended to `out`.
    void feed(unsigned char byte, Clock::time_point now, std::deque<Key>& out);
    // Called when no byte came: a pending Esc older than the timeout becomes Esc alone (27),
    // an unfinished escape sequence is dropped, an unfinished character is one kNonAsciiKey.
    // With `force` it is flushed whatever its age (end of input).
    void timeout(Clock::time_point now, std::deque<Key>& out, bool force = false);
    bool pending() const { return !buf_.empty() || utf8_left_ > 0; }
    // When the pending bytes must be resolved by timeout(); meaningful only if pending().
    Clock::time_point deadline() const { return started_ + kEscTimeout; }

private:
    void finish(std::deque<Key>& out);
    bool feed_utf8(unsigned char byte, Clock::time_point now, std::deque<Key>& out);
    bool whole_characters_;
    int utf8_left_ = 0;  // continuation bytes still expected
    std::string buf_;
    Clock::time_point started_{};
    bool last_was_cr_ = false;
};

// Keys from a file descriptor (standard input). Bytes are decoded as they arrive.
class Keyboard {
public:
    explicit Keyboard(int fd = 0);

    // Waits for a key. Before blocking, `idle` is called (the viewer draws its screen there; it
    // runs again after a resize and after fg). At end of input, returns Esc (27).
    Key read_key(const std::function<void()>& idle = {});
    // True when a key is queued or bytes are ready on the descriptor; never blocks longer than
    // the Esc timeout.
    bool key_waiting();
    bool at_end() const { return eof_; }

private:
    bool fill(int timeout_ms);
    int fd_;
    KeyDecoder decoder_;
    std::deque<Key> keys_;
    bool eof_ = false;
};

}  // namespace platform
