// The viewer's console: the screen model, where keys come from, and where frames go.
// Topics never touch it directly; they use the services of helpsubs.h.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace grafdoc {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Waits for a key; an extended key gives 0 and then its scan code. `idle` runs before waiting.
    virtual int read_key(const std::function<void()>& idle) = 0;
    virtual bool key_waiting() = 0;
    // A source that is not a keyboard (a pipe or file on standard input) answers line reads
    // with whole lines instead of keys; nullopt means "edit it from keys".
    virtual std::optional<std::string> read_line() { return std::nullopt; }
};

// Keys given in advance, for tests. Running out of keys is a test failure, not a hang.
class ScriptedKeys : public KeySource {
public:
    ScriptedKeys() = default;
    explicit ScriptedKeys(std::deque<int> keys) : keys_(std::move(keys)) {}
    void push(int code) { keys_.push_back(code); }
    void push_text(std::string_view text) {
        for (unsigned char c : text) keys_.push_back(c);
    }
    void push_extended(int scan) { keys_.push_back(0); keys_.push_back(scan); }
    int read_key(const std::function<void()>& idle) override;
    bool key_waiting() override { return !keys_.empty(); }
    std::size_t remaining() const { return keys_.size(); }

private:
    std::deque<int> keys_;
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

    int read_key();
    bool key_waiting() { return keys_.key_waiting(); }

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
