// Names and integers from the command line or the console; default extension; existence.
#include "datasubs/datasubs.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

TEST(ADD_DEFAULT_EXT, Table) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } CASES[] = {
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
    for (const auto& c : CASES) {
        std::string name = c.name;
        ADD_DEFAULT_EXT(name, c.ext);
        EXPECT_EQ(name, c.result) << c.name << " + " << c.ext;
    }
}

class ENTRY_TEST : public TEMP_DIR_TEST {
protected:
    void SetUp() override {
        TEMP_DIR_TEST::SetUp();
        SET_CONSOLE(in_, out_);
    }
    void TearDown() override {
        RESET_CONSOLE();
        SET_PARAMS({});
        TEMP_DIR_TEST::TearDown();
    }
    std::istringstream in_;
    std::ostringstream out_;
};

TEST_F(ENTRY_TEST, NameFromCommandLineThenConsole) {
    SET_PARAMS({"first"});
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
TEST_F(ENTRY_TEST, EndOfInputAtPromptHalts) {
    std::string name = "old";
    try {
        GET_FILE_NAME(1, "Enter the first input file name: ", name);
        ADD_FAILURE() << "returned without a name";
    } catch (const PROGRAM_HALT& h) {
        EXPECT_EQ(h.EXIT_CODE(), 1);
    }
    EXPECT_EQ(out_.str(),
              "Enter the first input file name: \nNo file name was entered (end of input).  Program halted.\n");

    out_.str("");
    in_.clear();
    in_.str("x\n");
    std::int16_t value = 5;
    EXPECT_THROW(GET_INT_PARAM(1, "? ", value), PROGRAM_HALT);
    EXPECT_EQ(out_.str(), "? *** Error in entry; try again ***\n? \nNo number was entered (end of input).  Program halted.\n");
}

TEST_F(ENTRY_TEST, IntegerParameters) {
    SET_PARAMS({"4x", "-3", "  12", "40000", "+7", ""});
    const struct {
        int k;
        std::int16_t value;
        const char* warning;
    } CASES[] = {
        {1, 0, "Warning!  Error in command line parameter  1\n"},
        {2, -3, ""},
        {3, 12, ""},
        {4, 0, "Warning!  Error in command line parameter  4\n"},
        {5, 7, ""},
        {6, 0, "Warning!  Error in command line parameter  6\n"},
    };
    for (const auto& c : CASES) {
        out_.str("");
        std::int16_t value = 99;
        GET_INT_PARAM(c.k, "never shown", value);
        EXPECT_EQ(value, c.value) << c.k;
        EXPECT_EQ(out_.str(), c.warning) << c.k;
    }

    std::vector<std::string> twelve(12, "1");
    twelve[11] = "z";
    SET_PARAMS(twelve);
    out_.str("");
    std::int16_t value = 0;
    GET_INT_PARAM(12, "", value);
    EXPECT_EQ(out_.str(), "Warning!  Error in command line parameter 12\n");
}

TEST_F(ENTRY_TEST, IntegerFromConsoleAsksUntilValid) {
    in_.str("abc\n\n   \n 42 and the rest\n");
    std::int16_t value = 0;
    GET_INT_PARAM(1, "Column: ", value);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(out_.str(), "Column: *** Error in entry; try again ***\nColumn: ");
}

// What already exists as given and is no ordinary file would name nothing with .dat added.
TEST_F(ENTRY_TEST, DevicesPipesAndTheStandardStreamsKeepTheirNames) {
    ASSERT_EQ(mkfifo(PATH("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "sub");
    WRITE("plain", "1\r\n");
    const struct {
        std::string name;
        std::string result;
    } CASES[] = {
        {"-", "-"},
        {"/dev/null", "/dev/null"},
        {PATH("pipe"), PATH("pipe")},
        {PATH("plain"), PATH("plain") + ".dat"},
        {PATH("sub"), PATH("sub") + ".dat"},
        {PATH("absent"), PATH("absent") + ".dat"},
        {"--", "--.dat"},
    };
    for (const auto& c : CASES) {
        std::string name = c.name;
        ADD_DEFAULT_EXT(name, ".dat");
        EXPECT_EQ(name, c.result) << c.name;
    }
    EXPECT_TRUE(FILE_EXISTS("-"));
}

TEST_F(ENTRY_TEST, FileExists) {
    WRITE("there.dat", "1\r\n");
    EXPECT_TRUE(FILE_EXISTS(PATH("there.dat")));
    EXPECT_FALSE(FILE_EXISTS(PATH("absent.dat")));
    EXPECT_TRUE(FILE_EXISTS(dir_.string())) << "a directory counts as present";
    // The open that follows reports the missing directory (path not found).
    EXPECT_TRUE(FILE_EXISTS(PATH("no-such-dir/a.dat")));
    EXPECT_FALSE(FILE_EXISTS(""));
}

}  // namespace
