// joindat and col2curv share one way of writing their output: whatever ends a run early, the
// output's name holds exactly what it held before, and nothing new is left in its directory.
// Every case here runs the real programs.
#include "joindat_fixture.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kCol2curv = GRAF_BUILD_DIR "/col2curv";
const std::string kPrecious = "PRECIOUS\r\n";
constexpr unsigned kPreciousMode = 0640;

const std::string kGood = crlf({"1", "2", "1", "2"});  // one line of two points
const std::string kScatter = crlf({"1", "2", "y", "y", "1", "2", "3", "4"});
const std::string kTable = "1 2\n3 4\n5 6\n";

std::string linear(int points) {
    std::string text = "1\r\n" + std::to_string(points) + "\r\n";
    for (int i = 0; i < points; ++i) text += std::to_string(i % 97) + ".5\r\n";
    return text;
}

std::string scatter_of(int points) {
    std::string text = "1\r\n" + std::to_string(points) + "\r\ny\r\ny\r\n";
    for (int i = 0; i < points; ++i) text += std::to_string(i) + "\r\n" + std::to_string(i % 13) + "\r\n";
    return text;
}

std::string rows(int rows) {
    std::string text;
    for (int i = 1; i <= rows; ++i) text += std::to_string(i) + " 0.5 -" + std::to_string(i) + "\n";
    return text;
}

// What a directory holds: names, kinds, permissions and the bytes of regular files.
struct Entry {
    std::string bytes;  // a link's target for a link
    unsigned mode = 0;
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

Tree snapshot(const fs::path& dir) {
    Tree tree;
    for (const auto& entry : fs::directory_iterator(dir)) {
        struct stat st {};
        lstat(entry.path().c_str(), &st);
        Entry e;
        e.mode = st.st_mode;
        if (S_ISLNK(st.st_mode)) {
            e.bytes = fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        tree[entry.path().filename().string()] = e;
    }
    return tree;
}

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class OutputSafety : public JoindatDir<> {
protected:
    // The user's earlier result under the output name "keep.dat".
    void keep() const {
        write("keep.dat", kPrecious);
        chmod((dir_ / "keep.dat").c_str(), kPreciousMode);
    }
};

// ---------------------------------------------------------------------------
// Runs that fail
// ---------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    const std::string& program;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> args;
    int exit_code;
    const char* console = nullptr;  // checked when given
    rlim_t file_limit = rlim_t{1} << 30;
    rlim_t open_files = 0;  // a limit on open files, 0: none
};

const FailureCase kFailureCases[] = {
    // A user who thinks joindat joins three files: c.dat would have been overwritten.
    {"joindat_a_fourth_file_name",
     kJoindat,
     {{"a.dat", kGood}, {"b.dat", kGood}, {"c.dat", kGood}},
     {"a", "b", "c", "keep"},
     1,
     "JoinDat takes three file names, two inputs and the output, but 4 were given.  Program halted.\n"
     "The calling format is: JoinDat InFile1 InFile2 OutFile\n"},
    {"joindat_malformed_value",
     kJoindat,
     {{"a.dat", crlf({"1", "2", "1", "x"})}, {"b.dat", kGood}},
     {"a", "b", "keep"},
     106},
    {"joindat_mixed_kinds", kJoindat, {{"a.dat", kGood}, {"b.dat", kScatter}}, {"a", "b", "keep"}, 1},
    {"joindat_short_input", kJoindat, {{"a.dat", crlf({"1", "3", "1", "2"})}, {"b.dat", kGood}}, {"a", "b", "keep"}, 1},
    {"joindat_header_refused", kJoindat, {{"a.dat", kGood}, {"b.dat", "0\r\n"}}, {"a", "b", "keep"}, 1},
    {"joindat_input_in_a_missing_directory",
     kJoindat,
     {{"a.dat", kGood}},
     {"nodir/x.dat", "a", "keep"},
     3,
     "Runtime error 3 at nodir/x.dat.\n"},
    // Known before the body: the linear output's size follows from the headers.
    {"joindat_file_size_limit_ahead",
     kJoindat,
     {{"a.dat", linear(3000)}, {"b.dat", linear(3000)}},
     {"a", "b", "keep"},
     101,
     nullptr,
     4096},
    // Found while writing: a scatter body's size shows only as it is copied.
    {"joindat_file_size_limit_while_writing",
     kJoindat,
     {{"a.dat", scatter_of(3000)}, {"b.dat", kScatter}},
     {"a", "b", "keep"},
     101,
     "Runtime error 101 at keep.dat.\n",
     4096},
    {"col2curv_bad_column",
     kCol2curv,
     {{"in.dat", kTable}},
     {"in", "keep", "3"},
     1,
     "Error: column 3 does not exist in the input file.\n"},
    {"col2curv_no_numbers", kCol2curv, {{"in.dat", "words only\n"}}, {"in", "keep"}, 1},
    {"col2curv_directory_as_input", kCol2curv, {}, {".", "keep"}, 5, "Runtime error 5 at ..\n"},
    {"col2curv_input_in_a_missing_directory",
     kCol2curv,
     {},
     {"nodir/x.dat", "keep"},
     3,
     "Runtime error 3 at nodir/x.dat.\n"},
    {"col2curv_file_size_limit", kCol2curv, {{"in.dat", rows(1000)}}, {"in", "keep"}, 101, nullptr, 4096},
    // Room for the standard streams and one file: both tools give the same code.
    {"joindat_too_many_open_files",
     kJoindat,
     {{"a.dat", kGood}, {"b.dat", kGood}},
     {"a", "b", "keep"},
     4,
     "Runtime error 4 at b.dat.\n",
     rlim_t{1} << 30,
     4},
    {"col2curv_too_many_open_files",
     kCol2curv,
     {{"in.dat", kTable}},
     {"in", "keep"},
     4,
     "Runtime error 4 at keep.dat.\n",
     rlim_t{1} << 30,
     4},
};

class FailedRun : public OutputSafety, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRun, LeavesTheDirectoryAsItWas) {
    const FailureCase& c = GetParam();
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks need descriptors (a pipe to probe memory) and misreport without.
    if (c.open_files > 0) GTEST_SKIP() << "no descriptors to spare for the sanitizers";
#endif
    keep();
    for (const auto& [name, content] : c.files) write(name, content);
    const Tree before = snapshot(dir_);
    const ProcessResult r = run_process(c.program, c.args, dir_.string(), "", 60, c.file_limit, c.open_files);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.console;
    if (c.console) {
        EXPECT_EQ(r.console, c.console);
    }
    EXPECT_EQ(snapshot(dir_), before) << "the output or its directory changed";
    EXPECT_EQ(mode_of(dir_ / "keep.dat"), kPreciousMode);
}

