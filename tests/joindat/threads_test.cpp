// joindat with its bodies read on three threads against the one-thread run: the same output
// bytes, the same console text, the same exit code, on generated files full of the things that
// make a body copy stop or skip (blank lines, every line end, end marks, malformed and oversized
// values, missing values, overlong lines that the reader takes in pieces).
#include "datasubs/datasubs.h"
#include "joindat/joindat.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct OUTCOME {
    int exit_code = -1;
    std::string console;
    std::string output;  // "(none)" when no file was left
};

class SCRATCH {
public:
    std::string PATH(const std::string& name) const { return dir_.file(name); }
    void WRITE(const std::string& name, const std::string& text) const { dir_.write(name, text); }
    std::string READ(const std::string& name) const { return dir_.exists(name) ? dir_.read(name) : "(none)"; }

private:
    ScratchDir dir_{"joindat-threads"};
};

OUTCOME RUN_WITH_THREADS(const SCRATCH& dir, const char* threads) {
    ::setenv("GRAF_THREADS", threads, 1);
    const std::string a = dir.PATH("a.dat");
    const std::string b = dir.PATH("b.dat");
    const std::string c = dir.PATH("c.dat");
    std::filesystem::remove(c);
    const char* argv[] = {"joindat", a.c_str(), b.c_str(), c.c_str()};
    std::istringstream in;
    std::ostringstream console;
    SET_CONSOLE(in, console);
    OUTCOME o;
    o.exit_code = RUN_PROGRAM(4, argv, JOINDAT);
    RESET_CONSOLE();
    ::unsetenv("GRAF_THREADS");
    o.console = console.str();
    o.output = dir.READ("c.dat");
    return o;
}

class BODY_MAKER {
public:
    explicit BODY_MAKER(unsigned seed) : random_(seed) {}

    int PICK(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // A linear file promising lines x points values; its body holds about that many, some of
    // them of the kinds that stop a copy.
    std::string FILE(int lines, int points, bool troubled) {
        std::string text = std::to_string(lines) + "\r\n" + std::to_string(points) + "\r\n";
        int values = lines * points;
        if (troubled && PICK(4) == 0) values += PICK(5) - 3;  // a few short, or some to spare
        for (int v = 0; v < values; ++v) {
            if (PICK(12) == 0) text += (PICK(2) ? "" : " \t ") + END();  // a blank line
            text += PICK(5) == 0 ? "  " : "";
            text += troubled && PICK(60) == 0 ? BAD_VALUE() : VALUE();
            if (PICK(8) == 0) text += "  trailing words";
            text += END();
        }
        if (troubled && PICK(10) == 0) text += "\x1a" "1.5\r\n2.5\r\n";
        return text;
    }

private:
    std::string VALUE() {
        static const char* const kValues[] = {"0", "-0", "7", "+7", "-12345", "0.5", ".5", "-.25", "1e5", "1.5E-7",
                                              "3.14159265358979", "123456789012345678"};
        if (PICK(3) == 0) return kValues[PICK(static_cast<int>(std::size(kValues)))];
        return std::to_string(PICK(2000) - 1000) + "." + std::to_string(PICK(100000)) + "E" + std::to_string(PICK(40) - 20);
    }
    std::string BAD_VALUE() {
        static const char* const kBad[] = {"1.2.3", "dotted", "1E100", "-5E+250", "1e400", "nan", "0x10", "--1", "1E-320"};
        return kBad[PICK(static_cast<int>(std::size(kBad)))];
    }
    std::string END() {
        switch (PICK(4)) {
        case 0: return "\r";
        case 1: return "\n";
        default: return "\r\n";
        }
    }

    std::mt19937 random_;
};

std::string SHOWN(const std::string& text) { return text.substr(0, 400); }

TEST(JoinDatThreads, ThreeThreadsGiveTheOneThreadRun) {
    BODY_MAKER maker(17);
    int joined = 0;
    for (int n = 0; n < 300; ++n) {
        SCRATCH dir;
        const int lines1 = 1 + maker.PICK(4);
        const int lines2 = 1 + maker.PICK(4);
        const int points1 = 1 + maker.PICK(30);
        // Mostly equal point counts: the padded file is copied on one thread.
        const int points2 = maker.PICK(4) == 0 ? 1 + maker.PICK(30) : points1;
        const std::string a = maker.FILE(lines1, points1, maker.PICK(4) == 0);
        const std::string b = maker.FILE(lines2, points2, maker.PICK(4) == 0);
        dir.WRITE("a.dat", a);
        dir.WRITE("b.dat", b);
        const OUTCOME one = RUN_WITH_THREADS(dir, "1");
        const OUTCOME three = RUN_WITH_THREADS(dir, "3");
        EXPECT_EQ(three.exit_code, one.exit_code) << SHOWN(a) << "\n--\n" << SHOWN(b);
        EXPECT_EQ(three.console, one.console) << SHOWN(a) << "\n--\n" << SHOWN(b);
        EXPECT_EQ(three.output, one.output) << SHOWN(a) << "\n--\n" << SHOWN(b);
        if (HasFailure()) return;
        joined += one.exit_code == 0;
    }
    // Most runs must finish, or the comparison would be about the stops alone.
    EXPECT_GT(joined, 100);
}

// Bodies that end or break in awkward places: an end mark where a line would start (the file
// ends there, and the line count with it), inside a value's line, after a blank line, between
// CR and LF; and lines longer than the reader's piece: a value behind a piece of blanks, one
// split by the end of a piece, one that ends right at it, and one safely inside.
TEST(JoinDatThreads, AwkwardBodiesStopWhereTheOneThreadRunStops) {
    const std::size_t piece = TEXT_INPUT::LINE_PIECE();
    const std::vector<std::string> bodies = {
        "1\r\n2\r\n\x1a" "3\r\n4\r\n",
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
        SCRATCH dir;
        dir.WRITE("a.dat", header + lead + body);
        dir.WRITE("b.dat", header + lead + "6\r\n7\r\n8\r\n9\r\n");
        const OUTCOME one = RUN_WITH_THREADS(dir, "1");
        const OUTCOME three = RUN_WITH_THREADS(dir, "3");
        EXPECT_EQ(three.exit_code, one.exit_code) << SHOWN(body);
        EXPECT_EQ(three.console, one.console) << SHOWN(body);
        EXPECT_EQ(three.output, one.output) << SHOWN(body);
    }
}

}  // namespace
