// The text screen as a model: 80x25 cells of character and DOS colour attribute, an output
// window, a cursor. Rendering to a terminal is a pure function of the model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace platform {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
    unsigned char ch = ' ';
    std::uint8_t attr = 0x07;  // DOS attribute: text colour in bits 0-3, background in bits 4-6
    friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
public:
    // Light grey on black: the attribute a DOS screen normally shows, and the one the viewer
    // goes back to after its low-intensity page-break prompt.
    static constexpr std::uint8_t kNormalAttr = 0x07;

    Screen();

    // Window in absolute 1-based screen coordinates; the cursor goes to its top left corner.
    void set_window(int x1, int y1, int x2, int y2);
    void clear_window();  // blanks in the current attribute; cursor to the top left corner
    void clear_screen();  // whole screen, and the window becomes the whole screen

    // Characters are written at the cursor, which advances; past the window's right edge the
    // line wraps, and past its last row the window scrolls up.
    void write(std::string_view text);
    void put(unsigned char ch);
    void line_end();  // column 1 of the next line, scrolling at the window's last row

    // Cursor, relative to the window (1-based), as DOS programs see it.
    void goto_xy(int x, int y);
    int where_x() const { return cur_x_ - win_x1_ + 1; }
    int where_y() const { return cur_y_ - win_y1_ + 1; }
    // Absolute 1-based cursor position.
    int cursor_col() const { return cur_x_; }
    int cursor_row() const { return cur_y_; }

    void text_color(int c) { attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (c & 0x0F)); }
    void text_background(int c) { attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((c & 0x07) << 4)); }
    void low_video() { attr_ = static_cast<std::uint8_t>(attr_ & ~0x08); }
    void norm_video() { attr_ = kNormalAttr; }
    std::uint8_t attr() const { return attr_; }

    const Cell& cell(int col, int row) const { return cells_[row - 1][col - 1]; }
    // Row `row` (1-based) as text, trailing blanks removed.
    std::string row_text(int row) const;

private:
    void scroll_up();
    std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
    int win_x1_ = 1, win_y1_ = 1, win_x2_ = kScreenCols, win_y2_ = kScreenRows;
    int cur_x_ = 1, cur_y_ = 1;
    std::uint8_t attr_ = kNormalAttr;
};

// ANSI SGR colour number (30-37, 90-97 for text; 40-47 for background) of a DOS colour.
int ansi_foreground(int dos_colour);
int ansi_background(int dos_colour);

// One frame for a terminal of `rows` x `cols`: cursor hidden, autowrap off, every visible cell,
// a colour code only where the attribute changes, the cursor placed and shown. On a terminal
// shorter than 25 rows the bottom rows are shown (moved up only as far as a cursor above them
// needs); on one narrower than 80 columns the top row says, in the width there is, that lines
// are cut.
std::string render(const Screen& screen, int rows, int cols);
// The first model row that render() shows on a terminal of `rows` rows.
int first_shown_row(const Screen& screen, int rows);
// The notice of a terminal narrower than 80 columns, exactly `cols` characters.
std::string narrow_notice(int cols);

// What the terminal needs at the end: normal colours, autowrap on, cursor shown.
std::string_view terminal_reset_sequence();
// The reset, and the cursor on a fresh line below a drawing `rows` high.
std::string leave_sequence(int rows);

// Owns the terminal on standard output while a full-screen program runs: the input mode, the
// frames drawn, and what is left behind on every way out (normal end, a signal, Ctrl-Z): default
// colours, autowrap, the cursor shown, on a fresh line below the drawing. After a resize or fg
// the next frame is drawn on a cleared screen. A program in the background draws nothing.
class TerminalScreen {
public:
    TerminalScreen();
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    void present(const Screen& screen);

private:
    void write(std::string_view bytes);
    SignalText leave_;
    std::optional<TerminalMode> mode_;
    bool broken_ = false;  // the terminal went away: nothing more is written
    bool drawn_ = false;
    unsigned changes_ = 0;
    int rows_ = kScreenRows, cols_ = kScreenCols;
};

}  // namespace platform
