// The viewer's core driven in process: start screen, matcher, line editor, pager, request loop.
#include <gtest/gtest.h>

#include "grafdoc/grafdoc.h"
#include "platform/keyboard.h"
#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

namespace sc = platform::scan;
// Extended keys in key tables: the negative scan code.
constexpr int kHome = -sc::Home, left = -sc::Left, right = -sc::Right, end = -sc::End, ins = -sc::Insert,
              del = -sc::Delete, up = -sc::Up, down = -sc::Down, pgup = -sc::PageUp, pgdn = -sc::PageDown,
              kF1 = -sc::kF1;
// Plain codes for Enter, Backspace and Esc. Being positive, push_keys queues them as ordinary
// keys, not extended ones.
constexpr int kEnter = 13, bs = 8, esck = 27;

// Queues a key table: a negative entry becomes the extended key with that scan code, anything else
// an ordinary key. E.g. {'a', up} queues 'a' and then the Up arrow as an extended key.
void push_keys(ScriptedKeys& keys, const std::vector<int>& codes) {
    for (int c : codes) {
        if (c < 0)
            keys.push_extended(-c);
        else
            keys.push(c);
    }
}

// Turns typed text into key codes, one per char, so it can be joined with key tables through
// operator+ below.
std::vector<int> text(std::string_view s) { return {s.begin(), s.end()}; }
// The left table is taken by value, extended in place and returned. E.g. text("ab") +
// std::vector<int>{kEnter} gives {'a', 'b', 13}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The titles of the topics a run showed: the first non-empty line after each window clear that
// does not follow a page break (a topic's later pages), leaving out the loop's own menu.
std::vector<std::string> shown_titles(const std::vector<TranscriptEvent>& events) {
    std::vector<std::string> titles;
    bool after_clear = false;
    // Starting as Line means a clear as the very first event counts as a fresh screen.
    TranscriptEvent::Kind previous = TranscriptEvent::Line;
    for (const auto& e : events) {
        const TranscriptEvent::Kind before = previous;
        previous = e.kind;
        if (e.kind == TranscriptEvent::Clear) {
            // A clear right after a page break is a topic's later page, so it must not arm a new
            // title.
            after_clear = before != TranscriptEvent::Break;
        } else if (e.kind == TranscriptEvent::Line && after_clear && !e.text.empty()) {
            // The start menu's heading also follows a clear, so it is dropped by its text.
            // after_clear is reset either way, so later lines on the same screen are never taken
            // as titles.
            if (e.text != "Help is available on the following plot commands:") titles.push_back(e.text);
            after_clear = false;
        }
    }
    return titles;
}

// True if any written line equals the text exactly; clears and breaks are passed over.
bool wrote_line(const std::vector<TranscriptEvent>& events, std::string_view line) {
    for (const auto& e : events)
        if (e.kind == TranscriptEvent::Line && e.text == line) return true;
    return false;
}

