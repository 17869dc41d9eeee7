// Running the real col2curv binary in a scratch directory and reading back what it did.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace col2curv_test {

inline const std::string kBinary = GRAF_BUILD_DIR "/col2curv";

struct RunResult {
    int exit_code = -1;
    std::string console;  // standard output and standard error together
    long peak_kb = 0;     // the most memory the process held (resident)
};

// A fresh directory for one test, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "col2curv_test_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream out(file(name), std::ios::binary);
        out << content;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

// VmHWM of a running process, 0 once it is gone.
inline long HighWaterKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> value) return value;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Runs col2curv in `dir` with standard input from `stdin_file` (default /dev/null).
inline RunResult RunCol2Curv(const ScratchDir& dir, const std::vector<std::string>& args,
                     const std::string& stdin_file = "/dev/null")
{
    std::vector<std::string> argv{kBinary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    int out_pipe[2];
    if (pipe(out_pipe) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdin_file.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, out_pipe[1]);
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    pid_t pid = -1;
    const int error = posix_spawn(&pid, kBinary.c_str(), &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out_pipe[1]);
    RunResult result;
    if (error != 0) {
        close(out_pipe[0]);
        ADD_FAILURE() << "cannot start " << kBinary;
        return result;
    }
    // The peak is read from the process's own high-water mark while it runs: the resource usage
    // of a child started by vfork counts the memory of this (test) process as well.
    char buffer[4096];
    for (;;) {
        pollfd ready{out_pipe[0], POLLIN, 0};
        if (poll(&ready, 1, 5) > 0) {
            const ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
            if (n <= 0) break;
            result.console.append(buffer, static_cast<std::size_t>(n));
        }
        result.peak_kb = std::max(result.peak_kb, HighWaterKb(pid));
    }
    close(out_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// Joins lines, each ended by CR LF as the data files have them.
inline std::string CrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// Joins console lines, each ended by LF.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace col2curv_test
