// The printers topic's single-key menu: which key opens which printer page, what every other
// key leaves on the screen, and that an extended key is used up whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "grafdoc/grafdoc.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

constexpr const char* kTitleBar = "                                 GRAFDOC  V 3.5";
constexpr const char* kMenuLastLine = "or any other key to continue.";

struct MenuCase {
    std::string name;
    std::vector<int> keys;  // an extended key is its two codes, 0 and the scan code
    std::string row2;       // the window's first line afterwards
    std::string row3;
    int last_row;      // the last row of the screen that holds text
    std::size_t left;  // keys still waiting when the topic returns
};

const std::vector<MenuCase> kCases = {
    {"UpperH", {'H'}, "HP laserjet:", "", 22, 0},
    {"LowerH", {'h'}, "HP laserjet:", "", 22, 0},
    {"UpperE", {'E'}, "Epson:", "", 6, 0},
    {"LowerE", {'e'}, "Epson:", "", 6, 0},
    {"UpperP", {'P'}, "", "For the Prowriter, a bit-map of 728 by 728 is recommended. As with the Epson,", 5, 0},
    {"LowerP", {'p'}, "", "For the Prowriter, a bit-map of 728 by 728 is recommended. As with the Epson,", 5, 0},
    {"Two", {'2'}, "", "The 24 pin Epson can use a bit-map of 1792 horizontal by 1216 vertical pixels.", 5, 0},
    // Every other key leaves the menu page as it is.
    {"OtherLetter", {'x'}, "Printers:", "", 15, 0},
    {"OtherDigit", {'8'}, "Printers:", "", 15, 0},
    {"Enter", {'\r'}, "Printers:", "", 15, 0},
    {"Space", {' '}, "Printers:", "", 15, 0},
    // Esc chooses nothing and does not end the program; a key typed after it stays waiting.
    {"EscAlone", {27}, "Printers:", "", 15, 0},
    {"EscThenKey", {27, 'h'}, "Printers:", "", 15, 1},
    // Up arrow: its scan code 72 is the code of 'H', so a scan code taken for a key of its own
    // would open the HP page; here the arrow is used up whole and chooses nothing.
    {"ArrowUp", {0, 72}, "Printers:", "", 15, 0},
    {"F2", {0, 60}, "Printers:", "", 15, 0},
    {"ArrowThenKey", {0, 80, 'e'}, "Printers:", "", 15, 1},
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class PrinterMenu : public ::testing::TestWithParam<MenuCase> {};

int last_text_row(const Viewer& v) {
    int last = 0;
    for (int r = 1; r <= 25; ++r)
        if (!v.row(r).empty()) last = r;
    return last;
}

TEST_P(PrinterMenu, KeyShowsItsPage) {
    const MenuCase& c = GetParam();
    Viewer v;
    for (int k : c.keys) v.keys.push(k);
    HEADER("GRAFDOC  V 3.5");
    HELP_PRINTERS();

    EXPECT_TRUE(VALID);
    EXPECT_EQ(v.row(1), kTitleBar);
    EXPECT_EQ(v.row(2), c.row2);
    EXPECT_EQ(v.row(3), c.row3);
    EXPECT_EQ(last_text_row(v), c.last_row);
    EXPECT_EQ(v.keys.remaining(), c.left);
    if (c.row2 == "Printers:") {
        // The menu page in full, its choices in the order E, P, H, 2.
        EXPECT_EQ(v.row(10), "For more information, enter");
        EXPECT_EQ(v.row(11), "   (E) Epson");
        EXPECT_EQ(v.row(12), "   (P) Prowriter");
        EXPECT_EQ(v.row(13), "   (H) HP laserjet");
        EXPECT_EQ(v.row(14), "   (2) 24 pin Epson");
        EXPECT_EQ(v.row(15), kMenuLastLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PrinterMenu, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

// Through the request loop: what the screen holds when the program ends.
struct LoopCase {
    std::string name;
    std::string command_tail;
    std::vector<int> keys;
    std::string row2;  // the window's first line on the final screen
    int row;           // another row of the final screen ...
    std::string text;  // ... and what it holds
};

const std::vector<LoopCase> kLoopCases = {
    // One-shot: the program ends right after the chosen page, or right after the menu key.
    {"OneShotPage", "PRINTERS", {'e'}, "Epson:", 3, ""},
    {"OneShotOtherKey", "printer", {'q'}, "Printers:", 15, kMenuLastLine},
    // Interactive: an arrow at the menu does not answer the continue wait, so the Esc pressed
    // there ends the program with the menu and the wait still on the screen.
    {"ArrowThenEscAtWait",
     "",
     {'p', 'r', 'i', 'n', 't', 'e', 'r', 's', '\r', 0, 75, 27},
     "Printers:",
     17,
     "Hit any key to continue..."},
    // Esc at the menu is no end: the continue wait follows.
    {"EscThenEscAtWait",
     "",
     {'p', 'r', 'i', 'n', 't', 'e', 'r', 's', '\r', 27, 27},
     "Printers:",
     17,
     "Hit any key to continue..."},
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class PrinterMenuInLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PrinterMenuInLoop, EndsWithScreen) {
    const LoopCase& c = GetParam();
    Viewer v;
    for (int k : c.keys) v.keys.push(k);
    EXPECT_EQ(run_grafdoc(c.command_tail), 0);
    EXPECT_EQ(v.keys.remaining(), 0u);
    EXPECT_EQ(v.row(2), c.row2);
    EXPECT_EQ(v.row(c.row), c.text);
}

INSTANTIATE_TEST_SUITE_P(Loop, PrinterMenuInLoop, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace grafdoc::test