TEST(StartScreen, TitleBarMenuAndPromptFillTheScreen) {
    // Enter is the only key: the empty answer to the first prompt ends the run, leaving the start
    // screen as drawn.
    Viewer v("\r");
    EXPECT_EQ(run_grafdoc(""), 0);
    // Row 1 centres the 14-character title in 80 columns: 33 blanks, the title, then 33 more.
    const std::vector<std::string> want = {
        std::string(33, ' ') + "GRAFDOC  V 3.5",
        "",
        "Help is available on the following plot commands:",
        "",
        "Inscribe            Purge               Probe               Prefs",
        "Harmonic            Vistas              Designer            Retouch",
        "Outfit              FitCurve            NumList             Slides",
        "Img_Pack            Img_Unpk            JoinDat             Graf",
        "Arrows              Recopy              Trac2Rad            Pepr2Rad",
        "Pepper              Panes               Appoint             Glance",
        "Metrics             Mirror              Col2Curv            Col2Pepr",
        "Relief              Flat",
        "",
        "Help is also available on the following plot subjects:",
        "",
        "ASF Format          Axis                Batch files         Command Summary",
        "Complex Data        Custom axes         Data format         Default Header",
        "Directories         Disk Space          Error Bars          Examples",
        "File Extensions     Header Files        Icons               Line Type",
        "Log Scale           Overview            PCX files           Pixels",
        "Plot Perspective    Plot Size           Plot Types          Polar Plots",
        "Printers            Program Limits      Screens             Split Screens",
        "Spread Sheets       Word Processors     X-Y Charts",
        "",
        "Help topic?",
    };
    EXPECT_EQ(v.rows(), want);
    // Enter on the empty prompt ends at once: no line end, the cursor still after the prompt.
    EXPECT_EQ(v.con.screen.cursor_row(), 25);
    // Column 13 is two past the 11-character prompt. Rows are compared without trailing blanks, as
    // "> " read back as ">" in the Readline cases shows.
    EXPECT_EQ(v.con.screen.cursor_col(), 13);
    // Title bar blue on light grey over its whole width; body bright white on blue.
    EXPECT_EQ(v.con.screen.cell(1, 1).attr, 0x71);
    // In a text attribute the high nibble is the background and the low nibble the foreground.
    // 0x71 is light grey (7) behind blue (1), and column 80 carries it too.
    EXPECT_EQ(v.con.screen.cell(80, 1).attr, 0x71);
    // 0x1F is blue (1) behind bright white (F), from row 3 to the bottom-right cell.
    EXPECT_EQ(v.con.screen.cell(1, 3).attr, 0x1F);
    EXPECT_EQ(v.con.screen.cell(80, 25).attr, 0x1F);
}

// A 3-character title leaves 77 blanks, split 38 on the left and 39 on the right, so the odd blank
// goes to the right margin.
TEST(Header, OddTitleGetsTheWiderRightMargin) {
    Viewer v;
    HEADER("ABC");
    EXPECT_EQ(v.row(1), std::string(38, ' ') + "ABC");
    EXPECT_EQ(v.con.screen.cell(80, 1).attr, 0x71);  // the 39 blanks on the right are drawn too
    EXPECT_EQ(v.con.screen.where_y(), 1);            // window now starts at row 2
    // cursor_row counts from the screen's top while where_y counts from the window's, hence 2 and
    // 1 for the same place.
    EXPECT_EQ(v.con.screen.cursor_row(), 2);
}

// One PART_OF call: min is the fewest characters the request must have, and accepted is the
// expected answer.
struct PartOfCase {
    const char* request;
    const char* keyword;
    int min;
    bool accepted;
};

// From the cases: the request, folded a to z and blank-sensitive, must be a prefix of the keyword
// at least min characters long. Both are cut to 20 characters first, so the 26-letter request
// matches the 20-letter keyword. E.g. "hea" is a prefix of HEADER FILES but 3 < 8, so it fails. An
// empty request passes only with min 0.
TEST(PartOf, AcceptsPrefixesOfAtLeastTheMinimum) {
    const PartOfCase cases[] = {
        {"hea", "HEADER FILES", 8, false},
        {"header f", "HEADER FILES", 8, true},
        {"HEADER FILES X", "HEADER FILES", 8, false},
        {"HEADER", "HEADER FILES", 8, false},
        {"x-y", "X-Y CHARTS", 1, true},
        {"Data Format", "DATA FORMAT", 2, true},
        {"DATAFORMAT", "DATA FORMAT", 2, false},
        {"", "AXIS", 1, false},
        {"", "AXIS", 0, true},
        {"Vi", "Vistas", 1, true},
        {"\xE9", "\xC9", 1, false},  // only a to z are folded
        {"quick_label", "quick_label", 1, true},
        {"/quick_label", "/quick_label", 2, true},
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRST", 1, true},  // both cut to 20
    };
    for (const auto& c : cases)
        EXPECT_EQ(PART_OF(c.request, c.keyword, c.min), c.accepted) << c.request << " / " << c.keyword;
}

// line_end says whether the editor moved past the prompt row. Enter after any typed key does, even
// once the keys are erased; Enter as the first key and Esc do not.
struct EditCase {
    const char* name;
    std::vector<int> keys;
    std::string result;
    bool line_end;
    std::string row;  // the prompt row afterwards
};

