/*
 * Puts the terminal on standard input into a no-echo, non-canonical mode and makes every way out
 * give it back. TerminalMode sets and restores the mode. Signal handlers restore it on a fatal
 * signal or Ctrl-Z and take it again on continue. Text registered through SignalText lives in
 * fixed static slots, which the handlers write before stopping or dying. All shared state is
 * static plain data and sig_atomic_t flags, each flag set only after the data it guards, with
 * signal fences between; install_signal_handlers must run for signals to do any of this.
 */
#include "platform/terminal.h"

#include "platform/signal_cleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// Everything below is read by signal handlers: plain data, and flags that are set only after
// the data they guard is complete.
struct termios g_saved;    // the mode the terminal had when ours was set: what every way out restores
// Built by changed_from from the mode found at set time rather than from scratch, so other
// settings stay as they were.
struct termios g_changed;  // ours
InputMode g_mode = InputMode::Raw;
volatile sig_atomic_t g_mode_wanted = 0;  // a TerminalMode lives and is not suspended
volatile sig_atomic_t g_mode_on = 0;      // our mode is on the terminal now
// Bumped on every SIGWINCH and every return from a stop or continue. Callers compare it with an
// earlier value to know that a full redraw is due.
volatile sig_atomic_t g_screen_changes = 0;

struct SignalTextSlot {
    volatile sig_atomic_t used = 0;
    volatile sig_atomic_t length = 0;  // 0: not set
    int fd = -1;
    bool clear_after_stop = false;
    // set() cuts longer text to this many bytes.
    char bytes[256];
};
// When all four slots are used, a new SignalText finds no free one.
SignalTextSlot g_texts[4];

// Kept so that on_stop can reinstall itself once the default action has done the stop.
struct sigaction g_stop_action;

// A compiler barrier only. It keeps stores before it from moving past the flag store after it, as
// seen by a handler on this thread.
void fence() { std::atomic_signal_fence(std::memory_order_seq_cst); }

bool in_foreground(int fd) {
    const pid_t group = tcgetpgrp(fd);
    // Only the terminal's group being our own counts; -1 (not a terminal) never matches.
    return group >= 0 && group == getpgrp();
}

void changed_from(const struct termios& t) {
    g_changed = t;
    // Both modes turn off line buffering and echo. Raw also turns off IEXTEN processing,
    // Ctrl-S/Ctrl-Q flow control and CR/LF translation of input, so Enter arrives as CR.
    g_changed.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    if (g_mode == InputMode::Raw) {
        g_changed.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
        g_changed.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    }
    // A read waits for at least one byte, with no timer.
    g_changed.c_cc[VMIN] = 1;
    g_changed.c_cc[VTIME] = 0;
}

// Async-signal-safe. The mode found now becomes the one to give back: after a stop the shell may
// have handed the terminal over in a mode of its own choosing.
bool set_mode_now() {
    struct termios t;
    if (tcgetattr(STDIN_FILENO, &t) != 0) return false;
    g_saved = t;
    changed_from(t);
    // g_saved is complete before the terminal changes, and before g_mode_on says it must be given
    // back.
    fence();
    if (tcsetattr(STDIN_FILENO, TCSANOW, &g_changed) != 0) return false;
    g_mode_on = 1;
    return true;
}

// Async-signal-safe.
void give_back_mode() {
    // Does nothing while our mode is off, so a second call (the destructor after a signal already
    // restored) restores nothing twice.
    if (!g_mode_on) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    g_mode_on = 0;
}

// Async-signal-safe.
void write_texts(bool stopping) {
    for (SignalTextSlot& s : g_texts) {
        // Unused or empty slots are skipped. A short write continues where it stopped, and any
        // error other than EINTR gives up on that slot.
        if (!s.used || s.length <= 0) continue;
        const char* p = s.bytes;
        std::size_t left = static_cast<std::size_t>(s.length);
        while (left > 0) {
            const ssize_t n = ::write(s.fd, p, left);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) continue;
                break;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        // A Clear slot is emptied on stop, so it goes out once. A Keep slot is written again on
        // every stop and at a fatal end.
        if (stopping && s.clear_after_stop) s.length = 0;
    }
}

