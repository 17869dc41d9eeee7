// Names and integers from the command line or the console; default extension; existence.
#include "datasubs/datasubs.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Each row gives a name, an extension and the expected result. The extension is added only when no
// point appears anywhere in the name, the directory part included. A missing leading point in the
// extension is supplied, so "data" with "dat" gives "data.dat". An empty name becomes ".dat"
// alone.
TEST(AddDefaultExt, Table) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } kCases[] = {
        {"data", ".dat", "data.dat"},
        {"data", "dat", "data.dat"},
        {"data.txt", ".dat", "data.txt"},
        {"data.", ".dat", "data."},  // a trailing point asks for no extension
        {"a:data.x", ".dat", "a:data.x"},
        {"..\\data", ".dat", "..\\data"},
        {"../data", ".dat", "../data"},  // a point of the directory part counts too
        {"dir.d/data", ".dat", "dir.d/data"},
        {"..", ".dat", ".."},
        {"a..b", ".dat", "a..b"},
        {"", ".dat", ".dat"},
    };
    // ADD_DEFAULT_EXT changes its argument in place, hence the fresh copy each round; the streamed
    // name and extension label a failing row.
    for (const auto& c : kCases) {
        std::string name = c.name;
        ADD_DEFAULT_EXT(name, c.ext);
        EXPECT_EQ(name, c.result) << c.name << " + " << c.ext;
    }
}

// Routes the console through two string streams for every test, so prompts collect in out_ and
// answers are read from in_.
class EntryTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        set_console(in_, out_);
    }
    void TearDown() override {
        // The console is reset and the parameters emptied here, so a later test neither reads
        // these streams nor sees this test's command line.
        reset_console();
        set_params({});
        TempDirTest::TearDown();
    }
    std::istringstream in_;
    std::ostringstream out_;
};

// Parameter 1 is on the command line and is taken without a prompt. Parameters 2 and 3 are beyond
// it, so each prompts and reads one console line, with the CR of "second name\r\n" dropped. The
// blank line gives an empty name rather than another prompt.
TEST_F(EntryTest, NameFromCommandLineThenConsole) {
    set_params({"first"});
    in_.str("second name\r\n\nthird\n");
    std::string name;
    GET_FILE_NAME(1, "Enter 1: ", name);
    EXPECT_EQ(name, "first");
    EXPECT_EQ(out_.str(), "") << "no prompt for a name on the command line";
    GET_FILE_NAME(2, "Enter 2: ", name);
    EXPECT_EQ(name, "second name");
    GET_FILE_NAME(3, "Enter 3: ", name);
    EXPECT_EQ(name, "") << "an empty line is an empty name";
    EXPECT_EQ(out_.str(), "Enter 2: Enter 3: ");
}

// Asking again for ever at the end of input would hang a script.
TEST_F(EntryTest, EndOfInputAtPromptHalts) {
    std::string name = "old";
    // At end of input GET_FILE_NAME must throw ProgramHalt with exit code 1; returning normally is
    // recorded as a failure.
    try {
        GET_FILE_NAME(1, "Enter the first input file name: ", name);
        ADD_FAILURE() << "returned without a name";
    } catch (const ProgramHalt& h) {
        EXPECT_EQ(h.exit_code(), 1);
    }
    EXPECT_EQ(out_.str(),
              "Enter the first input file name: \nNo file name was entered (end of input).  Program halted.\n");

    out_.str("");
    // clear() drops the end-of-file state left by the first read; without it the stream would stay
    // at its end whatever new text is set.
    in_.clear();
    in_.str("x\n");
    std::int16_t value = 5;
    // "x" is no number, so it draws one error line and a second prompt, and that prompt meets end
    // of input and halts.
    EXPECT_THROW(GET_INT_PARAM(1, "? ", value), ProgramHalt);
    EXPECT_EQ(out_.str(),
              "? *** Error in entry; try again ***\n? \nNo number was entered (end of input).  Program halted.\n");
}

