// How many processors this process may run on, and threads that leave signals to the main one.
#pragma once

#include <csignal>

namespace platform {

// The processors online that this process is allowed to use (its affinity mask), at least 1.
unsigned usable_cpus();

// While it lives, threads started by this thread do not take the signals that come from outside
// (a key at the terminal, kill, a resize, job control): those reach the thread that owns the
// terminal and the output's clean-up, as in a program of one thread. Faults that a thread causes
// itself still reach it.
class SignalsStayWithThisThread {
public:
    SignalsStayWithThisThread();
    ~SignalsStayWithThisThread();
    SignalsStayWithThisThread(const SignalsStayWithThisThread&) = delete;
    SignalsStayWithThisThread& operator=(const SignalsStayWithThisThread&) = delete;

private:
    sigset_t old_;
};

}  // namespace platform
