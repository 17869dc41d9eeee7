// Runs a program as a child process in a given directory, feeding its standard input and
// collecting its standard output and standard error together, with the most memory it held.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

struct ProcessResult {
    int exit_code = -1;   // 128 + signal for a child that a signal ended; 127 if it could not start
    std::string console;  // standard output and standard error together
    std::string out;      // with the streams apart: standard output
    std::string err;      // and standard error
    long peak_kb = 0;     // the most memory the child held (resident)
};

// VmHWM of a running process, 0 once it is gone. It is read while the child runs: the resource
// usage of a forked child counts the memory it held before exec, that is this test's own.
inline long high_water_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> value) return value;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The program is looked up in PATH unless it holds a slash. Standard input is `input` through a
// pipe, or the file `stdin_file` when one is named. A child still running after
// timeout_seconds is ended by SIGALRM (exit code 142), and one that writes a file beyond
// max_file_bytes by SIGXFSZ (153), so that a runaway fails its test instead of the whole run or
// the disk. max_open_files, when not 0, limits the descriptors the child may hold. With
// `streams_apart`, standard output and standard error are collected each on its own (out, err)
// instead of together (console).
inline ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& dir, const std::string& input, unsigned timeout_seconds = 120,
                                 rlim_t max_file_bytes = rlim_t{1} << 30, rlim_t max_open_files = 0,
                                 const std::string& stdin_file = "", bool streams_apart = false) {
    int to_child[2];
    int from_child[2];
    int errors[2];
    // Closed by the exec: until then the child is a copy of this process, whose memory must not
    // count as the child's.
    int exec_done[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0 || pipe(errors) != 0 || pipe2(exec_done, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(exec_done[0]);
        if (stdin_file.empty()) {
            dup2(to_child[0], STDIN_FILENO);
        } else {
            const int in = open(stdin_file.c_str(), O_RDONLY);
            if (in < 0) _exit(127);
            dup2(in, STDIN_FILENO);
            close(in);
        }
        dup2(from_child[1], STDOUT_FILENO);
        dup2(streams_apart ? errors[1] : from_child[1], STDERR_FILENO);
        for (const int fd : {to_child[0], to_child[1], from_child[0], from_child[1], errors[0], errors[1]}) close(fd);
        if (chdir(dir.c_str()) != 0) _exit(127);
        alarm(timeout_seconds);
        const struct rlimit file_size { max_file_bytes, max_file_bytes };
        setrlimit(RLIMIT_FSIZE, &file_size);
        if (max_open_files > 0) {
            // Whatever the test runner left open would count against the limit.
            close_range(3, ~0U, 0);
            const struct rlimit open_files { max_open_files, max_open_files };
            setrlimit(RLIMIT_NOFILE, &open_files);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    close(errors[1]);
    close(exec_done[1]);
    char ignored_byte;
    while (read(exec_done[0], &ignored_byte, 1) < 0 && errno == EINTR) {}
    close(exec_done[0]);
    // Small inputs fit the pipe; the child may stop before reading them all.
    signal(SIGPIPE, SIG_IGN);
    if (!input.empty()) {
        [[maybe_unused]] const ssize_t ignored = write(to_child[1], input.data(), input.size());
    }
    close(to_child[1]);
    ProcessResult result;
    pollfd fds[2] = {{from_child[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    std::string* into[2] = {streams_apart ? &result.out : &result.console, &result.err};
    char buf[4096];
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, 5) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                const ssize_t got = read(fds[i].fd, buf, sizeof buf);
                if (got > 0) {
                    into[i]->append(buf, static_cast<std::size_t>(got));
                } else if (got == 0 || errno != EINTR) {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        result.peak_kb = std::max(result.peak_kb, high_water_kb(pid));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
