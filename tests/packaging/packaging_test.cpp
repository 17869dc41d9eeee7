// At home on a Unix system: --help and --version of the three programs, the bash completion
// against the topic catalogue and a directory of files, and grafdoc(1)'s list of topics
// against the catalogue.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"

extern char** environ;

namespace {

const std::string kBuildDir = GRAF_BUILD_DIR;
const std::string kSourceDir = GRAF_SOURCE_DIR;
const std::string kCompletion = kBuildDir + "/completion/grafsuite.bash";

struct RunResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error together
};

// Runs argv in dir with standard input from /dev/null.
RunResult RUN(const std::vector<std::string>& argv, const std::string& dir) {
    std::vector<char*> cargs;
    std::vector<std::string> copy = argv;
    for (std::string& a : copy) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    RunResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// A fresh directory for one test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "packaging_test_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path() const { return path_.string(); }
    void touch(const std::string& name) const { std::ofstream(path_ / name) << ""; }
    void mkdir(const std::string& name) const { std::filesystem::create_directory(path_ / name); }

private:
    std::filesystem::path path_;
};

std::string PROGRAM(const std::string& name) { return kBuildDir + "/" + name; }

// ---------------------------------------------------------------------------
// --help and --version
// ---------------------------------------------------------------------------

// The usage text is the one the program shows when called without its file names; --help
// must print that very text, not a copy that drifts, and succeed.
TEST(HelpOption, DataToolsPrintTheUsageTheyShowWithoutArgumentsAndSucceed) {
    const ScratchDir dir;
    for (const std::string name : {"joindat", "col2curv"}) {
        SCOPED_TRACE(name);
        const RunResult usage = RUN({PROGRAM(name)}, dir.path());
        ASSERT_EQ(usage.exit_code, 1);
        ASSERT_NE(usage.output.find("Program "), std::string::npos) << usage.output;

        const RunResult help = RUN({PROGRAM(name), "--help"}, dir.path());
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_EQ(help.output, usage.output);
    }
}

TEST(HelpOption, GrafdocPrintsASynopsisWithTheKeysOfEveryWait) {
    const ScratchDir dir;
    const RunResult help = RUN({PROGRAM("grafdoc"), "--help"}, dir.path());
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.output.rfind("Usage: grafdoc [TOPIC]\n", 0), 0u) << help.output;
    for (const char* wait : {"Help topic?", "-- more --", "Hit any key to continue...", "Graf sub-topic?", "PRINTERS"}) {
        EXPECT_NE(help.output.find(wait), std::string::npos) << wait;
    }
    EXPECT_NE(help.output.find("grafdoc -k WORD | --search WORD\n"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("  -k, --search WORD "), std::string::npos) << help.output;
}

struct CommandCase {
    const char* name;
    std::vector<std::string> argv;
    int exit_code;
    std::string output;
};

