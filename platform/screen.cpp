#include "platform/screen.h"

#include <algorithm>

#include "platform/terminal.h"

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

int first_shown_row(const Screen& screen, int rows) {
    rows = std::clamp(rows, 1, kScreenRows);
    // The bottom rows, always: at 24 rows that is the whole window without the title bar, so
    // the view never moves between screens. Only a still shorter terminal moves up to show
    // a cursor above them.
    return std::min(kScreenRows - rows + 1, std::max(screen.cursor_row(), 1));
}

std::string narrow_notice(int cols) {
    static constexpr std::string_view kNotices[] = {
        " Terminal narrower than 80 columns: widen it to see whole lines ",
        " Narrower than 80 columns: lines are cut ",
        " Lines are cut: widen to 80 ",
        " Lines cut ",
    };
    const auto width = static_cast<std::size_t>(std::max(cols, 0));
    std::string_view chosen = kNotices[std::size(kNotices) - 1];
    for (std::string_view n : kNotices) {
        if (n.size() <= width) {
            chosen = n;
            break;
        }
    }
    std::string notice(chosen.substr(0, width));
    notice.resize(width, ' ');  // the whole row: nothing of an earlier, wider frame is left
    return notice;
}

std::string render(const Screen& screen, int rows, int cols) {
    rows = std::clamp(rows, 1, kScreenRows);
    cols = std::clamp(cols, 1, kScreenCols);
    const int first = first_shown_row(screen, rows);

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
        append_move(out, 1, 1);
        out += "\x1b[0;30;43m";
        out += narrow_notice(cols);
    }
    const int cursor_row = std::clamp(screen.cursor_row() - first + 1, 1, rows);
    append_move(out, cursor_row, std::min(screen.cursor_col(), cols));
    out += "\x1b[?25h";
    return out;
}

std::string_view terminal_reset_sequence() { return "\x1b[0m\x1b[?7h\x1b[?25h"; }

std::string leave_sequence(int rows) {
    std::string out(terminal_reset_sequence());
    append_move(out, std::clamp(rows, 1, kScreenRows), 1);
    out += "\r\n";
    return out;
}

std::string_view clear_sequence() { return "\x1b[0m\x1b[2J"; }

TerminalScreen::TerminalScreen() : leave_(kStandardOutput, SignalText::OnStop::Keep) {
    install_signal_handlers();
    // The text is there before the mode changes: no way out can miss it.
    leave_.set(leave_sequence(kScreenRows));
    mode_.emplace(InputMode::Raw, InBackground::Stop);
}

TerminalScreen::~TerminalScreen() {
    // The screen keeps what it shows; the shell's prompt goes on a fresh line below it.
    write(leave_sequence(rows_));
    leave_.clear();
    mode_.reset();
}

void TerminalScreen::write(std::string_view bytes) {
    if (!broken_) broken_ = write_all(kStandardOutput, bytes) != 0;
}

void TerminalScreen::present(const Screen& screen) {
    // Drawn from the background it would land in the middle of the shell's work; the next read
    // of a key stops the program until fg, which draws it all again.
    if (!is_foreground(kStandardOutput)) {
        drawn_ = false;
        return;
    }
    int rows = 0, cols = 0;
    terminal_size(kStandardOutput, rows, cols);
    if (!drawn_ || rows != rows_ || cols != cols_ || screen_changes() != changes_) {
        changes_ = screen_changes();
        rows_ = rows;
        cols_ = cols;
        leave_.set(leave_sequence(rows_));
        write(clear_sequence());
        drawn_ = true;
    }
    write(render(screen, rows_, cols_));
}

}  // namespace platform