TEST(Readline, KeySequences) {
    // Twenty characters: "full line takes no more" shows the line holds no more than this.
    const std::string full = "abcdefghijklmnopqrst";
    const EditCase cases[] = {
        {"typed and entered", text("icons") + std::vector<int>{kEnter}, "icons", true, "> icons"},
        {"enter first", {kEnter}, "", false, ">"},
        {"erased then entered", text("ab") + std::vector<int>{bs, bs, kEnter}, "", true, ">"},
        {"esc abandons", text("abc") + std::vector<int>{esck}, "", false, "> abc"},
        {"insert at home", text("abc") + std::vector<int>{kHome, ins, 'x', kEnter}, "xabc", true, "> xabc"},
        {"overwrite at home", text("abc") + std::vector<int>{kHome, 'x', kEnter}, "xbc", true, "> xbc"},
        {"delete under cursor", text("abc") + std::vector<int>{left, del, kEnter}, "ab", true, "> ab"},
        {"delete at end", text("abc") + std::vector<int>{end, del, kEnter}, "abc", true, "> abc"},
        {"backspace at home", text("abc") + std::vector<int>{kHome, bs, kEnter}, "abc", true, "> abc"},
        {"backspace inside", text("abc") + std::vector<int>{left, bs, kEnter}, "ac", true, "> ac"},
        {"right stops at end", text("ab") + std::vector<int>{right, right, 'c', kEnter}, "abc", true, "> abc"},
        {"left stops at start", text("abc") + std::vector<int>{kHome, left, 'x', kEnter}, "xbc", true, "> xbc"},
        {"keys without action", text("ab") + std::vector<int>{up, down, pgup, pgdn, kF1, 'c', kEnter}, "abc", true,
         "> abc"},
        {"full line takes no more", text(full) + std::vector<int>{'u', kEnter}, full, true, "> " + full},
        {"insert pushes the last out", text(full) + std::vector<int>{kHome, ins, 'X', kEnter}, "X" + full.substr(0, 19),
         true, "> X" + full.substr(0, 19)},
        {"esc with a key waiting is one extended key", std::vector<int>{'a', esck, 'x', 'b', kEnter}, "ab", true,
         "> ab"},
        // Esc typed just before an arrow: the arrow goes with the Esc whole; its scan code (72 is
        // 'H') never turns up as a character of the line.
        {"esc then an arrow types nothing", std::vector<int>{'a', esck, up, 'b', kEnter}, "ab", true, "> ab"},
        {"control characters are taken", std::vector<int>{'a', 9, 'b', kEnter}, "a\tb", true, "> a?b"},
    };
    // A fresh Viewer for each case, so no key, screen or editor state carries from one case to the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer v;
        push_keys(v.keys, c.keys);
        HEADER("T");
        write("> ");
        // The buffer starts as "previous", so an empty result shows the old contents are dropped
        // on Esc and on a first Enter.
        STRING20 got = "previous";
        READLINE(got);
        EXPECT_EQ(got.str(), c.result);
        // where_y 2 means the editor ended the line; 1 means the cursor stayed on the prompt row.
        EXPECT_EQ(v.con.screen.where_y(), c.line_end ? 2 : 1);
        // A tab lands in the row as it is; it is turned into '?' only to compare the row.
        std::string row = v.row(2);
        for (char& ch : row)
            if (ch == '\t') ch = '?';
        EXPECT_EQ(row, c.row);
        // Every queued key must be used. An extended key whose second code stayed waiting would
        // show up here.
        EXPECT_EQ(v.keys.remaining(), 0u);
    }
}

// Insert is switched on in the first read only. The second read starts in overwrite mode, so 'y'
// replaces 'a' and the result is "yb".
TEST(Readline, InsertModeDoesNotCarryOver) {
    Viewer v;
    push_keys(v.keys, text("ab") + std::vector<int>{kHome, ins, 'x', kEnter} + text("ab") +
                          std::vector<int>{kHome, 'y', kEnter});
    HEADER("T");
    STRING20 first, second;
    READLINE(first);
    READLINE(second);
    EXPECT_EQ(first.str(), "xab");
    EXPECT_EQ(second.str(), "yb");
}

