// col2curv against a plain rendering of its algorithm: one pass to count, one to find the rows,
// one per output line, every line re-scanned with NEXT_NUMBER and every value converted and
// written with real23_str. The fast ways (two passes, digits copied from the tokens, buffers
// written at their places, batches for an output that only appends) must give the same bytes,
// the same console text and the same exit code on generated tables of every kind.
#include "col2curv/col2curv.h"
#include "col2curv/reference.h"
#include "col2curv/run_program.h"
#include "datasubs/datasubs.h"
#include "datasubs/next_number.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using col2curv_test::RunCol2Curv;
using col2curv_test::ScratchDir;

using col2curv_test::Outcome;
using col2curv_test::Reference;

// ----------------------------------------------------------------------------------------------
// Generated tables
// ----------------------------------------------------------------------------------------------

class TableMaker {
public:
    explicit TableMaker(unsigned seed) : random_(seed) {}

    // `rows` below 0: a few dozen at most, sometimes an end mark with more after it.
    std::string Table(int rows = -1, int width = 0) {
        const bool small = rows < 0;
        if (width == 0) width = Pick(6) == 0 ? 20 + Pick(20) : 1 + Pick(6);
        if (small) rows = Pick(8) == 0 ? Pick(3) : Pick(40);
        std::string t;
        for (int r = 0; r < rows; ++r) {
            const int kind = Pick(20);
            if (kind == 0) {
                t += "Time (s)  Load, kN  " + Word();  // a title
            } else if (kind == 1) {
                t += Row(Pick(width + 2));  // short or over-long row
            } else if (kind == 2) {
                t += Row(width, true);  // a malformed token somewhere
            } else {
                t += Row(width);
            }
            t += End();
        }
        if (small && Pick(10) == 0) t += std::string("\x1a") + Row(width) + "\n";
        if (small && Pick(10) == 0) t += Row(width);  // no line end at the very end
        return t;
    }

    std::vector<std::string> Indicators(int width_hint) {
        std::vector<std::string> ind;
        if (Pick(2) == 0) return ind;
        const int n = 1 + Pick(5);
        for (int i = 0; i < n; ++i) {
            const int k = Pick(12);
            if (k == 0)
                ind.push_back("x");
            else if (k == 1)
                ind.push_back("0");
            else if (k == 2)
                ind.push_back(std::to_string(width_hint + 1));
            else
                ind.push_back(std::to_string(1 + Pick(std::max(1, width_hint))));
        }
        return ind;
    }

    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }

private:
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + Pick(10));
        return s;
    }

    std::string Number() {
        static const char* const kSpecial[] = {
            ".5",
            "-.25",
            "7.",
            "2.5E",
            "2.5e",
            "1EE5",
            "0.0000152587890625",
            "1.52587890625E-5",
            "-1.52587890625e-05",
            "1.000000000000005",
            "100000000000000.5",
            "999999999999999.5",
            "9.99999999999999949E22",
            "1E23",
            "1e-4998",
            "4.9E-324",
            "2.2250738585072014E-308",
            "1.7976931348623157E308",
            "0",
            "-0",
            "-0.0",
            "+7",
            "+.5",
            "1e+0",
            "123456789012345678",
            "0.1",
            "0.3",
            "1E-300",
            "9.9999999999999995E-301",
            "0x1A",
            "1E400",
        };
        switch (Pick(8)) {
            case 0: return kSpecial[Pick(static_cast<int>(std::size(kSpecial)))];
            case 1: {  // near a power of ten
                const int e = Pick(600) - 300;
                return (Pick(2) ? "9." + std::string(static_cast<std::size_t>(14 + Pick(4)), '9')
                                : "1.0" + Digits(Pick(4))) +
                       "E" + std::to_string(e);
            }
            case 2: return (Pick(2) ? "-" : "") + Digits(1 + Pick(18));
            case 3:
                return Digits(1 + Pick(3)) + "." + Digits(Pick(17)) + (Pick(2) ? "e" : "E") + (Pick(2) ? "-" : "+") +
                       std::to_string(Pick(40));
            default: return (Pick(3) ? "" : "-") + Digits(1 + Pick(4)) + "." + Digits(1 + Pick(7));
        }
    }

    std::string Word() {
        static const char* const kWords[] = {"abc", "x=", "kg",  "Energy", "(m/s)", "E",
                                             "e-",  "--", "n/a", "1-2",    "1.2.3", "a - b"};
        return kWords[Pick(static_cast<int>(std::size(kWords)))];
    }

    std::string Row(int numbers, bool malformed = false) {
        static const char* const kSeparators[] = {" ", "  ", "\t", ", ", "; ", " | ", "   "};
        std::string row = Pick(5) == 0 ? "  " : "";
        const int bad = malformed ? Pick(std::max(1, numbers)) : -1;
        for (int i = 0; i < numbers; ++i) {
            if (i > 0) row += kSeparators[Pick(static_cast<int>(std::size(kSeparators)))];
            if (i == bad)
                row += Pick(2) ? "1-2" : "5.5.5";
            else
                row += Number();
            if (Pick(15) == 0) row += " " + Word();
        }
        return row;
    }

    std::string End() {
        switch (Pick(6)) {
            case 0: return "\r";
            case 1: return "\n";
            default: return "\r\n";
        }
    }

    std::mt19937 random_;
};

// ----------------------------------------------------------------------------------------------
// Running the converter
// ----------------------------------------------------------------------------------------------

