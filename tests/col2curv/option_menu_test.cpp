// The option menu end to end: col2curv in a real terminal (tmux, 80x25), keys typed while it
// works, and the terminal's mode after every way out.
#include "col2curv/run_program.h"
#include "support/tmux_session.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

using col2curv_test::RunCol2Curv;
using col2curv_test::ScratchDir;

const char* const kMenu =
    "Enter option: D = Exit to DOS shell\n"
    "              H = Halt\n"
    "              C = Continue\n";

std::string Table() {
    std::string t;
    for (int k = 1; k <= 200; ++k) t += std::to_string(k) + " " + std::to_string(2 * k) + "\n";
    return t;
}

// col2curv started from a script in a private tmux server. The script announces READY, waits
// for the file "go" (so that keys can be typed before the conversion starts: they wait in the
// terminal and are the first thing the menu sees), runs the conversion, and reports the exit code
// and whether the terminal came back in its normal mode.
class Terminal {
public:
    // `args`: col2curv's arguments; `prelude`: shell commands run first (to start a writer).
    explicit Terminal(const ScratchDir& dir, const std::string& shell = "/bin/sh", const std::string& args = "in out",
                      const std::string& prelude = "")
        : dir_(dir) {
        std::filesystem::remove(dir.path() / "go");
        // The script survives Ctrl-C (it shares col2curv's process group) to report what happened.
        // col2curv leaves its process id in c2c.pid for the tests that signal it.
        dir.write("run.sh", "export SHELL=" + TmuxSession::quote(shell) +
                                " PS1='SUBSHELL> '\n"
                                "trap : INT\n" +
                                prelude +
                                "\n"
                                "echo READY\n"
                                "while [ ! -e go ]; do sleep 0.02; done\n"
                                "sh -c 'echo $$ > c2c.pid; exec \"$0\" \"$@\"' " +
                                col2curv_test::kBinary + " " + args +
                                "\n"
                                "echo \"EXIT=$?\"\n"
                                "if stty -a | tr ' ;' '\\n\\n' | grep -qx -e -icanon -e -echo; then echo MODE=changed; "
                                "else echo MODE=normal; fi\n"
                                "exec sleep 600\n");
        session_.emplace(80, 25, dir.path().string(), "sh run.sh");
    }

    std::string screen() { return session_->screen(); }
    void keys(const std::string& keys) { session_->keys(keys); }
    void go() { dir_.write("go", ""); }

    bool wait_for(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return session_->wait_for(text, limit);
    }

private:
    const ScratchDir& dir_;
    std::optional<TmuxSession> session_;
};

class OptionMenu : public testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        dir.write("in.dat", Table());
    }
    ScratchDir dir;
};

// Types `keys` while the script waits, and makes sure the terminal has them before col2curv runs.
void TypeBeforeStart(Terminal& term, const std::string& keys, const std::string& echoed) {
    ASSERT_TRUE(term.wait_for("READY\n")) << term.screen();
    term.keys(keys);
    ASSERT_TRUE(term.wait_for("READY\n" + echoed)) << term.screen();
    term.go();
}

TEST_F(OptionMenu, NoKeyNoMenuNoOutput) {
    Terminal term(dir);
    ASSERT_TRUE(term.wait_for("READY\n")) << term.screen();
    term.go();
    ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
    EXPECT_NE(term.screen().find("READY\nEXIT=0\nMODE=normal\n"), std::string::npos) << term.screen();
    EXPECT_EQ(dir.read("out.dat").substr(0, 8), "2\r\n200\r\n");
}

TEST_F(OptionMenu, AnyKeyOpensTheMenuAndCContinues) {
    Terminal term(dir);
    TypeBeforeStart(term, "x", "x");
    ASSERT_TRUE(term.wait_for("C = Continue")) << term.screen();
    // The menu waits: other keys, and an arrow whose scan code is the letter H, choose nothing.
    term.keys("q Up F10");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(term.screen().find("EXIT="), std::string::npos) << term.screen();
    term.keys("c");
    ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
    EXPECT_NE(term.screen().find(std::string("READY\nx\n\n") + kMenu +
                                 "Continuing program execution...\nEXIT=0\nMODE=normal\n"),
              std::string::npos)
        << term.screen();
    const std::string out = dir.read("out.dat");
    EXPECT_EQ(out.substr(0, 8), "2\r\n200\r\n");
    EXPECT_EQ(out.size(), 8u + 400u * 25u);
}

