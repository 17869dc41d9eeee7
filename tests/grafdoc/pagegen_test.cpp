// The build-time check of the help pages: a fault in a page or in the catalogue fails the
// build with the file and line, and a sound set of pages passes.
#include <gtest/gtest.h>

#include "support/scratch_dir.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The smallest sound set of pages: one topic, the menu, no sub-topics.
std::map<std::string, std::string> sound_pages() {
    // Every fault case starts from these four files, keyed by path below the pages folder, and
    // changes just one of them. The topic page carries a note, a page break on a cleared window
    // and one without.
    return {
        {"catalogue.txt",
         "# keyword | min | menu | label | page | behaviour\n"
         "ALPHA | 2 | subjects 10 | Alpha | topics/ALPHA |\n"},
        {"subtopics.txt", "# none\n"},
        {"DISPLAY_MENU.txt", "Topics:\n~~ menu commands\n~~ menu subjects\n"},
        {"topics/ALPHA.txt", "Alpha:\n~~ # a note\n\nFirst page.\n~~ more, clear\nSecond page.\n~~ more\nGoes on.\n"},
    };
}

// The status is -1 until the generator has exited normally; errors holds its standard error, and
// generated holds the file it wrote.
struct Result {
    int status = -1;
    std::string errors;
    std::string generated;
};

// Writes the files into the pages folder of a fresh scratch directory, runs the generator on that
// folder with out.cpp as its output and standard error sent to a file, then reads both files back.
Result generate(const std::map<std::string, std::string>& files) {
    const ScratchDir scratch("pagegen_test");
    const fs::path& dir = scratch.path();
    for (const auto& [name, text] : files) {
        // Names such as "topics/ALPHA.txt" include a folder, which must exist before the file can
        // be written.
        fs::create_directories((dir / "pages" / name).parent_path());
        std::ofstream(dir / "pages" / name, std::ios::binary) << text;
    }
    // Each path sits in single quotes, so a blank in the scratch path does not split it into two
    // shell arguments.
    const std::string command = "'" GRAF_BUILD_DIR "/grafdoc_pagegen' '" + (dir / "pages").string() + "' '" +
                                (dir / "out.cpp").string() + "' 2>'" + (dir / "errors").string() + "'";
    Result r;
    const int raw = std::system(command.c_str());
    // A process killed by a signal gives -1, which neither the sound case (0) nor any fault case
    // (1) accepts.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A file that was never written opens as an empty stream and reads back as "", which the fault
    // test relies on.
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    r.errors = slurp(dir / "errors");
    // Both files are read before the scratch directory goes out of scope at return.
    r.generated = slurp(dir / "out.cpp");
    return r;
}

TEST(PageGenerator, SoundPagesPass) {
    const Result r = generate(sound_pages());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    // Notes are left out; markers and text stay, and the menu grid is filled in.
    EXPECT_NE(r.generated.find("\"Alpha:\\n\"\n    \"\\n\"\n    \"First page.\\n\""), std::string::npos) << r.generated;
    EXPECT_EQ(r.generated.find("a note"), std::string::npos);
    // The empty commands grid adds no line, so the subjects grid's label "Alpha" comes right after
    // "Topics:".
    EXPECT_NE(r.generated.find("\"Topics:\\n\"\n    \"Alpha\\n\""), std::string::npos) << r.generated;
}

struct FaultCase {
    const char* name;
    std::string file;   // replaced or added
    std::string text;   // empty: the file is removed
    std::string error;  // part of the report
};

// One column past the widest line allowed.
const std::string kWide(80, 'x');

// Each error is only a part of the report, such as the file, line and start of the message, and is
// matched as a substring.
const FaultCase kFaults[] = {
    {"LineWiderThan79", "topics/ALPHA.txt", "Alpha:\n" + kWide + "\n", "ALPHA.txt:2: line is 80 columns wide"},
    {"Tab", "topics/ALPHA.txt", "Alpha:\n\tindented\n", "ALPHA.txt:2: a tab"},
    {"CarriageReturn", "topics/ALPHA.txt", "Alpha:\r\n", "ALPHA.txt:1: a character that is not printable"},
    {"UnknownMarker", "topics/ALPHA.txt", "Alpha:\n~~ mroe\n", "ALPHA.txt:2: unknown marker '~~ mroe'"},
    {"MenuMarkerOutsideTheMenu", "topics/ALPHA.txt", "~~ menu subjects\n", "ALPHA.txt:1: unknown marker"},
    {"NoLineEndAtTheEnd", "topics/ALPHA.txt", "Alpha:", "ALPHA.txt: the last line has no line end"},
    {"RowWithoutItsPage", "topics/ALPHA.txt", "", "catalogue.txt:2: the row's page"},
    {"PageWithoutARow", "topics/BETA.txt", "Beta:\n", "BETA.txt: no catalogue row shows this page"},
    {"MinimumPastTheKeyword", "catalogue.txt", "ALPHA | 6 | subjects 10 | Alpha | topics/ALPHA |\n",
     "catalogue.txt:1: the minimum must be"},
    {"MissingField", "catalogue.txt", "ALPHA | 2 | subjects 10 | Alpha | topics/ALPHA\n",
     "catalogue.txt:1: a row has 6 fields"},
    {"MenuPlaceTaken", "catalogue.txt",
     "ALPHA | 2 | subjects 10 | Alpha | topics/ALPHA |\nALPS | 3 | subjects 10 | Alps | topics/ALPHA |\n",
     "catalogue.txt:2: menu place subjects 10 is taken by ALPHA"},
    {"KeywordTwice", "catalogue.txt",
     "ALPHA | 2 | subjects 10 | Alpha | topics/ALPHA |\nalpha | 3 | subjects 20 | Alps | topics/ALPHA |\n",
     "catalogue.txt:2: the keyword is in the catalogue twice"},
    {"SelfTestedAfterTheChain", "catalogue.txt",
     "ALPHA | 2 | subjects 10 | Alpha | topics/ALPHA |\nALPS | 3 | subjects 20 | Alps | topics/ALPHA | self:ASF\n",
     "catalogue.txt:2: self-tested rows come first"},
    {"SubTopicOfNoBehaviour", "subtopics.txt", "MAINGRAFDOC | /ZOOM | 1 | topics/ALPHA\n",
     "MAINGRAFDOC is not the behaviour of a catalogue row"},
};

class PageGeneratorFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PageGeneratorFault, FailsTheBuildAndSaysWhere) {
    const FaultCase& c = GetParam();
    std::map<std::string, std::string> files = sound_pages();
    // An empty text stands for removing the file; RowWithoutItsPage uses this to delete ALPHA's
    // page.
    if (c.text.empty())
        files.erase(c.file);
    else
        files[c.file] = c.text;
    const Result r = generate(files);
    // Exactly 1, so a crash (-1) does not count as a detected fault.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << r.errors;
    EXPECT_EQ(r.generated, "") << "nothing is written when a page is at fault";
}

// The cases' names become the test names, so each must be unique and made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Faults, PageGeneratorFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