// Esc with no key after it ends the program by throwing ProgramEnd. The inner catch checks the
// exit code is 0, then rethrows for EXPECT_THROW.
TEST(More, EscAloneEndsTheProgramAndLeavesTheScreen) {
    Viewer v("\x1b");
    HEADER("T");
    writeln("line");
    EXPECT_THROW(
        {
            try {
                MORE();
            } catch (const ProgramEnd& e) {
                EXPECT_EQ(e.code, 0);
                throw;
            }
        },
        ProgramEnd);
    // The prompt stays on row 3, under the line on row 2, when the program ends.
    EXPECT_EQ(v.row(3), "-- more --");
}

// Space, an arrow, F1, Esc followed by a key, and Enter each continue, and each is taken whole,
// with no code left behind.
TEST(More, KeysThatContinueAreUsedUpWhole) {
    const std::vector<std::vector<int>> continuing = {{' '}, {up}, {kF1}, {esck, 'x'}, {kEnter}};
    for (const auto& keys : continuing) {
        Viewer v;
        push_keys(v.keys, keys);
        HEADER("T");
        writeln("line");
        MORE();
        EXPECT_EQ(v.keys.remaining(), 0u);
        // The next text starts at column 1 of the prompt's line; a blank line leaves the prompt.
        EXPECT_EQ(v.con.screen.where_x(), 1);
        EXPECT_EQ(v.con.screen.where_y(), 2);
        writeln();
        EXPECT_EQ(v.row(3), "-- more --");
        writeln("next");
        EXPECT_EQ(v.row(4), "next");
    }
}

TEST(More, PromptIsLowIntensityAndAFullPageScrolls) {
    Viewer v(" ");
    HEADER("T");
    for (int i = 1; i <= 24; ++i) writeln("line " + std::to_string(i));
    // 24 lines filled the window; the line end of the last one scrolled line 1 away.
    EXPECT_EQ(v.row(2), "line 2");
    MORE();
    // The prompt stood on the last row, so its own line end scrolled once more; the new bottom
    // row is filled in the normal attribute.
    EXPECT_EQ(v.row(1 + 23), "-- more --");
    EXPECT_EQ(v.row(1 + 22), "line 24");
    EXPECT_EQ(v.con.screen.cell(1, 24).attr, 0x17);  // light grey on blue
    // 0x07 is light grey on black, not the body's 0x1F: the row scrolled in does not take the body
    // colours.
    EXPECT_EQ(v.con.screen.cell(1, 25).attr, 0x07);
    EXPECT_EQ(v.con.screen.attr(), 0x1F);  // body colours again
    // Window row 23 is screen row 24, the prompt's row: the cursor is back at that row's start.
    EXPECT_EQ(v.con.screen.where_y(), 23);
}

// invalid says whether the loop should report the request as not a valid help topic.
struct RequestCase {
    std::string request;
    std::vector<std::string> titles;
    bool invalid;
};