// col2curv in this process with a chosen memory bound; the output a file, or a FIFO read by a
// thread (an output that only appends).
Outcome RunInProcess(const ScratchDir& dir, const std::string& out_name, const std::vector<std::string>& indicators,
                     std::size_t memory) {
    const std::string out_path = dir.file(out_name);
    const bool fifo = out_name.find(".fifo") != std::string::npos;
    std::string piped;
    std::thread reader;
    if (fifo) {
        ::unlink(out_path.c_str());
        if (::mkfifo(out_path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
        reader = std::thread([&] {
            const int fd = ::open(out_path.c_str(), O_RDONLY);
            if (fd < 0) return;
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0) piped.append(buffer, static_cast<std::size_t>(n));
            ::close(fd);
        });
    }
    std::vector<std::string> args{"col2curv", dir.file("in.dat"), out_path};
    args.insert(args.end(), indicators.begin(), indicators.end());
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream console;
    set_console(in, console);
    Outcome o;
    o.exit_code = run_program(static_cast<int>(argv.size()), argv.data(), [&] { col2curv(memory); });
    reset_console();
    o.console = console.str();
    if (fifo) {
        // Frees the reader should the run have stopped before opening its output.
        const int fd = ::open(out_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        reader.join();
        o.output = piped;
    } else {
        o.output = dir.read(out_name);
    }
    return o;
}

void ExpectSame(const Outcome& got, const Outcome& want, const std::string& what) {
    EXPECT_EQ(got.exit_code, want.exit_code) << what;
    EXPECT_EQ(got.console, want.console) << what;
    EXPECT_EQ(got.output, want.output) << what;
}

std::string Describe(const std::string& table, const std::vector<std::string>& indicators) {
    std::string d = "indicators:";
    for (const auto& i : indicators) d += " " + i;
    std::string shown;
    for (char c : table.substr(0, 600)) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\x1a')
            shown += "^Z";
        else
            shown += c;
    }
    return d + "\ntable:\n" + shown;
}

// The work shared as GRAF_THREADS says, for one scope.
class ThreadsForced {
public:
    explicit ThreadsForced(const char* threads) { ::setenv("GRAF_THREADS", threads, 1); }
    ~ThreadsForced() { ::unsetenv("GRAF_THREADS"); }
    ThreadsForced(const ThreadsForced&) = delete;
    ThreadsForced& operator=(const ThreadsForced&) = delete;
};

// Memory bounds from one value (every line written one value at a time, one pass per line) to
// the real one (everything at once).
constexpr std::size_t kMemories[] = {25, 3 * 25, 7 * 25, 300 * 25, kColumnMemory};

TEST(Col2CurvDifferential, FastWaysGiveTheBytesOfThePlainAlgorithm) {
    TableMaker maker(2026);
    int converted = 0;
    for (int n = 0; n < 250; ++n) {
        ScratchDir dir;
        const std::string table = maker.Table();
        const std::vector<std::string> indicators = maker.Indicators(6);
        dir.write("in.dat", table);
        const Outcome want = Reference(table, dir.file("in.dat"), indicators);
        const std::string what = Describe(table, indicators);
        // Three threads cut even these small tables into chunks of a few bytes, so that lines,
        // CR LF pairs and end marks fall on every seam.
        for (const char* threads : {"1", "3"}) {
            const ThreadsForced forced(threads);
            for (const std::size_t memory : kMemories) {
                for (const char* out : {"out.dat", "out.fifo"}) {
                    SCOPED_TRACE(std::string(out) + " memory " + std::to_string(memory) + " threads " + threads);
                    ExpectSame(RunInProcess(dir, out, indicators, memory), want, what);
                }
            }
        }
        if (HasFailure()) return;
        converted += want.exit_code == 0;
    }
    // Most tables must convert, or the comparison would be about error messages alone.
    EXPECT_GT(converted, 100);
}

// Threads whose chunks hold more rows than their buffers: each flushes its stretch of every line
// several times per chunk, each time at the place the rows before it leave.
TEST(Col2CurvDifferential, ThreadsFlushTheirBuffersInsideAChunk) {
    const ThreadsForced forced("3");
    for (const int width : {1, 4, 6}) {
        ScratchDir dir;
        std::string table;
        for (int r = 0; r < 6'000; ++r) {
            if (r % 700 == 0) table += "Run " + std::to_string(r / 700) + " (seconds, volts)\r\n";
            for (int c = 0; c < width; ++c)
                table +=
                    (c ? "  " : "") + std::to_string(r - 3000) + "." + std::to_string(c) + "e" + std::to_string(c - 3);
            table += r % 3 ? "\r\n" : "\n";
        }
        dir.write("in.dat", table);
        // 256 rows per buffer (the least a threaded pass takes) for every line, per thread; the
        // chunks hold some 500 rows.
        const auto w = static_cast<std::size_t>(width);
        const std::size_t memory = 3 * (256 * 25 * w + 48 * w);
        ExpectSame(RunInProcess(dir, "out.dat", {}, memory), Reference(table, dir.file("in.dat"), {}),
                   Describe(table, {}));
    }
}

// The real binary with its real memory bound, on tables of some thousands of rows, where the
// read blocks end in the middle of lines and of CR LF pairs.
TEST(Col2CurvDifferential, TheProgramItselfOnLargerTables) {
    TableMaker maker(8);
    for (int n = 0; n < 6; ++n) {
        ScratchDir dir;
        const std::string table = maker.Table(n % 2 ? 40'000 : 5'000, 1 + maker.Pick(8));
        const std::vector<std::string> indicators = maker.Indicators(6);
        dir.write("in.dat", table);
        std::vector<std::string> args{"in", "out"};
        args.insert(args.end(), indicators.begin(), indicators.end());
        const auto result = RunCol2Curv(dir, args);
        const Outcome got{result.console, dir.read("out.dat"), result.exit_code};
        ExpectSame(got, Reference(table, "in.dat", indicators), Describe(table, indicators));
    }
}

}  // namespace
