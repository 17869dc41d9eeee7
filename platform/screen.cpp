#include "platform/screen.h"

#include <algorithm>

namespace platform {

Screen::Screen() { clear_screen(); }

void Screen::set_window(int x1, int y1, int x2, int y2) {
    win_x1_ = std::clamp(x1, 1, kScreenCols);
    win_y1_ = std::clamp(y1, 1, kScreenRows);
    win_x2_ = std::clamp(x2, win_x1_, kScreenCols);
    win_y2_ = std::clamp(y2, win_y1_, kScreenRows);
    cur_x_ = win_x1_;
    cur_y_ = win_y1_;
}

void Screen::clear_window() {
    for (int r = win_y1_; r <= win_y2_; ++r)
        for (int c = win_x1_; c <= win_x2_; ++c) cells_[r - 1][c - 1] = Cell{' ', attr_};
    cur_x_ = win_x1_;
    cur_y_ = win_y1_;
}

void Screen::clear_screen() {
    set_window(1, 1, kScreenCols, kScreenRows);
    clear_window();
}

void Screen::scroll_up() {
    for (int r = win_y1_; r < win_y2_; ++r)
        for (int c = win_x1_; c <= win_x2_; ++c) cells_[r - 1][c - 1] = cells_[r][c - 1];
    for (int c = win_x1_; c <= win_x2_; ++c) cells_[win_y2_ - 1][c - 1] = Cell{' ', attr_};
}

void Screen::line_end() {
    cur_x_ = win_x1_;
    if (cur_y_ < win_y2_)
        ++cur_y_;
    else
        scroll_up();
}

void Screen::put(unsigned char ch) {
    cells_[cur_y_ - 1][cur_x_ - 1] = Cell{ch, attr_};
    if (cur_x_ < win_x2_)
        ++cur_x_;
    else
        line_end();
}

void Screen::write(std::string_view text) {
    for (char ch : text) put(static_cast<unsigned char>(ch));
}

void Screen::goto_xy(int x, int y) {
    const int col = win_x1_ + x - 1;
    const int row = win_y1_ + y - 1;
    // Like the DOS console, a position outside the window is ignored.
    if (col < win_x1_ || col > win_x2_ || row < win_y1_ || row > win_y2_) return;
    cur_x_ = col;
    cur_y_ = row;
}

std::string Screen::row_text(int row) const {
    std::string s;
    for (const Cell& c : cells_[row - 1]) s.push_back(static_cast<char>(c.ch));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

namespace {
// DOS numbers colours blue=1, red=4; ANSI the other way round: swap bits 0 and 2.
constexpr int kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& out, int n) { out += std::to_string(n); }

void append_move(std::string& out, int row, int col) {
    out += "\x1b[";
    append_number(out, row);
    out += ';';
    append_number(out, col);
    out += 'H';
}

void append_sgr(std::string& out, std::uint8_t attr) {
    out += "\x1b[0;";
    append_number(out, ansi_foreground(attr & 0x0F));
    out += ';';
    append_number(out, ansi_background((attr >> 4) & 0x07));
    out += 'm';
}

char visible(unsigned char ch) {
    // Control characters taken into the topic line are shown, not obeyed by the terminal.
    if (ch < 32 || ch == 127) return '?';
    if (ch > 127) return '?';
    return static_cast<char>(ch);
}
}  // namespace

int ansi_foreground(int dos_colour) {
    const int base = kDosToAnsi[dos_colour & 7];
    return (dos_colour & 8) ? 90 + base : 30 + base;
}

int ansi_background(int dos_colour) { return 40 + kDosToAnsi[dos_colour & 7]; }

std::string render(const Screen& screen, int rows, int cols) {
    rows = std::clamp(rows, 1, kScreenRows);
    cols = std::clamp(cols, 1, kScreenCols);
    // On a short terminal show the rows that hold the cursor, never letting row 25 scroll it.
    const int first = std::clamp(screen.cursor_row() - rows + 1, 1, kScreenRows - rows + 1);

    std::string out;
    out.reserve(static_cast<std::size_t>(rows) * (cols + 16) + 64);
    out += "\x1b[?25l\x1b[?7l";
    int last_attr = -1;
    for (int r = 0; r < rows; ++r) {
        append_move(out, r + 1, 1);
        for (int c = 1; c <= cols; ++c) {
            const Cell& cell = screen.cell(c, first + r);
            if (cell.attr != last_attr) {
                append_sgr(out, cell.attr);
                last_attr = cell.attr;
            }
            out.push_back(visible(cell.ch));
        }
    }
    if (cols < kScreenCols) {
        // Lines are cut on the right; say so on the top row rather than leave the user guessing.
        const std::string notice = " Terminal narrower than 80 columns: widen it to see whole lines ";
        append_move(out, 1, 1);
        out += "\x1b[0;30;43m";
        out += notice.substr(0, static_cast<std::size_t>(cols));
    }
    append_move(out, screen.cursor_row() - first + 1, std::min(screen.cursor_col(), cols));
    out += "\x1b[?25h";
    return out;
}

std::string_view terminal_reset_sequence() { return "\x1b[0m\x1b[?7h\x1b[?25h"; }

}  // namespace platform