// Halting leaves the earlier output as it was, with nothing beside it.
TEST_F(OptionMenu, HPressedDuringTheWorkHaltsWithExitCode1) {
    dir.write("out.dat", "an earlier result");
    Terminal term(dir);
    TypeBeforeStart(term, "h", "h");
    ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
    EXPECT_NE(term.screen().find(std::string("READY\nh\n\n") + kMenu + "EXIT=1\nMODE=normal\n"), std::string::npos)
        << term.screen();
    EXPECT_EQ(dir.read("out.dat"), "an earlier result");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(OptionMenu, DRunsTheShellInTheNormalModeAndComesBack) {
    Terminal term(dir);
    TypeBeforeStart(term, "d", "d");
    ASSERT_TRUE(term.wait_for("Executing DOS shell; use EXIT to return to program.\nSUBSHELL>")) << term.screen();
    // Inside the shell the terminal echoes and edits lines again.
    term.keys("'stty -a | tr \" ;\" \"\\n\\n\" | grep -cx -e -icanon -e -echo' Enter");
    ASSERT_TRUE(term.wait_for("-echo\n0\nSUBSHELL>")) << term.screen();
    term.keys("exit Enter");
    ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
    EXPECT_NE(term.screen().find("SUBSHELL> exit\nContinuing program execution...\nEXIT=0\nMODE=normal\n"),
              std::string::npos)
        << term.screen();
    EXPECT_EQ(dir.read("out.dat").size(), 8u + 400u * 25u);
}

TEST_F(OptionMenu, AShellThatCannotStartIsReportedAndTheWorkGoesOn) {
    const struct {
        const char* shell;
        const char* message;
    } kShells[] = {
        {"/nonexistent/sh", "Error in executing DOS shell: Command.com not found.\n"},
        {"/etc/hostname", "Error in executing DOS shell: Invalid format.\n"},
    };
    for (const auto& s : kShells) {
        SCOPED_TRACE(s.shell);
        Terminal term(dir, s.shell);
        TypeBeforeStart(term, "D", "D");
        ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
        EXPECT_NE(term.screen().find(std::string("Executing DOS shell; use EXIT to return to program.\n") + s.message +
                                     "Continuing program execution...\nEXIT=0\n"),
                  std::string::npos)
            << term.screen();
    }
}

TEST_F(OptionMenu, InterruptInTheMenuGivesTheTerminalBack) {
    Terminal term(dir);
    TypeBeforeStart(term, "x", "x");
    ASSERT_TRUE(term.wait_for("C = Continue")) << term.screen();
    term.keys("C-c");
    ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
    EXPECT_NE(term.screen().find("EXIT=130\nMODE=normal\n"), std::string::npos) << term.screen();
}

// A table that never ends: `yes` writing rows into a FIFO, read by col2curv as its input. The
// run stays in its first pass until something stops it, and shows its progress meanwhile.
const std::string kEndlessInput = "mkfifo in.fifo; yes '1 2 3' > in.fifo &";
const std::string kProgress = "col2curv: pass 1 of 2";

TEST_F(OptionMenu, SignalsDuringALongRunGiveTheTerminalBack) {
    const struct {
        const char* name;
        int signal;
        const char* exit;
    } kSignals[] = {{"interrupt", SIGINT, "EXIT=130"}, {"terminate", SIGTERM, "EXIT=143"}};
    for (const auto& s : kSignals) {
        SCOPED_TRACE(s.name);
        Terminal term(dir, "/bin/sh", "in.fifo out", kEndlessInput);
        ASSERT_TRUE(term.wait_for("READY\n")) << term.screen();
        term.go();
        ASSERT_TRUE(term.wait_for(kProgress)) << term.screen();
        if (s.signal == SIGINT) {
            term.keys("C-c");
        } else {
            const pid_t pid = std::stoi(dir.read("c2c.pid"));
            ASSERT_EQ(kill(pid, SIGTERM), 0);
        }
        ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
        const std::string screen = term.screen();
        // (the shell may say "Terminated" first)
        EXPECT_NE(screen.find(std::string(s.exit) + "\nMODE=normal\n"), std::string::npos) << screen;
        EXPECT_EQ(screen.find(kProgress), std::string::npos) << "the progress line stays behind:\n" << screen;
        std::filesystem::remove(dir.path() / "in.fifo");
    }
}

TEST_F(OptionMenu, TheProgressLineMakesWayForTheMenu) {
    Terminal term(dir, "/bin/sh", "in.fifo out", kEndlessInput);
    ASSERT_TRUE(term.wait_for("READY\n")) << term.screen();
    term.go();
    ASSERT_TRUE(term.wait_for(kProgress)) << term.screen();
    term.keys("x");
    ASSERT_TRUE(term.wait_for("C = Continue")) << term.screen();
    EXPECT_NE(term.screen().find(std::string("READY\n\n\n") + kMenu), std::string::npos) << term.screen();
    EXPECT_EQ(term.screen().find(kProgress), std::string::npos) << term.screen();
    term.keys("c");
    // After the menu the line comes back below it.
    ASSERT_TRUE(term.wait_for(std::string("Continuing program execution...\n") + kProgress)) << term.screen();
    term.keys("C-c");
    ASSERT_TRUE(term.wait_for("EXIT=130\nMODE=normal")) << term.screen();
}

// An output whose file or directory is deleted during the run has lost its data: a failure,
// reported, never exit code 0. The menu holds the run while the output goes. During the run the
// data is in the hidden temporary file beside the output's name.
TEST_F(OptionMenu, AnOutputDeletedDuringTheRunIsReported) {
    const struct {
        const char* args;
        const char* removed;  // empty: the temporary file
        const char* report;
    } kOutputs[] = {
        {"in out", "", "Runtime error 101 at out.dat, which was deleted while it was written."},
        {"in sub/out", "sub", "Runtime error 101 at sub/out.dat, which was deleted while it was written."},
    };
    for (const auto& o : kOutputs) {
        SCOPED_TRACE(o.args);
        std::filesystem::create_directory(dir.path() / "sub");
        Terminal term(dir, "/bin/sh", o.args);
        TypeBeforeStart(term, "x", "x");
        ASSERT_TRUE(term.wait_for("C = Continue")) << term.screen();
        if (*o.removed != '\0') {
            std::filesystem::remove_all(dir.path() / o.removed);
        } else {
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                if (entry.path().filename().string().rfind(".col2curv.", 0) == 0) std::filesystem::remove(entry.path());
        }
        term.keys("c");
        ASSERT_TRUE(term.wait_for("MODE=")) << term.screen();
        EXPECT_NE(term.screen().find(std::string(o.report) + "\nEXIT=101\nMODE=normal\n"), std::string::npos)
            << term.screen();
    }
}

// Without a terminal there are no key presses: what waits on standard input is not a key.
TEST(OptionMenuWithoutTerminal, InputFromAFileNeverOpensTheMenu) {
    ScratchDir dir;
    dir.write("in.dat", Table());
    dir.write("keys.txt", "h\nd\nx\n");
    const auto result = RunCol2Curv(dir, {"in", "out"}, dir.file("keys.txt"));
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(dir.read("out.dat").size(), 8u + 400u * 25u);
}

}  // namespace

namespace {

// Standard error to a pipe gets no progress line, however long the run: a FIFO input that
// pauses for longer than the quiet second in the first pass (the later passes read its copy).
TEST(ProgressWithoutTerminal, NothingOfItReachesAPipe) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.file("in.fifo").c_str(), 0600), 0);
    const std::string writer = "cd '" + dir.path().string() +
                               "' && (yes '1 2' | head -n 100000; sleep 1.5; yes '3 4' | head -n 5000) > in.fifo &";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const auto result = RunCol2Curv(dir, {"in.fifo", "out"});
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(dir.read("out.dat").substr(0, 11), "2\r\n105000\r\n");
}

}  // namespace