INSTANTIATE_TEST_SUITE_P(BothTools, FailedRun, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Runs that are stopped
// ---------------------------------------------------------------------------

// A program started in the background, its output thrown away.
class Child {
public:
    // Standard error goes to `errors` (outside the directory under test, so that it stays as it was).
    Child(const std::string& program, const std::vector<std::string>& args, const fs::path& dir,
          const fs::path& errors = "/dev/null") {
        pid_ = fork();
        if (pid_ == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            const int error_fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(error_fd >= 0 ? error_fd : null, 2);
            if (chdir(dir.c_str()) != 0) _exit(127);
            alarm(120);
            const struct rlimit no_core { 0, 0 };
            setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would leave a core file in the directory
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

// The temporary file of a run, once it holds at least `bytes`; empty if the child ended first.
fs::path temporary_file(const fs::path& dir, const std::string& program, pid_t pid, std::uintmax_t bytes) {
    const std::string prefix = "." + program + ".";
    for (;;) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            std::error_code ignored;
            if (name.rfind(prefix, 0) == 0 && fs::file_size(entry.path(), ignored) >= bytes) return entry.path();
        }
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Bytes the process has read so far.
std::uint64_t bytes_read(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

long peak_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmHWM:" && status >> value) return value;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

#ifdef __SANITIZE_ADDRESS__
constexpr long kMemoryLimitKb = 0;  // the sanitizer's shadow says nothing of the program's memory
#else
constexpr long kMemoryLimitKb = 64 * 1024;
#endif

struct Stop {
    int signal;
    const char* name;
};
const Stop kStops[] = {{SIGINT, "INT"}, {SIGTERM, "TERM"}, {SIGHUP, "HUP"}, {SIGQUIT, "QUIT"}};

// /dev/zero is one endless line: col2curv reads it for ever in bounded memory, with its output's
// temporary file open, until a signal ends the run.
TEST_F(OutputSafety, Col2CurvOnAnEndlessLineStaysSmallAndASignalLeavesNoTrace) {
    keep();
    fs::create_symlink("/dev/zero", dir_ / "zero.in");
    const Tree before = snapshot(dir_);
    for (const Stop& stop : kStops) {
        SCOPED_TRACE(stop.name);
        Child child(kCol2curv, {"zero.in", "keep"}, dir_);
        ASSERT_FALSE(temporary_file(dir_, "col2curv", child.pid(), 0).empty());
        while (bytes_read(child.pid()) < (std::uint64_t{256} << 20))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (kMemoryLimitKb) {
            EXPECT_LT(peak_kb(child.pid()), kMemoryLimitKb);
        }
        kill(child.pid(), stop.signal);
        EXPECT_EQ(child.wait(), 128 + stop.signal);
        EXPECT_EQ(snapshot(dir_), before);
    }
}

// Stopped while they write: the temporary file already holds data. The last line on standard
// error says that the output was left as it was.
TEST_F(OutputSafety, InterruptedWhileWritingBothToolsLeaveNoTrace) {
    keep();
    write("a.dat", linear(1'000'000));
    std::string lines = "20\r\n1\r\n";  // twenty lines, each padded to a million points
    for (int i = 0; i < 20; ++i) lines += "7\r\n";
    write("b.dat", lines);
    write("in.dat", rows(2'000'000));
    const Tree before = snapshot(dir_);
    for (const Stop& stop : {kStops[0], kStops[1]}) {
        for (const auto& [program, tag, args] :
             {std::tuple{kJoindat, "joindat", std::vector<std::string>{"a", "b", "keep"}},
              std::tuple{kCol2curv, "col2curv", std::vector<std::string>{"in", "keep"}}}) {
            SCOPED_TRACE(std::string(tag) + " SIG" + stop.name);
            const fs::path errors = dir_.string() + ".stderr";
            Child child(program, args, dir_, errors);
            ASSERT_FALSE(temporary_file(dir_, tag, child.pid(), 1).empty())
                << "the run ended before it could be stopped";
            kill(child.pid(), stop.signal);
            EXPECT_EQ(child.wait(), 128 + stop.signal);
            EXPECT_EQ(snapshot(dir_), before);
            std::ifstream error_text(errors);
            const std::string said((std::istreambuf_iterator<char>(error_text)), std::istreambuf_iterator<char>());
            // joindat's padding warning (b's lines are shorter) comes first, on standard error too.
            const std::string warning = std::string(tag) == "joindat"
                                            ? "The files do not contain the same number of points per line;\n"
                                              "The smaller of the two will be \"zero padded\" to the length\n"
                                              "of the longer file.\n"
                                            : "";
            EXPECT_EQ(said, warning + tag + ": keep.dat was left as it was.\n");
            fs::remove(errors);
        }
    }
}

// SIGKILL cannot be caught: the temporary file stays, under a name that says what it is, and
// the output's name still holds the earlier file.
TEST_F(OutputSafety, KilledOutrightLeavesOnlyAMarkedTemporaryFile) {
    keep();
    fs::create_symlink("/dev/zero", dir_ / "zero.in");
    Tree expected = snapshot(dir_);
    Child child(kCol2curv, {"zero.in", "keep"}, dir_);
    const fs::path temporary = temporary_file(dir_, "col2curv", child.pid(), 0);
    ASSERT_FALSE(temporary.empty());
    kill(child.pid(), SIGKILL);
    EXPECT_EQ(child.wait(), 128 + SIGKILL);
    Tree after = snapshot(dir_);
    EXPECT_EQ(after.erase(temporary.filename().string()), 1u);
    EXPECT_EQ(after, expected);
}

// ---------------------------------------------------------------------------
// What kind of file the output name is
// ---------------------------------------------------------------------------

struct ToolRun {
    const std::string& program;
    std::vector<std::string> args;  // the output name last
};

std::vector<ToolRun> good_runs(const std::string& out) {
    return {{kJoindat, {"a", "b", out}}, {kCol2curv, {"in", out}}};
}

class OutputKinds : public OutputSafety {
protected:
    void SetUp() override {
        OutputSafety::SetUp();
        write("a.dat", kGood);
        write("b.dat", kGood);
        write("in.dat", kTable);
    }
    // The bytes a run writes to a plain new file.
    std::string expected_output(const ToolRun& run) {
        std::vector<std::string> args = run.args;
        args.back() = "plain";
        EXPECT_EQ(run_process(run.program, args, dir_.string(), "").exit_code, 0);
        const std::string bytes = Read("plain.dat").value_or("");
        fs::remove(dir_ / "plain.dat");
        return bytes;
    }
};

// The link stays a link; the file it leads to gets the result, keeping its permissions, or
// keeps its bytes when the run fails.
TEST_F(OutputKinds, ASymbolicLinkReplacesTheFileItLeadsTo) {
    fs::create_directory(dir_ / "real");
    for (const ToolRun& run : good_runs("keep")) {
        SCOPED_TRACE(run.program);
        const std::string expected = expected_output(run);
        write("real/target.dat", kPrecious);
        chmod((dir_ / "real/target.dat").c_str(), kPreciousMode);
        fs::remove(dir_ / "keep.dat");
        fs::create_symlink("real/target.dat", dir_ / "keep.dat");

        write("in.dat", "no numbers\n");
        write("b.dat", kScatter);
        EXPECT_NE(run_process(run.program, run.args, dir_.string(), "").exit_code, 0);
        EXPECT_EQ(Read("real/target.dat"), kPrecious);

        write("in.dat", kTable);
        write("b.dat", kGood);
        EXPECT_EQ(run_process(run.program, run.args, dir_.string(), "").exit_code, 0);
        EXPECT_TRUE(fs::is_symlink(dir_ / "keep.dat"));
        EXPECT_EQ(Read("real/target.dat"), expected);
        EXPECT_EQ(mode_of(dir_ / "real/target.dat"), kPreciousMode);
        EXPECT_EQ(snapshot(dir_ / "real").size(), 1u);
    }
}

// A replaced file keeps its permissions; a new one gets 0666 less the umask.
TEST_F(OutputKinds, PermissionsOfTheReplacedFileOrTheUmask) {
    for (const ToolRun& run : good_runs("out")) {
        SCOPED_TRACE(run.program);
        write("out.dat", kPrecious);
        chmod((dir_ / "out.dat").c_str(), 0604);
        EXPECT_EQ(run_process(run.program, run.args, dir_.string(), "").exit_code, 0);
        EXPECT_EQ(mode_of(dir_ / "out.dat"), 0604u);
        EXPECT_NE(Read("out.dat"), kPrecious);

        fs::remove(dir_ / "out.dat");
        const mode_t saved = umask(027);
        const int code = run_process(run.program, run.args, dir_.string(), "").exit_code;
        umask(saved);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(mode_of(dir_ / "out.dat"), 0640u);
    }
}

// A regular file on a RAM disk under /dev is an output like any other: a failed run leaves it as
// it was, a finished one replaces it (a hard link to the old file keeps the old bytes, where a
// write in place would change both).
TEST_F(OutputKinds, ARegularFileUnderDevIsReplacedNotWrittenInPlace) {
    std::error_code error;
    if (!fs::is_directory("/dev/shm", error)) GTEST_SKIP() << "no /dev/shm here";
    const ScratchDir ram("output-under-dev", "/dev/shm");
    for (const ToolRun& run : good_runs(ram.file("keep.dat"))) {
        SCOPED_TRACE(run.program);
        const std::string expected = expected_output(run);
        ram.write("keep.dat", kPrecious);
        fs::remove(ram.file("old.dat"));
        fs::create_hard_link(ram.file("keep.dat"), ram.file("old.dat"));

        write("in.dat", "no numbers\n");
        write("b.dat", kScatter);
        EXPECT_NE(run_process(run.program, run.args, dir_.string(), "").exit_code, 0);
        EXPECT_EQ(ram.read("keep.dat"), kPrecious);

        write("in.dat", kTable);
        write("b.dat", kGood);
        EXPECT_EQ(run_process(run.program, run.args, dir_.string(), "").exit_code, 0);
        EXPECT_EQ(ram.read("keep.dat"), expected);
        EXPECT_EQ(ram.read("old.dat"), kPrecious);
    }
}

// Devices and FIFOs cannot be replaced: they are written directly, as a stream.
TEST_F(OutputKinds, DevicesAndFifosAreWrittenDirectly) {
    for (const ToolRun& run : good_runs("/dev/./null")) {
        SCOPED_TRACE(run.program);
        const Tree before = snapshot(dir_);
        const ProcessResult r = run_process(run.program, run.args, dir_.string(), "");
        EXPECT_EQ(r.exit_code, 0) << r.console;
        EXPECT_EQ(snapshot(dir_), before);

        std::vector<std::string> args = run.args;
        args.back() = "out.fifo";
        const std::string expected = expected_output(run);
        ASSERT_EQ(mkfifo((dir_ / "out.fifo").c_str(), 0600), 0);
        const std::string drain = "cat '" + (dir_ / "out.fifo").string() + "' > '" + (dir_ / "drained").string() + "'";
        std::thread reader([&] { EXPECT_EQ(std::system(drain.c_str()), 0); });
        const ProcessResult piped = run_process(run.program, args, dir_.string(), "");
        reader.join();
        EXPECT_EQ(piped.exit_code, 0) << piped.console;
        EXPECT_EQ(Read("drained"), expected);
        EXPECT_TRUE(fs::is_fifo(dir_ / "out.fifo"));
        fs::remove(dir_ / "out.fifo");
        fs::remove(dir_ / "drained");
    }
}

}  // namespace
