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

// Told what the viewer writes, in the units a reader sees: text, line ends, window clears and
// page breaks. The prompt at a break and the keys of a line being edited are left out; an edited
// line is told once, as finally entered.
class ConsoleObserver {
public:
    virtual ~ConsoleObserver() = default;
    virtual void text(std::string_view text) = 0;
    virtual void line_end() = 0;
    virtual void window_cleared() = 0;
    virtual void page_break() = 0;
};

class Console {
public:
    explicit Console(KeySource& keys) : keys_(keys) {}

    platform::Screen screen;
    KeySource& keys() { return keys_; }

    // Output destinations. With a frame writer, the screen is drawn before every wait for a
    // key; with a plain writer, each finished line goes out as text.
    std::function<void(const platform::Screen&)> present;
    std::function<void(std::string_view)> plain;

    ConsoleObserver* observer = nullptr;

    // Low-level output used by helpsubs.
    void write(std::string_view text);
    void line_end();
    void clear_window();
    void record_break();
    void suppress_recording(bool on) { suppressed_ = on; }
    // Text for the observer only (what an edited line finally holds).
    void record_text(std::string_view text) {
        if (observer) observer->text(text);
    }

    platform::Key read_key();
    bool key_waiting() { return keys_.key_waiting(); }

    // The scan code of an extended key that READKEY has given as 0 and gives next.
    std::optional<int> pending_scan;

private:
    KeySource& keys_;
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
