#include "platform/cpus.h"

#include <initializer_list>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace platform {

unsigned usable_cpus() {
    // A container or `taskset` may allow fewer processors than the machine has online; threads
    // beyond those would only take turns.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int allowed = CPU_COUNT(&set);
        if (allowed > 0) return static_cast<unsigned>(allowed);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1U;
}

SignalsStayWithThisThread::SignalsStayWithThisThread() {
    sigset_t outside;
    sigfillset(&outside);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGPIPE, SIGXFSZ})
        sigdelset(&outside, fault);
    pthread_sigmask(SIG_BLOCK, &outside, &old_);
}

SignalsStayWithThisThread::~SignalsStayWithThisThread() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace platform
