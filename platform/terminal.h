// The terminal: modes of standard input, and giving the terminal back on every way out.
#pragma once

#include <string>
#include <string_view>

namespace platform {

bool is_terminal(int fd);

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Writes all of `bytes` to standard output or error; gives the errno value of a failure
// (a reader that went away: EPIPE, since SIGPIPE is ignored) or 0.
int write_all(int fd, std::string_view bytes);

enum class InputMode {
    // Full-screen viewer: no line buffering, no echo, no flow control, CR not turned into LF.
    // ISIG stays on so that Ctrl-C still interrupts.
    Raw,
    // Batch tool that wants single key presses: only ICANON and ECHO off.
    KeyPress,
};

// Owns a changed mode of standard input for its lifetime. When standard input is not a
// terminal it does nothing. The saved mode is also restored by the signal handlers that
// install_signal_handlers() sets, so a signal never leaves the terminal changed.
class TerminalMode {
public:
    explicit TerminalMode(InputMode mode);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Give the terminal its original mode for a while (a child shell), then take it again.
    void suspend();
    void resume();
    bool active() const { return active_; }

private:
    bool active_ = false;
    bool suspended_ = false;
};

// Bytes written to standard output when the program is stopped by a signal, after the
// input mode is restored (for example: reset colours, show the cursor, autowrap on).
// Must be set before the terminal is changed; at most 255 bytes are kept.
void set_output_reset(const std::string& bytes);

// INT, TERM, HUP and QUIT, and the crash signals SEGV, BUS, FPE, ILL and ABRT: run the
// registered cleanups (platform/signal_cleanup.h), restore the terminal (input mode and output
// reset), then die of the same signal with its default action.
// WINCH sets a flag that resize_pending() reads and clears. PIPE is ignored, so that a write
// to a closed pipe fails with EPIPE and is reported where it happens.
void install_signal_handlers();
bool resize_pending();

// Rows and columns of the terminal on standard output; 25 and 80 when it is not a terminal.
void terminal_size(int& rows, int& cols);

}  // namespace platform