void take_mode_back() {
    // Retakes the mode only if a live, unsuspended TerminalMode wants it, it is off, and we are in
    // the foreground. The counter is bumped either way, so the next frame is a full redraw.
    if (g_mode_wanted && !g_mode_on && in_foreground(STDIN_FILENO)) set_mode_now();
    g_screen_changes = g_screen_changes + 1;
}

extern "C" void on_fatal_signal(int sig) {
    // Cleanups come first, then the mode and leave texts, then the report, so the report lands on
    // a restored terminal. Then the default action is put back and the signal raised again, so the
    // program dies of it.
    run_signal_cleanups();
    restore_terminal_for_signal();
    run_signal_report();
    signal(sig, SIG_DFL);
    raise(sig);
}

extern "C" void on_stop(int) {
    const int saved_errno = errno;
    write_texts(true);
    give_back_mode();
    // The signal is blocked inside its own handler. Resetting it to default and unblocking it lets
    // raise stop the process right here.
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here after fg or bg, or at once when the system refused to stop an orphaned group.
    sigaction(SIGTSTP, &g_stop_action, nullptr);
    take_mode_back();
    errno = saved_errno;
}

extern "C" void on_continue(int) {
    const int saved_errno = errno;
    // A stop this program never saw, such as SIGSTOP, ends here on continue, so this handler
    // retakes the mode too.
    take_mode_back();
    errno = saved_errno;
}

extern "C" void on_resize(int) { g_screen_changes = g_screen_changes + 1; }

// Holds off TSTP and CONT while the mode's flags and the terminal are changed together.
class BlockJobSignals {
public:
    BlockJobSignals() {
        sigset_t block;
        sigemptyset(&block);
        sigaddset(&block, SIGTSTP);
        sigaddset(&block, SIGCONT);
        sigprocmask(SIG_BLOCK, &block, &saved_);
    }
    ~BlockJobSignals() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    BlockJobSignals(const BlockJobSignals&) = delete;
    BlockJobSignals& operator=(const BlockJobSignals&) = delete;

private:
    sigset_t saved_;
};
}  // namespace

bool is_terminal(int fd) { return isatty(fd) == 1; }

bool is_foreground(int fd) { return is_terminal(fd) && in_foreground(fd); }

bool same_terminal(int fd_a, int fd_b) {
    struct stat a, b;
    if (!is_terminal(fd_a) || !is_terminal(fd_b)) return false;
    if (fstat(fd_a, &a) != 0 || fstat(fd_b, &b) != 0) return false;
    return a.st_rdev == b.st_rdev;
}

bool terminal_is_dumb() {
    const char* term = std::getenv("TERM");
    return term != nullptr && std::strcmp(term, "dumb") == 0;
}

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write of zero bytes would loop forever, so it is reported as EIO.
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

TerminalMode::TerminalMode(InputMode mode, InBackground background) {
    // Not a terminal: owner_ stays false and the other members do nothing.
    if (!is_terminal(STDIN_FILENO)) return;
    g_mode = mode;
    g_mode_on = 0;
    owner_ = true;
    g_mode_wanted = 1;
    // With Wait in the background, the mode stays off until a continue in the foreground or a
    // reclaim sets it.
    if (background == InBackground::Wait && !in_foreground(STDIN_FILENO)) return;
    // In the background the system stops the program here (SIGTTOU) until fg.
    set_mode_now();
}

TerminalMode::~TerminalMode() {
    if (!owner_) return;
    // Blocking TSTP and CONT keeps a handler from retaking the mode between clearing the wanted
    // flag and giving the mode back.
    const BlockJobSignals hold;
    g_mode_wanted = 0;
    give_back_mode();
}

void TerminalMode::suspend() {
    if (!owner_ || suspended_) return;
    const BlockJobSignals hold;
    g_mode_wanted = 0;
    give_back_mode();
    suspended_ = true;
}

void TerminalMode::resume() {
    if (!owner_ || !suspended_) return;
    suspended_ = false;
    {
        const BlockJobSignals hold;
        g_mode_wanted = 1;
    }
    // In the background reclaim fails, and the mode is then set by the continue handler.
    reclaim();
}

