#include "platform/terminal.h"

#include "platform/signal_cleanup.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {
// Read by signal handlers: plain data set before any handler can run.
struct termios g_saved;   // the mode found at start: what every way out restores
struct termios g_changed;  // the mode this program set
volatile sig_atomic_t g_have_saved = 0;
char g_reset[256];
volatile sig_atomic_t g_reset_len = 0;
volatile sig_atomic_t g_resized = 0;

void restore_terminal_now() {
    if (g_have_saved) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    if (g_reset_len > 0) {
        [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_reset, static_cast<size_t>(g_reset_len));
    }
}

extern "C" void on_fatal_signal(int sig) {
    run_signal_cleanups();
    restore_terminal_now();
    signal(sig, SIG_DFL);
    raise(sig);
}

extern "C" void on_resize(int) { g_resized = 1; }
}  // namespace

bool is_terminal(int fd) { return isatty(fd) == 1; }

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

TerminalMode::TerminalMode(InputMode mode) {
    if (!is_terminal(STDIN_FILENO)) return;
    struct termios t;
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    g_saved = t;
    g_have_saved = 1;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    if (mode == InputMode::Raw) {
        t.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
        t.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    }
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    g_changed = t;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0) {
        g_have_saved = 0;
        return;
    }
    active_ = true;
}

TerminalMode::~TerminalMode() {
    if (!active_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    g_have_saved = 0;
}

void TerminalMode::suspend() {
    if (!active_ || suspended_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    suspended_ = true;
}

void TerminalMode::resume() {
    if (!active_ || !suspended_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_changed);
    suspended_ = false;
}

void set_output_reset(const std::string& bytes) {
    g_reset_len = 0;
    const std::size_t n = std::min(bytes.size(), sizeof g_reset);
    std::memcpy(g_reset, bytes.data(), n);
    g_reset_len = static_cast<sig_atomic_t>(n);
}

void install_signal_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_fatal_signal;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sig, &sa, nullptr);

    struct sigaction wa;
    std::memset(&wa, 0, sizeof wa);
    sigemptyset(&wa.sa_mask);
    wa.sa_handler = on_resize;  // no SA_RESTART: a waiting poll() wakes up to redraw
    sigaction(SIGWINCH, &wa, nullptr);

    signal(SIGPIPE, SIG_IGN);
}

bool resize_pending() {
    if (!g_resized) return false;
    g_resized = 0;
    return true;
}

void terminal_size(int& rows, int& cols) {
    rows = 25;
    cols = 80;
    struct winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows = ws.ws_row;
        cols = ws.ws_col;
    }
}

}  // namespace platform
