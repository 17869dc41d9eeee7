// The screen model and its rendering to ANSI sequences.
#include <gtest/gtest.h>

#include "platform/screen.h"

namespace platform {
namespace {

TEST(Colours, DosNumbersMapToAnsi) {
    // DOS: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8-15 bright.
    const int fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(ansi_foreground(c), fg[c]) << c;
    const int bg[8] = {40, 44, 42, 46, 41, 45, 43, 47};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(ansi_background(c), bg[c]) << c;
}

TEST(Screen, AttributesAndBackgroundBits) {
    Screen s;
    s.text_color(1);
    s.text_background(15);  // only the low three bits: light grey
    EXPECT_EQ(s.attr(), 0x71);
    s.text_color(15);
    s.text_background(1);
    EXPECT_EQ(s.attr(), 0x1F);
    s.low_video();
    EXPECT_EQ(s.attr(), 0x17);
    s.norm_video();
    EXPECT_EQ(s.attr(), Screen::kNormalAttr);
}

TEST(Screen, WrapsAtTheRightEdgeAndScrollsTheWindowOnly) {
    Screen s;
    s.write("top");
    s.set_window(1, 2, 80, 25);
    s.write(std::string(80, 'a') + "b");
    EXPECT_EQ(s.row_text(2), std::string(80, 'a'));
    EXPECT_EQ(s.row_text(3), "b");
    for (int i = 0; i < 30; ++i) s.line_end();
    EXPECT_EQ(s.row_text(1), "top");  // outside the window: never scrolled
    EXPECT_EQ(s.where_y(), 24);
    // The bottom-right cell of the window: writing it wraps and scrolls.
    s.goto_xy(80, 24);
    s.put('z');
    EXPECT_EQ(s.row_text(24), std::string(79, ' ') + "z");
    EXPECT_EQ(s.where_x(), 1);
}

TEST(Render, ColourCodesOnlyWhereTheAttributeChanges) {
    Screen s;
    s.text_color(1);
    s.text_background(7);
    s.write("AB");
    const std::string frame = render(s, 25, 80);
    EXPECT_EQ(frame.rfind("\x1b[?25l\x1b[?7l", 0), 0u);  // cursor hidden, autowrap off
    EXPECT_NE(frame.find("\x1b[0;34;47mAB\x1b[0;37;40m "), std::string::npos);
    EXPECT_NE(frame.find("\x1b[1;3H\x1b[?25h"), std::string::npos);  // cursor after "AB", shown
}

TEST(Render, ShortTerminalShowsTheBottomRows) {
    Screen s;
    s.goto_xy(1, 25);
    s.write("last");
    const std::string frame = render(s, 24, 80);
    // Row 25 of the model is drawn on terminal row 24; nothing is drawn on a 25th row.
    EXPECT_NE(frame.find("\x1b[24;1Hlast"), std::string::npos);
    EXPECT_EQ(frame.find("\x1b[25;1H"), std::string::npos);
    EXPECT_NE(frame.find("\x1b[24;5H"), std::string::npos);
}

// The view must not jump while the cursor moves through the window (a page that ends higher up
// than the previous one): at 24 rows it is rows 2-25 wherever the cursor is.
TEST(Render, FirstShownRowDependsOnTheCursorOnlyBelow24Rows) {
    struct Case {
        int rows, cursor_row, first;
    } const cases[] = {
        {25, 25, 1},  {25, 2, 1},   {40, 10, 1},               // tall enough: everything
        {24, 25, 2},  {24, 12, 2},  {24, 2, 2},                // the window, always
        {10, 25, 16}, {10, 16, 16}, {10, 15, 15}, {10, 2, 2},  // moves up only to reach the cursor
        {1, 25, 25},  {1, 2, 2},
    };
    for (const Case& c : cases) {
        Screen s;
        s.set_window(1, 2, 80, 25);
        s.goto_xy(1, c.cursor_row - 1);
        ASSERT_EQ(s.cursor_row(), c.cursor_row);
        EXPECT_EQ(first_shown_row(s, c.rows), c.first) << c.rows << " rows, cursor on row " << c.cursor_row;
    }
}

TEST(Render, NarrowTerminalNoticeFillsTheRowAndFits) {
    EXPECT_EQ(narrow_notice(79), narrow_notice(64) + std::string(15, ' '));
    EXPECT_NE(narrow_notice(64).find("Terminal narrower than 80 columns"), std::string::npos);
    for (int cols = 1; cols < 80; ++cols) EXPECT_EQ(narrow_notice(cols).size(), static_cast<std::size_t>(cols)) << cols;
    // Shorter wording rather than a sentence cut in the middle.
    EXPECT_EQ(narrow_notice(60).find("widen it"), std::string::npos);
    EXPECT_NE(narrow_notice(60).find("lines are cut"), std::string::npos);

    Screen s;
    s.write(std::string(80, 'x'));
    const std::string frame = render(s, 25, 60);
    EXPECT_NE(frame.find(narrow_notice(60)), std::string::npos);
    EXPECT_EQ(frame.find(std::string(61, 'x')), std::string::npos);  // nothing beyond column 60
    EXPECT_EQ(render(s, 25, 80).find("cut"), std::string::npos);
}

// Every size down to 1x1: the cursor is placed inside the terminal, and no more rows or
// columns than it has are drawn.
TEST(Render, AnySizeKeepsToTheTerminal) {
    Screen s;
    s.set_window(1, 2, 80, 25);
    s.goto_xy(80, 24);
    for (int rows = 1; rows <= 26; ++rows) {
        for (int cols : {1, 2, 10, 79, 80, 200}) {
            const std::string frame = render(s, rows, cols);
            const int r = std::min(rows, 25), c = std::min(cols, 80);
            EXPECT_NE(frame.find("\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H\x1b[?25h"),
                      std::string::npos)
                << rows << "x" << cols;
            EXPECT_EQ(frame.find("\x1b[" + std::to_string(r + 1) + ";1H"), std::string::npos) << rows << "x" << cols;
        }
    }
}

}  // namespace
}  // namespace platform
