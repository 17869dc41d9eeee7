// Running a child program (the user's shell) in the foreground and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Start failures in the codes of the DOS program loader, so that callers keep its messages.
namespace start_error {
inline constexpr int None = 0;
inline constexpr int NotFound = 2;        // no such file, or a directory on its path is missing
inline constexpr int NoMemory = 8;        // no memory for the new process
inline constexpr int TooLarge = 10;       // argument list and environment too large
inline constexpr int NotExecutable = 11;  // not an executable format, or no permission to run it
inline constexpr int Other = 31;          // any other failure ("general failure")
}  // namespace start_error

// Maps the errno of a failed start onto the codes above.
int start_error_from_errno(int error);

struct ChildRun {
    int start_error = start_error::None;
    int os_error = 0;     // errno of a failed start
    int exit_status = 0;  // exit code, or 128 + signal number when the child was killed
};

// Runs argv[0] (looked up in PATH when it holds no slash) with argv as its arguments and the
// standard streams inherited, and waits for it. The child starts with default signal actions and
// an empty signal mask whatever this program changed. While it runs, this program ignores
// SIGINT and SIGQUIT (typed at the terminal they are meant for the child), and afterwards the
// terminal's foreground process group is given back if the child had taken it.
ChildRun run_and_wait(const std::vector<std::string>& argv);

}  // namespace platform