const CommandCase kCommandCases[] = {
    {"grafdoc_version", {"grafdoc", "--version"}, 0, "grafdoc " GRAF_VERSION "\n"},
    {"joindat_version", {"joindat", "--version"}, 0, "joindat " GRAF_VERSION "\n"},
    {"col2curv_version", {"col2curv", "--version"}, 0, "col2curv " GRAF_VERSION "\n"},
    // Beside another argument the options are what they would be without the special meaning:
    // a topic request or a file name.
    {"grafdoc_help_with_more", {"grafdoc", "--help", "icons"}, 0, "--help is not a valid help topic.\n"},
    {"grafdoc_version_with_more", {"grafdoc", "--version", "x"}, 0, "--version is not a valid help topic.\n"},
    // The search: one line per page that holds the word, in any letter case; status 1 when none
    // does, 2 (with the reason) when the word is missing, empty or followed by another.
    {"grafdoc_search", {"grafdoc", "-k", "LASERJET"}, 0,
     "SPLIT SCREENS: Density (for laserjet only; ignored by other printers)\n"
     "Examples: split file supplied, SPLIT.SPL, was made for a laserjet printer. For a\n"
     "PRINTERS: HP laserjets.\n"
     "PRINTERS H: HP laserjet:\n"},
    {"grafdoc_search_long_form", {"grafdoc", "--search=prowriters"}, 0,
     "PRINTERS: Four printers are supported: Epson 8 pin, Epson 24 pin, C.Itoh Prowriters and\n"},
    {"grafdoc_search_no_match", {"grafdoc", "--search", "zyxwv"}, 1, ""},
    {"grafdoc_search_no_word", {"grafdoc", "-k"}, 2,
     "grafdoc: option '-k' requires an argument\nTry 'grafdoc --help' for more information.\n"},
    {"grafdoc_search_empty_word", {"grafdoc", "--search="}, 2,
     "grafdoc: the search word is empty\nTry 'grafdoc --help' for more information.\n"},
    {"grafdoc_search_two_words", {"grafdoc", "-k", "split", "screen"}, 2,
     "grafdoc: one search word only; quote a phrase: 'screen' is one too many\n"
     "Try 'grafdoc --help' for more information.\n"},
    {"joindat_help_with_more", {"joindat", "--help", "b", "c"}, 1, "File --help.dat does not exist.  Program halted.\n"},
    {"joindat_version_with_more", {"joindat", "--version", "b", "c"}, 1,
     "File --version.dat does not exist.  Program halted.\n"},
    {"col2curv_help_with_more", {"col2curv", "--help", "out"}, 1, "File --help.dat does not exist.  Program halted.\n"},
    {"col2curv_version_with_more", {"col2curv", "--version", "out", "1"}, 1,
     "File --version.dat does not exist.  Program halted.\n"},
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, ExitCodeAndOutput) {
    const CommandCase& c = GetParam();
    const ScratchDir dir;
    std::vector<std::string> argv = c.argv;
    argv[0] = PROGRAM(argv[0]);
    const RunResult result = RUN(argv, dir.path());
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Bash completion
// ---------------------------------------------------------------------------

// Completes the last of words (the word under the cursor) in dir the way bash does: the
// function that the script registered for the command fills COMPREPLY.
std::set<std::string> COMPLETE(const std::vector<std::string>& words, const std::string& dir) {
    static const std::string kScript = R"(
source "$1" || exit 3
shift
COMP_WORDS=("$@")
COMP_CWORD=$(( $# - 1 ))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
registered=$(complete -p "$1") || exit 4
fn=${registered#*-F }
fn=${fn%% *}
"$fn"
printf '%s\n' "${COMPREPLY[@]}"
)";
    std::vector<std::string> argv{"bash", "--norc", "--noprofile", "-c", kScript, "complete", kCompletion};
    argv.insert(argv.end(), words.begin(), words.end());
    const RunResult result = RUN(argv, dir);
    if (result.exit_code != 0) {
        ADD_FAILURE() << "completion failed with " << result.exit_code << ": " << result.output;
        return {};
    }
    std::set<std::string> offered;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) offered.insert(line);
    }
    return offered;
}

std::string LOWER(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Only the first word of grafdoc's command line counts, so a keyword is offered as the text
// before its first blank, provided the viewer takes that word for the keyword; the keywords
// whose shortest abbreviation runs past the blank have no such word.
TEST(Completion, GrafdocOffersTheWordOfEveryTopicTheCommandLineCanReach) {
    std::set<std::string> expected;
    for (const auto rows : {grafdoc::DISPATCH_CHAIN(), grafdoc::SELF_TESTED_KEYWORDS()}) {
        for (const grafdoc::CatalogueRow& row : rows) {
            const std::string_view word = row.keyword.substr(0, row.keyword.find(' '));
            if (grafdoc::PART_OF(grafdoc::STRING20(word), grafdoc::STRING20(row.keyword), row.min_length)) {
                expected.insert(LOWER(word));
            }
        }
    }
    const ScratchDir dir;
    EXPECT_EQ(COMPLETE({"grafdoc", ""}, dir.path()), expected);
}

struct CompletionCase {
    const char* name;
    std::vector<std::string> words;  // the command line up to the cursor, last word under it
    std::set<std::string> offered;
};

// The directory: a.dat, B.DAT, table.txt, and sub/ holding c.dat.
const CompletionCase kCompletionCases[] = {
    {"grafdoc_prefix", {"grafdoc", "da"}, {"data"}},
    {"grafdoc_prefix_any_case", {"grafdoc", "Sp"}, {"split", "spreadsheets"}},
    {"grafdoc_hyphen_keyword", {"grafdoc", "x"}, {"x-y"}},
    {"grafdoc_only_first_word", {"grafdoc", "data", ""}, {}},
    {"grafdoc_options", {"grafdoc", "-"}, {"-k", "--search", "--help", "--version"}},
    {"grafdoc_search_option", {"grafdoc", "--s"}, {"--search"}},
    {"grafdoc_nothing_after_search", {"grafdoc", "-k", ""}, {}},
    {"joindat_dat_files_first", {"joindat", ""}, {"a.dat", "B.DAT", "sub"}},
    {"joindat_other_files_when_no_dat_matches", {"joindat", "t"}, {"table.txt"}},
    {"joindat_inside_directory", {"joindat", "sub/"}, {"sub/c.dat"}},
    {"joindat_output", {"joindat", "a.dat", "B.DAT", ""}, {"a.dat", "B.DAT", "sub"}},
    {"joindat_nothing_after_output", {"joindat", "a.dat", "B.DAT", "o.dat", ""}, {}},
    {"joindat_options", {"joindat", "--"}, {"--help", "--version"}},
    {"joindat_options_only_first", {"joindat", "a.dat", "--"}, {}},
    {"col2curv_table_any_file", {"col2curv", ""}, {"a.dat", "B.DAT", "sub", "table.txt"}},
    {"col2curv_output_dat_first", {"col2curv", "table.txt", ""}, {"a.dat", "B.DAT", "sub"}},
    {"col2curv_columns_no_files", {"col2curv", "table.txt", "out.dat", ""}, {}},
    {"col2curv_options", {"col2curv", "--v"}, {"--version"}},
};

class CompletionTable : public ::testing::TestWithParam<CompletionCase> {
protected:
    void SetUp() override {
        dir_.touch("a.dat");
        dir_.touch("B.DAT");
        dir_.touch("table.txt");
        dir_.mkdir("sub");
        dir_.touch("sub/c.dat");
    }
    ScratchDir dir_;
};

TEST_P(CompletionTable, Offers) {
    const CompletionCase& c = GetParam();
    EXPECT_EQ(COMPLETE(c.words, dir_.path()), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Words, CompletionTable, ::testing::ValuesIn(kCompletionCases),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// grafdoc(1)
// ---------------------------------------------------------------------------

// The search option is in the synopsis, among the options, and with its exit status.
TEST(ManualPage, GrafdocDocumentsTheSearch) {
    std::ifstream in(kSourceDir + "/man/grafdoc.1");
    ASSERT_TRUE(in) << "man/grafdoc.1";
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH \"EXIT STATUS\""}) {
        const std::size_t start = page.find(section);
        ASSERT_NE(start, std::string::npos) << section;
        const std::size_t end = page.find(".SH", start + 1);
        const std::string text = page.substr(start, end - start);
        EXPECT_NE(text.find("\\-\\-search"), std::string::npos) << section;
        EXPECT_NE(text.find("\\-k"), std::string::npos) << section;
    }
}

// The manual page lists every keyword with its shortest abbreviation in bold: \fBDA\fPTA FORMAT.
TEST(ManualPage, GrafdocListsEveryKeywordWithItsShortestAbbreviation) {
    std::ifstream in(kSourceDir + "/man/grafdoc.1");
    ASSERT_TRUE(in) << "man/grafdoc.1";
    std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Unbreakable blanks and minus signs stand for what the user types.
    for (const std::string& escape : {std::string("\\ "), std::string("\\-")}) {
        for (std::size_t at; (at = page.find(escape)) != std::string::npos;) page.erase(at, 1);
    }
    for (const auto rows : {grafdoc::DISPATCH_CHAIN(), grafdoc::SELF_TESTED_KEYWORDS()}) {
        for (const grafdoc::CatalogueRow& row : rows) {
            std::string keyword(row.keyword);
            for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::size_t min = static_cast<std::size_t>(row.min_length);
            const std::string entry = "\\fB" + keyword.substr(0, min) + "\\fP" + keyword.substr(min);
            const std::size_t at = page.find(entry);
            ASSERT_NE(at, std::string::npos) << entry;
            const char after = page[at + entry.size()];
            EXPECT_TRUE(after == ',' || after == '.') << entry << " is followed by more";
        }
    }
}

}  // namespace