// A request is offered to every topic in the chain, so one short request can open several: "SP"
// opens split screens and then spreadsheets. A request too short for every topic gets the invalid
// line. Trailing blanks are accepted, leading ones are not.
TEST(RequestLoop, RequestsOpenTheirTopicsInChainOrder) {
    const RequestCase cases[] = {
        {"GR", {"GRAF:"}, false},
        {"G", {}, true},
        {"HEADER F", {"HEADER FILES:"}, false},
        {"HEADER", {}, true},
        {"SP", {"Split screens:", "Spreadsheets:"}, false},
        {"SPL", {"Split screens:"}, false},
        {"SPR", {"Spreadsheets:"}, false},
        {"E", {"EXAMPLES:", "Error bars:"}, false},
        {"EX", {"EXAMPLES:"}, false},
        {"ex", {"EXAMPLES:"}, false},
        {"ER", {"Error bars:"}, false},
        {"PRINTER", {"Printers:"}, false},
        {"PRINT", {}, true},
        {"PRO", {"Program Limits:"}, false},
        {"COL2C", {"Col2Curv:"}, false},
        {"COL2P", {"Col2Pepr:"}, false},
        {"COL2", {}, true},
        {"Spread Sheets", {}, true},
        {"Spread", {"Spreadsheets:"}, false},
        {"CO", {"Command Summary:"}, false},
        {"OVE", {"Overview:"}, false},
        {"OV", {}, true},
        {"F", {}, true},
        {"ICONS   ", {"ICONS:"}, false},
        {"  ICONS", {}, true},
        {"x-y", {"X-Y Charts:"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // Enter answers every page break, prompt and wait; the last one ends the program.
        Viewer v(c.request + std::string(60, '\r'));
        v.start_transcript();
        EXPECT_EQ(run_grafdoc(""), 0);
        EXPECT_EQ(shown_titles(v.transcript()), c.titles);
        // The invalid message names the request without its trailing blanks, but always keeps at
        // least one character.
        std::string trimmed = c.request;
        while (trimmed.size() > 1 && trimmed.back() == ' ') trimmed.pop_back();
        EXPECT_EQ(wrote_line(v.transcript(), trimmed + " is not a valid help topic."), c.invalid);
        // Every non-blank request ends with the continue wait, whether or not a topic matched.
        EXPECT_TRUE(wrote_line(v.transcript(), "Hit any key to continue..."));
    }
}

// Blanks and then Enter end the loop with no wait, and all four keys are used up.
TEST(RequestLoop, BlankRequestEndsSilently) {
    Viewer v("   \r");
    v.start_transcript();
    EXPECT_EQ(run_grafdoc(""), 0);
    EXPECT_FALSE(wrote_line(v.transcript(), "Hit any key to continue..."));
    EXPECT_EQ(v.keys.remaining(), 0u);
}

// After the invalid request "xyz", the wait takes the next keys. Only a lone Esc ends the program;
// anything else, even Esc followed by a key, brings the menu back.
TEST(RequestLoop, ContinueWait) {
    struct Case {
        std::vector<int> keys_after_wait;
        int passes;  // menus shown
    };
    const Case cases[] = {
        {{esck}, 1},               // Esc alone ends the program
        {{up, kEnter}, 2},         // an arrow key continues; Enter at the next prompt ends
        {{esck, 'q', kEnter}, 2},  // Esc with a key typed after it continues and uses that key up
        {{'z', kEnter}, 2},
    };
    for (const auto& c : cases) {
        Viewer v;
        push_keys(v.keys, text("xyz") + std::vector<int>{kEnter} + c.keys_after_wait);
        v.start_transcript();
        EXPECT_EQ(run_grafdoc(""), 0);
        int menus = 0;
        // Each pass through the loop draws the start menu once, so counting its heading counts the
        // passes.
        for (const auto& e : v.transcript())
            menus += e.kind == TranscriptEvent::Line && e.text == "Help is available on the following plot commands:";
        EXPECT_EQ(menus, c.passes);
        EXPECT_EQ(v.keys.remaining(), 0u);
    }
}

// A one-shot request prints its message under the title bar and returns without waiting for any
// key.
TEST(OneShot, UnknownWordIsReportedOnTheTopLineAndEnds) {
    Viewer v;  // no keys at all: nothing may wait
    EXPECT_EQ(run_grafdoc("XYZ"), 0);
    EXPECT_EQ(v.row(2), "XYZ is not a valid help topic.");
    EXPECT_EQ(v.row(3), "");
}

// first_word skips leading blanks and tabs and stops at the first blank or control character. So
// "CO MMAND" becomes "CO", which opens Command Summary. The queued blanks answer that topic's page
// break, and no continue wait is written.
TEST(OneShot, FirstWordOnlyAndNoContinueWait) {
    EXPECT_EQ(first_word("  DATA FORMAT"), "DATA");
    EXPECT_EQ(first_word("\tICONS\x01more"), "ICONS");
    EXPECT_EQ(first_word(""), "");
    Viewer v(std::string(20, ' '));
    v.start_transcript();
    EXPECT_EQ(run_grafdoc("CO MMAND"), 0);
    EXPECT_EQ(shown_titles(v.transcript()), std::vector<std::string>{"Command Summary:"});
    EXPECT_FALSE(wrote_line(v.transcript(), "Hit any key to continue..."));
}

// Only the first 20 characters of the command word are kept, so the message names the letters a to
// t.
TEST(OneShot, CommandWordIsCutTo20) {
    Viewer v;
    EXPECT_EQ(run_grafdoc("abcdefghijklmnopqrstuvwxyz"), 0);
    EXPECT_EQ(v.row(2), "abcdefghijklmnopqrst is not a valid help topic.");
}

}  // namespace
}  // namespace grafdoc::test
