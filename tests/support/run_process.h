// Runs a program as a child process in a given directory, feeding its standard
// input and collecting its standard output and standard error together.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

struct PROCESS_RESULT {
    int exit_code = -1;  // 128 + signal for a child that a signal ended
    std::string console;
    long max_rss_kb = 0;  // peak resident memory of the child
};

// A child still running after timeout_seconds is ended by SIGALRM (exit code
// 142), and one that writes a file beyond max_file_bytes by SIGXFSZ (153), so
// that a runaway fails its test instead of the whole run or the disk.
inline PROCESS_RESULT RUN_PROCESS(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& dir, const std::string& input,
                                  unsigned timeout_seconds = 120, rlim_t max_file_bytes = rlim_t{1} << 30,
                                  rlim_t max_open_files = 0 /* 0: unchanged */) {
    int to_child[2];
    int from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        dup2(from_child[1], STDERR_FILENO);
        close(to_child[0]);
        close(to_child[1]);
        close(from_child[0]);
        close(from_child[1]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        alarm(timeout_seconds);
        const struct rlimit file_size {max_file_bytes, max_file_bytes};
        setrlimit(RLIMIT_FSIZE, &file_size);
        if (max_open_files > 0) {
            // Whatever the test runner left open would count against the limit.
            close_range(3, ~0U, 0);
            const struct rlimit open_files {max_open_files, max_open_files};
            setrlimit(RLIMIT_NOFILE, &open_files);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    // Small inputs fit the pipe; the child may stop before reading them all.
    signal(SIGPIPE, SIG_IGN);
    if (!input.empty()) {
        [[maybe_unused]] const ssize_t ignored = write(to_child[1], input.data(), input.size());
    }
    close(to_child[1]);
    PROCESS_RESULT result;
    char buf[4096];
    ssize_t got = 0;
    while ((got = read(from_child[0], buf, sizeof buf)) > 0) result.console.append(buf, static_cast<std::size_t>(got));
    close(from_child[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.max_rss_kb = usage.ru_maxrss;
    return result;
}
