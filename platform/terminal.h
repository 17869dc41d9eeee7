// The terminal: modes of standard input, job control, and giving the terminal back on every
// way out (normal end, a fatal signal, Ctrl-Z).
#pragma once

#include <string>
#include <string_view>

namespace platform {

bool is_terminal(int fd);
// `fd` is a terminal and this process's group is its foreground group: only then may the
// program change the terminal's mode or draw on it without stopping or disturbing the shell.
bool is_foreground(int fd);
// Both descriptors are the same terminal device.
bool same_terminal(int fd_a, int fd_b);
// TERM=dumb (an editor's shell buffer): the terminal takes no escape sequences.
bool terminal_is_dumb();

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Writes all of `bytes` to standard output or error; gives the errno value of a failure
// (a reader that went away: EPIPE, since SIGPIPE is ignored) or 0.
int write_all(int fd, std::string_view bytes);

enum class InputMode {
    // Full-screen viewer: no line buffering, no echo, no flow control, CR not turned into LF.
    // ISIG stays on so that Ctrl-C and Ctrl-Z still work.
    Raw,
    // Batch tool that wants single key presses: only ICANON and ECHO off.
    KeyPress,
};

// What a program that is not in the terminal's foreground group does about its mode.
enum class InBackground {
    // Ask anyway: the system stops the program until it is brought to the foreground, as it
    // does any full-screen program started with &.
    Stop,
    // Leave the terminal alone and go on working; the mode is set once reclaim() finds the
    // program in the foreground.
    Wait,
};

// Owns a changed mode of standard input for its lifetime. When standard input is not a
// terminal it does nothing. The mode found when it is set is what every way out gives back:
// the destructor, the fatal-signal handlers, and Ctrl-Z (SIGTSTP), after which SIGCONT sets
// the program's mode again when the program is in the foreground. Only one lives at a time.
class TerminalMode {
public:
    TerminalMode(InputMode mode, InBackground background);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Give the terminal its original mode for a while (a child shell), then take it again.
    void suspend();
    void resume();
    // Sets the mode if it is not on the terminal and the program is now in the foreground (a
    // job started with & and brought back with fg gets no SIGCONT). True when the mode is on.
    bool reclaim();

private:
    bool owner_ = false;
    bool suspended_ = false;
};

// Bytes that the signal handlers write to a terminal before the program stops (SIGTSTP) or dies
// of a signal: a reset of colours, autowrap and cursor, a progress line's erasure. Written only
// while set; an OnStop::Clear text is cleared after a stop has written it (what it erased is gone). At
// most four live at a time, each at most 255 bytes.
class SignalText {
public:
    enum class OnStop { Keep, Clear };
    SignalText(int fd, OnStop on_stop);
    ~SignalText();
    SignalText(const SignalText&) = delete;
    SignalText& operator=(const SignalText&) = delete;

    void set(std::string_view bytes);
    void clear();
    bool is_set() const;

private:
    int slot_ = -1;
};

// INT, TERM, HUP and QUIT, and the crash signals SEGV, BUS, FPE, ILL and ABRT: run the
// registered cleanups (platform/signal_cleanup.h), give the terminal back, then die of the same
// signal with its default action. TSTP: give the terminal back, stop;
// CONT: take the mode again (in the foreground only) and count a screen change. WINCH counts a
// screen change. PIPE is ignored, so that a write to a closed pipe fails with EPIPE and is
// reported where it happens.
void install_signal_handlers();

// Async-signal-safe: the input mode restored and the signal texts written. For any other
// handler that ends the program (a cleanup of temporary files, for example) to call as well.
void restore_terminal_for_signal();

// Grows by one on every resize (SIGWINCH) and every continue after a stop (SIGCONT): when it
// changed, the screen must be measured and drawn again from scratch.
unsigned screen_changes();

// Rows and columns of the terminal on `fd`; 25 and 80 when it is not a terminal.
void terminal_size(int fd, int& rows, int& cols);
inline void terminal_size(int& rows, int& cols) { terminal_size(kStandardOutput, rows, cols); }

// Moves to column 1 and erases the line: a progress line is gone.
std::string_view erase_line_sequence();
// Moves the cursor home and clears the whole screen.
std::string_view clear_screen_sequence();

// Text for the terminal that standard input reads its keys from, when standard output may be
// somewhere else (a file, a pipe). Opens that terminal for writing; nothing is written when it
// cannot be opened.
class KeyTerminalOutput {
public:
    explicit KeyTerminalOutput(int key_fd);
    ~KeyTerminalOutput();
    KeyTerminalOutput(const KeyTerminalOutput&) = delete;
    KeyTerminalOutput& operator=(const KeyTerminalOutput&) = delete;
    void write(std::string_view text);

private:
    int fd_ = -1;
};

}  // namespace platform
