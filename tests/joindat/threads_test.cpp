// joindat with its bodies read on three threads against the one-thread run: the same output
// bytes, the same console text, the same exit code, on generated files full of the things that
// make a body copy stop or skip (blank lines, every line end, end marks, malformed and oversized
// values, missing values, overlong lines that the reader takes in pieces).
#include "datasubs/datasubs.h"
#include "joindat/joindat.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Outcome {
    int exit_code = -1;
    std::string console;
    std::string output;  // "(none)" when no file was left
};

class Scratch {
public:
    std::string path(const std::string& name) const { return dir_.file(name); }
    void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }
    std::string Read(const std::string& name) const { return dir_.exists(name) ? dir_.read(name) : "(none)"; }

private:
    ScratchDir dir_{"joindat-threads"};
};

// joindat in this process with GRAF_THREADS set; the output a file, or with TO_PIPE a FIFO read
// by a thread (an output that only appends).
Outcome run_with_threads(const Scratch& dir, const char* threads, bool to_pipe = false) {
    ::setenv("GRAF_THREADS", threads, 1);
    const std::string a = dir.path("a.dat");
    const std::string b = dir.path("b.dat");
    const std::string c = dir.path(to_pipe ? "c.fifo" : "c.dat");
    std::filesystem::remove(c);
    std::string piped;
    std::thread reader;
    if (to_pipe) {
        if (::mkfifo(c.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
        reader = std::thread([&] {
            const int fd = ::open(c.c_str(), O_RDONLY);
            if (fd < 0) return;
            char buffer[1 << 16];
            ssize_t n = 0;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0) piped.append(buffer, static_cast<std::size_t>(n));
            ::close(fd);
        });
    }
    const char* argv[] = {"joindat", a.c_str(), b.c_str(), c.c_str()};
    std::istringstream in;
    std::ostringstream console;
    set_console(in, console);
    Outcome o;
    o.exit_code = run_program(4, argv, joindat);
    reset_console();
    ::unsetenv("GRAF_THREADS");
    o.console = console.str();
    if (to_pipe) {
        // Frees the reader should the run have stopped before opening its output.
        const int fd = ::open(c.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        reader.join();
        // A stopped run leaves no file, and a pipe may have had part of the data: only a
        // finished run's bytes are compared.
        o.output = o.exit_code == 0 ? piped : "(none)";
    } else {
        o.output = dir.Read("c.dat");
    }
    return o;
}

class BodyMaker {
public:
    explicit BodyMaker(unsigned seed) : random_(seed) {}

    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // A linear file promising lines x points values; its body holds about that many, some of
    // them of the kinds that stop a copy.
    std::string linear_file(int lines, int points, bool troubled) {
        std::string text = std::to_string(lines) + "\r\n" + std::to_string(points) + "\r\n";
        int values = lines * points;
        if (troubled && pick(4) == 0) values += pick(5) - 3;  // a few short, or some to spare
        for (int v = 0; v < values; ++v) {
            if (pick(12) == 0) text += (pick(2) ? "" : " \t ") + end();  // a blank line
            text += pick(5) == 0 ? "  " : "";
            text += troubled && pick(60) == 0 ? bad_value() : value();
            if (pick(8) == 0) text += "  trailing words";
            text += end();
        }
        if (troubled && pick(10) == 0)
            text +=
                "\x1a"
                "1.5\r\n2.5\r\n";
        return text;
    }

    // A scatter file of SETS sets: the set's count, its connect and mark lines, X and Y of
    // each point, with blank lines and remarks among the values and, when TROUBLED, the things
    // that stop a copy.
    std::string scatter_file(int sets, bool troubled) {
        const auto count = [&] { return pick(3) == 0 ? pick(3) : 1 + pick(40); };
        int points = count();
        std::string text = std::to_string(sets) + end() + std::to_string(points) + end();
        for (int s = 1; s <= sets; ++s) {
            static const char* const kMarks[] = {"y", "N", "  n", "Y  dotted"};
            text += kMarks[pick(4)] + end() + kMarks[pick(4)] + end();
            int values = 2 * points;
            if (troubled && pick(6) == 0) values += pick(3) - 2;
            for (int v = 0; v < values; ++v) {
                if (pick(10) == 0) text += (pick(2) ? "" : " \t ") + end();  // a blank line
                text += pick(5) == 0 ? "  " : "";
                text += troubled && pick(80) == 0 ? bad_value() : value();
                if (pick(8) == 0) text += "  remark";
                text += end();
            }
            if (pick(6) == 0) text += end();  // a blank line before the next count
            if (s < sets) {
                points = count();
                text += std::to_string(points) + end();
            }
        }
        if (troubled && pick(8) == 0)
            text +=
                "\x1a"
                "1\r\n";
        return text;
    }

private:
    std::string value() {
        static const char* const kValues[] = {"0",  "-0",   "7",   "+7",     "-12345",           "0.5",
                                              ".5", "-.25", "1e5", "1.5E-7", "3.14159265358979", "123456789012345678"};
        if (pick(3) == 0) return kValues[pick(static_cast<int>(std::size(kValues)))];
        return std::to_string(pick(2000) - 1000) + "." + std::to_string(pick(100000)) + "E" +
               std::to_string(pick(40) - 20);
    }
    std::string bad_value() {
        static const char* const kBad[] = {"1.2.3", "dotted", "1E100", "-5E+250", "1e400",
                                           "nan",   "0x10",   "--1",   "1E-320"};
        return kBad[pick(static_cast<int>(std::size(kBad)))];
    }
    std::string end() {
        switch (pick(4)) {
            case 0: return "\r";
            case 1: return "\n";
            default: return "\r\n";
        }
    }

    std::mt19937 random_;
};

std::string shown(const std::string& text) { return text.substr(0, 400); }

TEST(JoinDatThreads, ThreeThreadsGiveTheOneThreadRun) {
    BodyMaker maker(17);
    int joined = 0;
    for (int n = 0; n < 300; ++n) {
        Scratch dir;
        const int lines1 = 1 + maker.pick(4);
        const int lines2 = 1 + maker.pick(4);
        const int points1 = 1 + maker.pick(30);
        // Mostly equal point counts; otherwise the shorter lines are padded between the values.
        const int points2 = maker.pick(4) == 0 ? 1 + maker.pick(30) : points1;
        const std::string a = maker.linear_file(lines1, points1, maker.pick(4) == 0);
        const std::string b = maker.linear_file(lines2, points2, maker.pick(4) == 0);
        dir.write("a.dat", a);
        dir.write("b.dat", b);
        const Outcome one = run_with_threads(dir, "1");
        const Outcome three = run_with_threads(dir, "3");
        EXPECT_EQ(three.exit_code, one.exit_code) << shown(a) << "\n--\n" << shown(b);
        EXPECT_EQ(three.console, one.console) << shown(a) << "\n--\n" << shown(b);
        EXPECT_EQ(three.output, one.output) << shown(a) << "\n--\n" << shown(b);
        if (HasFailure()) return;
        joined += one.exit_code == 0;
    }
    // Most runs must finish, or the comparison would be about the stops alone.
    EXPECT_GT(joined, 100);
}

// Scatter files: the points of each set are read on threads, and the reading goes on after the
// last of them, where the next set's count (or a blank line, or the end) follows.
TEST(JoinDatThreads, ScatterSetsGiveTheOneThreadRun) {
    BodyMaker maker(29);
    int joined = 0;
    for (int n = 0; n < 200; ++n) {
        Scratch dir;
        const std::string a = maker.scatter_file(1 + maker.pick(4), maker.pick(4) == 0);
        const std::string b = maker.scatter_file(1 + maker.pick(4), maker.pick(4) == 0);
        dir.write("a.dat", a);
        dir.write("b.dat", b);
        const Outcome one = run_with_threads(dir, "1");
        for (const bool to_pipe : {false, true}) {
            const Outcome three = run_with_threads(dir, "3", to_pipe);
            SCOPED_TRACE(to_pipe ? "into a pipe" : "into a file");
            EXPECT_EQ(three.exit_code, one.exit_code) << shown(a) << "\n--\n" << shown(b);
            EXPECT_EQ(three.console, one.console) << shown(a) << "\n--\n" << shown(b);
            if (one.exit_code == 0) {
                EXPECT_EQ(three.output, one.output) << shown(a) << "\n--\n" << shown(b);
            }
        }
        if (HasFailure()) return;
        joined += one.exit_code == 0;
    }
    EXPECT_GT(joined, 60);
}

// Lines padded with more zeros than one written piece holds, and short lines padded between
// chunks: the values of a line and its zeros must meet where the one-thread run puts them.
TEST(JoinDatThreads, PaddedLinesLandWhereTheOneThreadRunPutsThem) {
    const struct {
        int lines_short, points_short, lines_long, points_long;
    } kCases[] = {{3, 1, 2, 120'000}, {2, 70'000, 1, 130'000}, {20'000, 3, 2, 5}};
    for (const auto& c : kCases) {
        for (const bool short_first : {true, false}) {
            Scratch dir;
            const auto body = [](int lines, int points, int seed) {
                std::string text = std::to_string(lines) + "\r\n" + std::to_string(points) + "\r\n";
                for (int v = 0; v < lines * points; ++v) text += std::to_string(v % 997 + seed) + ".25\r\n";
                return text;
            };
            const std::string shorter = body(c.lines_short, c.points_short, 1);
            const std::string longer = body(c.lines_long, c.points_long, 5000);
            dir.write("a.dat", short_first ? shorter : longer);
            dir.write("b.dat", short_first ? longer : shorter);
            const Outcome one = run_with_threads(dir, "1");
            SCOPED_TRACE(std::to_string(c.points_short) + " points padded to " + std::to_string(c.points_long));
            EXPECT_EQ(one.exit_code, 0) << one.console;
            for (const bool to_pipe : {false, true}) {
                const Outcome three = run_with_threads(dir, "3", to_pipe);
                EXPECT_EQ(three.console, one.console) << (to_pipe ? "into a pipe" : "into a file");
                EXPECT_TRUE(three.output == one.output) << (to_pipe ? "into a pipe" : "into a file");
            }
        }
    }
}

// Bodies that end or break in awkward places: an end mark where a line would start (the file
// ends there, and the line count with it), inside a value's line, after a blank line, between
// CR and LF; and lines longer than the reader's piece: a value behind a piece of blanks, one
// split by the end of a piece, one that ends right at it, and one safely inside.
TEST(JoinDatThreads, AwkwardBodiesStopWhereTheOneThreadRunStops) {
    const std::size_t piece = TextInput::line_piece();
    const std::vector<std::string> bodies = {
        "1\r\n2\r\n\x1a"
        "3\r\n4\r\n",
        "1\r\n2\r\n3\x1a\r\n4\r\n",
        "1\r\n2\r\n  \r\n\x1a",
        "1\r\n2\r\n3\r\x1a\n4\r\n",
        "1\r\n2\r\n3\r\n",
        "1\n\n\n2\r\r3\r\n\t4 five\r\n",
        "1\r\n" + std::string(piece + 10, ' ') + "2.5\r\n3\r\n4\r\n",
        "1\r\n" + std::string(piece - 2, ' ') + "2.5\r\n3\r\n4\r\n",
        "1\r\n" + std::string(piece - 3, ' ') + "2.5\r\n3\r\n4\r\n",
        "1\r\n" + std::string(piece - 3, ' ') + "2.5 " + std::string(20, 'x') + "\r\n3\r\n4\r\n",
        "1\r\n" + std::string(2 * piece, '\t') + "\r\n2\r\n3\r\n4\r\n",
    };
    // The one-thread reader holds the first block of a file at once; only what lies beyond it
    // is left to the threads.
    std::string lead;
    constexpr int kLeading = 300'000;
    for (int i = 0; i < kLeading; ++i) lead += "1.5\r\n";
    const std::string header = "1\r\n" + std::to_string(kLeading + 4) + "\r\n";
    for (const std::string& body : bodies) {
        Scratch dir;
        dir.write("a.dat", header + lead + body);
        dir.write("b.dat", header + lead + "6\r\n7\r\n8\r\n9\r\n");
        const Outcome one = run_with_threads(dir, "1");
        const Outcome three = run_with_threads(dir, "3");
        EXPECT_EQ(three.exit_code, one.exit_code) << shown(body);
        EXPECT_EQ(three.console, one.console) << shown(body);
        EXPECT_EQ(three.output, one.output) << shown(body);
    }
}

}  // namespace
