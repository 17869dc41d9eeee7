// The viewer's console: the screen model, where keys come from, and where frames go.
// Topics never touch it directly; they use the services of helpsubs.h.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace grafdoc {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Waits for a key; `idle` runs before waiting.
    virtual platform::Key read_key(const std::function<void()>& idle) = 0;
    virtual bool key_waiting() = 0;
    // A source that is not a keyboard (a pipe or file on standard input) answers line reads
    // with whole lines instead of keys; nullopt means "edit it from keys".
    virtual std::optional<std::string> read_line() { return std::nullopt; }
};

// Keys given in advance, for tests. Running out of keys is a test failure, not a hang.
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
    platform::Key read_key(const std::function<void()>& idle) override;
    bool key_waiting() override { return !keys_.empty(); }
    std::size_t remaining() const { return keys_.size(); }

private:
    std::deque<platform::Key> keys_;
    bool awaiting_scan_ = false;
};

struct OutOfKeys {};

// What a topic wrote, for the page tests: its lines, window clears and page breaks.
struct TranscriptEvent {
    enum Kind { Line, Clear, Break } kind;
    std::string text;
};

class Console {
public:
    // `sink` receives output for the terminal; empty for tests. `plain` writes lines of text
    // instead of frames (standard output is not a terminal).
    explicit Console(KeySource& keys) : keys_(keys) {}

    platform::Screen screen;
    KeySource& keys() { return keys_; }

    // Output destinations. With a frame writer, the screen is drawn before every wait for a
    // key; with a plain writer, each finished line goes out as text.
    std::function<void(const platform::Screen&)> present;
    std::function<void(std::string_view)> plain;

    void start_transcript() { transcript_.emplace(); line_.clear(); }
    const std::vector<TranscriptEvent>& transcript() const { return *transcript_; }
    bool recording() const { return transcript_.has_value(); }

    // Low-level output used by helpsubs.
    void write(std::string_view text);
    void line_end();
    void clear_window();
    void record_break();
    void suppress_recording(bool on) { suppressed_ = on; }
    // Text for the transcript only (what an edited line finally holds).
    void record_text(std::string_view text) {
        if (transcript_) line_ += text;
    }

    platform::Key read_key();
    bool key_waiting() { return keys_.key_waiting(); }

    // The scan code of an extended key that READKEY has given as 0 and gives next.
    std::optional<int> pending_scan;

private:
    KeySource& keys_;
    std::optional<std::vector<TranscriptEvent>> transcript_;
    std::string line_;
    bool suppressed_ = false;
};

Console& console();
// Installs `c` as the console for the lifetime of the guard (tests, main()).
class ConsoleScope {
public:
    explicit ConsoleScope(Console& c);
    ~ConsoleScope();
    ConsoleScope(const ConsoleScope&) = delete;
    ConsoleScope& operator=(const ConsoleScope&) = delete;

private:
    Console* previous_;
};

}  // namespace grafdoc
