// At home on a Unix system: --help and --version of the three programs, the bash completion
// against the topic catalogue and a directory of files, and grafdoc(1)'s list of topics
// against the catalogue.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "support/run_process.h"
#include "support/scratch_dir.h"

namespace {

const std::string kBuildDir = GRAF_BUILD_DIR;
const std::string kSourceDir = GRAF_SOURCE_DIR;
const std::string kCompletion = kBuildDir + "/completion/grafsuite.bash";

struct RunResult {
    int exit_code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs argv in dir with standard input from stdin_file (a name in dir, else /dev/null).
RunResult run(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdin_file = "") {
    const std::string input = stdin_file.empty() ? "/dev/null" : dir + "/" + stdin_file;
    const ProcessResult r =
        run_process(argv[0], {argv.begin() + 1, argv.end()}, dir, "", 120, rlim_t{1} << 30, 0, input, true);
    if (r.exit_code == 127) throw std::runtime_error("cannot start " + argv[0]);
    return {r.exit_code, r.out, r.err};
}

std::string program(const std::string& name) { return kBuildDir + "/" + name; }

// ---------------------------------------------------------------------------
// --help and --version
// ---------------------------------------------------------------------------

// --help is GNU style on standard output; called without arguments the tools still show their
// old usage text (and fail, as before).
TEST(HelpOption, DataToolsPrintAGnuUsageAndKeepTheOldTextWithoutArguments) {
    const ScratchDir dir;
    for (const auto& [name, synopsis] : {std::pair<std::string, std::string>{"joindat", "INFILE1 INFILE2 OUTFILE"},
                                         {"col2curv", "INFILE OUTFILE [COLUMN]..."}}) {
        SCOPED_TRACE(name);
        const RunResult usage = run({program(name)}, dir.path());
        EXPECT_EQ(usage.exit_code, 1);
        EXPECT_NE(usage.out.find("Program "), std::string::npos) << usage.out;
        EXPECT_EQ(usage.err, "");

        const RunResult help = run({program(name), "--help"}, dir.path());
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind("Usage: " + name + " " + synopsis + "\n", 0), 0u) << help.out;
        for (const std::string& part :
             std::vector<std::string>{"--help", "--version", "--  ", ".dat", " - ", "standard error", "man " + name}) {
            EXPECT_NE(help.out.find(part), std::string::npos) << part;
        }
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
}

TEST(HelpOption, GrafdocPrintsASynopsisWithTheKeysOfEveryWait) {
    const ScratchDir dir;
    const RunResult help = run({program("grafdoc"), "--help"}, dir.path());
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("Usage: grafdoc [TOPIC]\n", 0), 0u) << help.out;
    for (const char* wait :
         {"Help topic?", "-- more --", "Hit any key to continue...", "Graf sub-topic?", "PRINTERS"}) {
        EXPECT_NE(help.out.find(wait), std::string::npos) << wait;
    }
    EXPECT_NE(help.out.find("grafdoc -k WORD | --search WORD\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  -k, --search WORD "), std::string::npos) << help.out;
}

// ---------------------------------------------------------------------------
// Command lines: options, standard streams, pipelines
// ---------------------------------------------------------------------------

// The directory of every case: two linear files of 2 and 3 points, a table, and a file whose
// name begins with a minus sign.
const std::string kA = "1\r\n2\r\n1\r\n2\r\n";
const std::string kB = "1\r\n3\r\n4\r\n5\r\n6\r\n";
const std::string kTable = "x y\n1 2\n3 4\n5 6\n";
const std::string kPadding =
    "The files do not contain the same number of points per line;\n"
    "The smaller of the two will be \"zero padded\" to the length\n"
    "of the longer file.\n";
const std::string kAThenB =
    "2\r\n3\r\n 1.0000000000E+00\r\n 2.0000000000E+00\r\n 0.0000000000E+00\r\n"
    " 4.0000000000E+00\r\n 5.0000000000E+00\r\n 6.0000000000E+00\r\n";
const std::string kATwice =
    "2\r\n2\r\n 1.0000000000E+00\r\n 2.0000000000E+00\r\n 1.0000000000E+00\r\n 2.0000000000E+00\r\n";
const std::string kColumns21 =
    "2\r\n3\r\n 2.00000000000000E+0000\r\n 4.00000000000000E+0000\r\n 6.00000000000000E+0000\r\n"
    " 1.00000000000000E+0000\r\n 3.00000000000000E+0000\r\n 5.00000000000000E+0000\r\n";

std::string unknown(const std::string& program, const std::string& option) {
    return program + ": unknown option '" + option + "'\nTry '" + program + " --help' for more information.\n";
}

struct CommandCase {
    const char* name;
    std::vector<std::string> argv;  // a program's name first; "sh" runs the rest as a bash command
    std::string stdin_file;         // a file of the directory, or none (/dev/null)
    int exit_code;
    std::string out;
    std::string err;
    bool changes_nothing = false;  // the directory is as it was afterwards
};

const CommandCase kCommandCases[] = {
    {"grafdoc_version", {"grafdoc", "--version"}, "", 0, "grafdoc " GRAF_VERSION "\n", ""},
    {"joindat_version", {"joindat", "--version"}, "", 0, "joindat " GRAF_VERSION "\n", ""},
    {"col2curv_version", {"col2curv", "--version"}, "", 0, "col2curv " GRAF_VERSION "\n", ""},
    // The options count wherever they stand before --.
    {"grafdoc_version_after_a_topic", {"grafdoc", "icons", "--version"}, "", 0, "grafdoc " GRAF_VERSION "\n", ""},
    {"joindat_version_among_names", {"joindat", "a", "--version", "c"}, "", 0, "joindat " GRAF_VERSION "\n", "", true},
    {"col2curv_version_among_columns",
     {"col2curv", "t.txt", "o", "1", "--version"},
     "",
     0,
     "col2curv " GRAF_VERSION "\n",
     "",
     true},
    // Unknown options: two lines on standard error, status 2, nothing written.
    {"grafdoc_unknown", {"grafdoc", "-x"}, "", 2, "", unknown("grafdoc", "-x")},
    {"joindat_unknown", {"joindat", "-x"}, "", 2, "", unknown("joindat", "-x"), true},
    {"joindat_h_is_no_help", {"joindat", "-h"}, "", 2, "", unknown("joindat", "-h"), true},
    {"joindat_unknown_last", {"joindat", "a", "b", "-o"}, "", 2, "", unknown("joindat", "-o"), true},
    {"joindat_long_unknown", {"joindat", "--output=c", "a", "b"}, "", 2, "", unknown("joindat", "--output=c"), true},
    {"col2curv_unknown_as_output", {"col2curv", "t.txt", "-o", "out"}, "", 2, "", unknown("col2curv", "-o"), true},
    {"col2curv_unknown_among_columns",
     {"col2curv", "t.txt", "out", "1", "-x"},
     "",
     2,
     "",
     unknown("col2curv", "-x"),
     true},
    // From the third argument on, a negative number is a column indicator.
    {"col2curv_negative_column",
     {"col2curv", "t.txt", "out", "-3"},
     "",
     1,
     "",
     "Error: column -3 does not exist in the input file.\n",
     true},
    {"col2curv_negative_number_as_a_name", {"col2curv", "-3", "out"}, "", 2, "", unknown("col2curv", "-3"), true},
    // -- ends the options: a file named -x.dat is reachable.
    {"joindat_double_dash", {"joindat", "--", "-x", "a", "-"}, "", 0, kATwice, ""},
    {"grafdoc_double_dash", {"grafdoc", "--", "-x"}, "", 0, "-x is not a valid help topic.\n", ""},
    // Reports go to standard error, the usage text and prompts to standard output.
    {"joindat_missing_input",
     {"joindat", "a", "nope", "c"},
     "",
     2,
     "",
     "File nope.dat does not exist.  Program halted.\n",
     true},
    {"joindat_prompts",
     {"joindat", "a"},
     "names",
     0,
     "Enter the second input file name: Enter the output file name: ",
     kPadding},
    {"col2curv_runtime_error", {"col2curv", "nodir/t", "out"}, "", 3, "", "Runtime error 3 at nodir/t.dat.\n", true},
    // - as the output: nothing but the data on standard output, the warning on standard error.
    {"joindat_to_standard_output", {"joindat", "a", "b", "-"}, "", 0, kAThenB, kPadding, true},
    {"joindat_from_and_to_a_pipe", {"sh", "cat a.dat | joindat - b.dat -"}, "", 0, kAThenB, kPadding, true},
    {"joindat_standard_input_twice", {"joindat", "-", "-", "-"}, "a.dat", 0, kATwice, "", true},
    {"col2curv_from_and_to_standard_streams", {"col2curv", "-", "-", "2", "1"}, "t.txt", 0, kColumns21, "", true},
    {"col2curv_from_an_empty_standard_input",
     {"col2curv", "-", "-"},
     "",
     1,
     "",
     "Error: no numbers were found in the input file -.\n",
     true},
    // The names of open descriptors are taken as they are, without .dat.
    {"joindat_process_substitution",
     {"sh", "joindat <(cat a.dat) <(cat b.dat) /dev/stdout"},
     "",
     0,
     kAThenB,
     kPadding,
     true},
    {"col2curv_process_substitution", {"sh", "col2curv <(cat t.txt) /dev/fd/1 2 1"}, "", 0, kColumns21, "", true},
    {"col2curv_to_standard_output_in_a_file",
     {"sh", "col2curv t.txt /dev/stdout 2 1 > got; cat got; rm got"},
     "",
     0,
     kColumns21,
     "",
     true},
    // The answers to the prompts would come from the data.
    {"joindat_standard_input_with_names_to_ask",
     {"joindat", "-", "b"},
     "a.dat",
     2,
     "",
     "joindat: standard input holds the data of the input -, so all three names must be given.\n",
     true},
    // A failed write to standard output is still a failed run.
    {"joindat_standard_output_full",
     {"sh", "joindat a b - > /dev/full"},
     "",
     101,
     "",
     kPadding + "Runtime error 101 at -.\n",
     true},
    {"col2curv_standard_output_full",
     {"sh", "col2curv t.txt - > /dev/full"},
     "",
     101,
     "",
     "Runtime error 101 at -.\n",
     true},
    // Appending the output to an input would change it while it is read.
    {"joindat_standard_output_appended_to_an_input",
     {"sh", "joindat a b - >> a.dat"},
     "",
     1,
     "",
     "The output file - is one of the input files.  Program halted.\n",
     true},
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, ExitCodeAndStreams) {
    const CommandCase& c = GetParam();
    const ScratchDir dir;
    dir.write("a.dat", kA);
    dir.write("b.dat", kB);
    dir.write("t.txt", kTable);
    dir.write("-x.dat", kA);
    dir.write("names", "b\nc\n");
    const auto before = dir.files();
    std::vector<std::string> argv = c.argv;
    if (argv[0] == "sh") {
        argv = {"bash", "-c", "PATH='" + kBuildDir + "':$PATH; " + argv[1]};
    } else {
        argv[0] = program(argv[0]);
    }
    const RunResult result = run(argv, dir.path(), c.stdin_file);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    if (c.changes_nothing) {
        EXPECT_EQ(dir.files(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Bash completion
// ---------------------------------------------------------------------------

// Completes the last of words (the word under the cursor) in dir the way bash does: the
// function that the script registered for the command fills COMPREPLY.
std::set<std::string> complete(const std::vector<std::string>& words, const std::string& dir) {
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
    const RunResult result = run(argv, dir);
    if (result.exit_code != 0) {
        ADD_FAILURE() << "completion failed with " << result.exit_code << ": " << result.out;
        return {};
    }
    std::set<std::string> offered;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) offered.insert(line);
    }
    return offered;
}

std::string lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Only the first word of grafdoc's command line counts, so a keyword is offered as the text
// before its first blank, provided the viewer takes that word for the keyword; the keywords
// whose shortest abbreviation runs past the blank have no such word.
TEST(Completion, GrafdocOffersTheWordOfEveryTopicTheCommandLineCanReach) {
    std::set<std::string> expected;
    for (const auto rows : {grafdoc::dispatch_chain(), grafdoc::self_tested_keywords()}) {
        for (const grafdoc::CatalogueRow& row : rows) {
            const std::string_view word = row.keyword.substr(0, row.keyword.find(' '));
            if (grafdoc::PART_OF(grafdoc::STRING20(word), grafdoc::STRING20(row.keyword), row.min_length)) {
                expected.insert(lower(word));
            }
        }
    }
    const ScratchDir dir;
    EXPECT_EQ(complete({"grafdoc", ""}, dir.path()), expected);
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
    EXPECT_EQ(complete(c.words, dir_.path()), c.offered);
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
    for (const auto rows : {grafdoc::dispatch_chain(), grafdoc::self_tested_keywords()}) {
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
