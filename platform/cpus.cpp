#include "platform/cpus.h"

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

}  // namespace platform
