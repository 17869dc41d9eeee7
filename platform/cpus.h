// How many processors this process may run on.
#pragma once

namespace platform {

// The processors online that this process is allowed to use (its affinity mask), at least 1.
unsigned usable_cpus();

}  // namespace platform
