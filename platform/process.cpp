/*
 * Starts a child program in the foreground with posix_spawnp and waits for it, turning the outcome
 * into a ChildRun. For the length of run_and_wait, an IgnoreInterrupts guard keeps SIGINT and
 * SIGQUIT from ending this program, and a SpawnAttributes object gives the child default signal
 * actions and an empty mask. Both are undone when the function returns. After the wait, the
 * terminal's foreground group is handed back if the child kept it.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace platform {

// Several errno values fold into one loader code. For example, ENOENT and ENOTDIR (a missing
// directory on the path) both give NotFound (2). Any value not listed gives Other (31).
int start_error_from_errno(int error) {
    switch (error) {
        case 0: return start_error::None;
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG: return start_error::NotFound;
        case ENOMEM: return start_error::NoMemory;
        case E2BIG: return start_error::TooLarge;
        case EACCES:
        case ENOEXEC:
        case EISDIR:
        case EPERM: return start_error::NotExecutable;
        default: return start_error::Other;
    }
}

namespace {

// Ignores SIGINT and SIGQUIT for its lifetime, then puts the previous actions back.
class IgnoreInterrupts {
public:
    // The previous actions are saved into the members, so the destructor puts back exactly what
    // was there, whatever it was.
    IgnoreInterrupts() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &saved_int_);
        sigaction(SIGQUIT, &ignore, &saved_quit_);
    }
    ~IgnoreInterrupts() {
        sigaction(SIGINT, &saved_int_, nullptr);
        sigaction(SIGQUIT, &saved_quit_, nullptr);
    }
    IgnoreInterrupts(const IgnoreInterrupts&) = delete;
    IgnoreInterrupts& operator=(const IgnoreInterrupts&) = delete;

private:
    struct sigaction saved_int_ {};
    struct sigaction saved_quit_ {};
};

class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t defaults;
        sigemptyset(&defaults);
        // Ignored here (or while waiting) but the child's to have: ignoring is inherited by exec.
        for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGXFSZ})
            sigaddset(&defaults, sig);
        // With POSIX_SPAWN_SETSIGDEF each listed signal starts at its default in the child, and
        // the empty set given to setsigmask clears any mask inherited from here. Neither takes
        // effect without the flags set two lines below.
        posix_spawnattr_setsigdefault(&attr_, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

// An interactive shell may move itself into a process group of its own and take the terminal;
// if it does not hand it back, our next read of the terminal would stop us with SIGTTIN.
void give_back_terminal(pid_t foreground_before) {
    // A negative value means standard input was not a terminal at the start, so there is nothing
    // to restore; the same holds when our group still owns the terminal.
    if (foreground_before < 0 || tcgetpgrp(STDIN_FILENO) == foreground_before) return;
    sigset_t block, saved;
    sigemptyset(&block);
    sigaddset(&block, SIGTTOU);
    // tcsetpgrp from a process outside the foreground group raises SIGTTOU, which would stop us.
    // Blocking it for the call lets the change go through.
    sigprocmask(SIG_BLOCK, &block, &saved);
    tcsetpgrp(STDIN_FILENO, foreground_before);
    sigprocmask(SIG_SETMASK, &saved, nullptr);
}

}  // namespace

ChildRun run_and_wait(const std::vector<std::string>& argv) {
    ChildRun run;
    if (argv.empty()) {
        run.os_error = ENOENT;
        run.start_error = start_error::NotFound;
        return run;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer into argv's strings, so argv must outlive the spawn. The trailing nullptr
    // ends the list as exec requires.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // This is read before spawning, because once the child runs it may take the terminal; this is
    // the group to hand back.
    const pid_t foreground_before = isatty(STDIN_FILENO) ? tcgetpgrp(STDIN_FILENO) : -1;
    const IgnoreInterrupts ignore;
    const SpawnAttributes attributes;
    pid_t child = -1;
    const int error = posix_spawnp(&child, args[0], nullptr, attributes.get(), args.data(), environ);
    if (error != 0) {
        run.os_error = error;
        run.start_error = start_error_from_errno(error);
        return run;
    }
    int status = 0;
    // EINTR retries the wait. Any other failure leaves status 0, which reads as an exit with code
    // 0.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            status = 0;
            break;
        }
    }
    give_back_terminal(foreground_before);
    // A child killed by signal 9 gives 128 + 9 = 137. A status that is neither an exit nor a
    // signal leaves 0.
    if (WIFEXITED(status))
        run.exit_status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.exit_status = 128 + WTERMSIG(status);
    return run;
}

}  // namespace platform