bool TerminalMode::reclaim() {
    if (!owner_ || suspended_) return false;
    // The first check skips the signal block when the mode is already on. The second, under the
    // block, catches a handler that set it in between.
    if (g_mode_on) return true;
    if (!in_foreground(STDIN_FILENO)) return false;
    const BlockJobSignals hold;
    return g_mode_on || set_mode_now();
}

SignalText::SignalText(int fd, OnStop on_stop) {
    for (int i = 0; i < static_cast<int>(std::size(g_texts)); ++i) {
        SignalTextSlot& s = g_texts[i];
        // The fields are filled and fenced before used is set, so a handler never sees a used slot
        // with a stale fd.
        if (s.used) continue;
        s.length = 0;
        s.fd = fd;
        s.clear_after_stop = on_stop == OnStop::Clear;
        fence();
        s.used = 1;
        slot_ = i;
        return;
    }
}

SignalText::~SignalText() {
    if (slot_ < 0) return;
    g_texts[slot_].length = 0;
    fence();
    g_texts[slot_].used = 0;
}

void SignalText::set(std::string_view bytes) {
    if (slot_ < 0) return;
    SignalTextSlot& s = g_texts[slot_];
    // Length drops to 0 before the copy, so a handler arriving mid-copy writes nothing rather than
    // a mix of old and new bytes.
    s.length = 0;
    fence();
    const std::size_t n = std::min(bytes.size(), sizeof s.bytes);
    std::memcpy(s.bytes, bytes.data(), n);
    fence();
    s.length = static_cast<sig_atomic_t>(n);
}

void SignalText::clear() {
    if (slot_ >= 0) g_texts[slot_].length = 0;
}

bool SignalText::is_set() const { return slot_ >= 0 && g_texts[slot_].length > 0; }

// The mode goes back first, so the leave texts reach a terminal in its own mode.
void restore_terminal_for_signal() {
    give_back_mode();
    write_texts(false);
}

void install_signal_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_fatal_signal;
    // Every fatal signal gets the same handler, with an empty mask.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sig, &sa, nullptr);

    // No SA_RESTART: a waiting poll() wakes up to redraw.
    std::memset(&g_stop_action, 0, sizeof g_stop_action);
    sigemptyset(&g_stop_action.sa_mask);
    g_stop_action.sa_handler = on_stop;
    sigaction(SIGTSTP, &g_stop_action, nullptr);

    struct sigaction ca;
    std::memset(&ca, 0, sizeof ca);
    sigemptyset(&ca.sa_mask);
    ca.sa_handler = on_continue;
    sigaction(SIGCONT, &ca, nullptr);

    struct sigaction wa;
    std::memset(&wa, 0, sizeof wa);
    sigemptyset(&wa.sa_mask);
    wa.sa_handler = on_resize;
    sigaction(SIGWINCH, &wa, nullptr);

    // With SIGPIPE ignored, a write to a closed reader fails with EPIPE, which write_all returns,
    // instead of killing the program.
    signal(SIGPIPE, SIG_IGN);
}

unsigned screen_changes() { return static_cast<unsigned>(g_screen_changes); }

void terminal_size(int fd, int& rows, int& cols) {
    // The size is 80x25 when it cannot be read or reads as zero.
    rows = 25;
    cols = 80;
    struct winsize ws;
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows = ws.ws_row;
        cols = ws.ws_col;
    }
}

std::string_view erase_line_sequence() { return "\r\x1b[K"; }

std::string_view clear_screen_sequence() { return "\x1b[H\x1b[2J"; }

KeyTerminalOutput::KeyTerminalOutput(int key_fd) {
    char name[256];
    // The terminal behind key_fd is opened by name for writing, so text reaches it even when
    // standard output is redirected; O_NOCTTY keeps it from becoming the controlling terminal. On
    // any failure nothing is opened, and write does nothing.
    if (!is_terminal(key_fd) || ttyname_r(key_fd, name, sizeof name) != 0) return;
    fd_ = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

KeyTerminalOutput::~KeyTerminalOutput() {
    if (fd_ >= 0) ::close(fd_);
}

void KeyTerminalOutput::write(std::string_view text) {
    if (fd_ >= 0) write_all(fd_, text);
}

}  // namespace platform