TEST_F(EntryTest, IntegerParameters) {
    // "4x" has trailing junk, "  12" leading blanks, "40000" is beyond int16_t, "+7" has an
    // accepted sign and "" is empty.
    set_params({"4x", "-3", "  12", "40000", "+7", ""});
    const struct {
        int k;
        std::int16_t value;
        const char* warning;
    } kCases[] = {
        {1, 0, "Warning!  Error in command line parameter  1\n"},
        {2, -3, ""},
        {3, 12, ""},
        {4, 0, "Warning!  Error in command line parameter  4\n"},
        {5, 7, ""},
        {6, 0, "Warning!  Error in command line parameter  6\n"},
    };
    // A refused parameter sets the value to 0, not the earlier 99, writes one warning and never
    // shows the prompt.
    for (const auto& c : kCases) {
        out_.str("");
        std::int16_t value = 99;
        GET_INT_PARAM(c.k, "never shown", value);
        EXPECT_EQ(value, c.value) << c.k;
        EXPECT_EQ(out_.str(), c.warning) << c.k;
    }

    // The parameter number is printed in a field two wide: " 4" for parameter 4 and "12" for
    // parameter 12. Twelve parameters with the last one bad show the wide case.
    std::vector<std::string> twelve(12, "1");
    twelve[11] = "z";
    set_params(twelve);
    out_.str("");
    std::int16_t value = 0;
    GET_INT_PARAM(12, "", value);
    EXPECT_EQ(out_.str(), "Warning!  Error in command line parameter 12\n");
}

TEST_F(EntryTest, IntegerFromConsoleAsksUntilValid) {
    // Only "abc" draws an error and a new prompt. The empty and blank lines after it are read past
    // without either. " 42 and the rest" gives 42, with the trailing words ignored.
    in_.str("abc\n\n   \n 42 and the rest\n");
    std::int16_t value = 0;
    GET_INT_PARAM(1, "Column: ", value);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(out_.str(), "Column: *** Error in entry; try again ***\nColumn: ");
}

// What already exists as given and is no ordinary file would name nothing with .dat added.
TEST_F(EntryTest, DevicesPipesAndTheStandardStreamsKeepTheirNames) {
    // A named pipe, a directory and a plain file are set up beside an absent name. Only the
    // standard-input "-", /dev/null and the pipe keep their names. The plain file, the directory,
    // the absent name and "--" all get ".dat".
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "sub");
    write("plain", "1\r\n");
    const struct {
        std::string name;
        std::string result;
    } kCases[] = {
        {"-", "-"},
        {"/dev/null", "/dev/null"},
        {path("pipe"), path("pipe")},
        {path("plain"), path("plain") + ".dat"},
        {path("sub"), path("sub") + ".dat"},
        {path("absent"), path("absent") + ".dat"},
        {"--", "--.dat"},
    };
    for (const auto& c : kCases) {
        std::string name = c.name;
        ADD_DEFAULT_EXT(name, ".dat");
        EXPECT_EQ(name, c.result) << c.name;
    }
    // "-" counts as present even though no file of that name exists in the directory.
    EXPECT_TRUE(FILE_EXISTS("-"));
}

TEST_F(EntryTest, FileExists) {
    write("there.dat", "1\r\n");
    EXPECT_TRUE(FILE_EXISTS(path("there.dat")));
    EXPECT_FALSE(FILE_EXISTS(path("absent.dat")));
    EXPECT_TRUE(FILE_EXISTS(dir_.string())) << "a directory counts as present";
    // The open that follows reports the missing directory (path not found).
    EXPECT_TRUE(FILE_EXISTS(path("no-such-dir/a.dat")));
    // The empty name is reported absent, unlike the name under a missing directory above.
    EXPECT_FALSE(FILE_EXISTS(""));
}

}  // namespace
