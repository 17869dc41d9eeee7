// A session of the tests' tmux harness (tests/support/tmux.sh) for C++ tests: a private tmux
// server with one session of a chosen size, its screen, typed keys, and waits for a text.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <unistd.h>

class TmuxSession {
public:
    // Runs `command` (a shell command line) in `dir`.
    TmuxSession(int cols, int rows, const std::string& dir, const std::string& command)
        : socket_("grafsuite" + std::to_string(getpid()) + "_" + std::to_string(++counter_)) {
        harness("tmux_session main " + std::to_string(cols) + " " + std::to_string(rows) + " " + quote(dir) + " " +
                quote(command));
    }
    ~TmuxSession() { harness("tmux_stop"); }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    std::string screen() const { return harness("tmux_screen main"); }
    // Key names as tmux takes them, separated by blanks: "x", "Up F10", "'echo hi' Enter".
    void keys(const std::string& keys) const { harness("tmux_keys main " + keys); }

    // Polls the screen until it holds `text` (any number of lines); false after the limit.
    bool wait_for(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(20)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    static bool available() { return shell("command -v tmux") != ""; }

    static std::string quote(const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }

    // The standard output of a shell command line (its errors are dropped).
    static std::string shell(const std::string& command) {
        std::string out;
        if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }

private:
    std::string harness(const std::string& call) const {
        return shell("bash " GRAF_SOURCE_DIR "/tests/support/tmux.sh " + socket_ + " " + call);
    }

    std::string socket_;
    static inline int counter_ = 0;
};
