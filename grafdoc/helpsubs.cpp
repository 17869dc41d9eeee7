/*
 * Holds the viewer's shared state and the routines every topic writes and reads through. HEADER
 * paints the title bar and narrows the window below it, MORE pauses at page breaks, PART_OF
 * matches a request against a keyword, and READLINE edits the request in place. Esc alone at a
 * page break throws ProgramEnd, while READLINE and readkey hand Esc back to their callers. readkey
 * keeps an extended key's scan code in the console between two calls, and keypressed counts that
 * held code as a waiting key.
 */
#include "grafdoc/helpsubs.h"

#include "grafdoc/console.h"

namespace grafdoc {

STRING20 TOPIC;
STRING20 SUBTOPIC;
char KEY = 0;
bool VALID = false;
char ESC = 27;

namespace {
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
namespace scan = platform::scan;

char upcase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

platform::Screen& screen() { return console().screen; }
}  // namespace

void HEADER(std::string_view L) {
    screen().clear_screen();
    screen().text_color(1);
    screen().text_background(15);  // only the low three bits count: light grey
    const int n = static_cast<int>(L.size());
    // Worked centring for the 14-character title "GRAFDOC  V 3.5": left = (80-14)/2 = 33 and right
    // = 80-33-14 = 33, so the bar fills all 80 columns. With an odd length the extra blank goes on
    // the right.
    const int left = (80 - n) / 2;
    const int right = 80 - left - n;
    console().screen.write(std::string(static_cast<std::size_t>(left), ' '));
    console().screen.write(L);
    console().screen.write(std::string(static_cast<std::size_t>(right), ' '));
    screen().text_color(COLOR1);
    screen().text_background(BACKGROUND1);
    // The window now starts at row 2, so later clears and scrolling leave the title bar alone.
    screen().set_window(1, 2, 80, 25);
}

void MORE() {
    Console& con = console();
    con.record_break();
    if (con.plain) return;  // not a terminal: the text runs on without prompts
    con.suppress_recording(true);
    con.screen.low_video();
    con.write("-- more --");
    con.screen.norm_video();
    // Esc alone ends the program; with a key right behind it (as terminals send Alt+key) that
    // key goes with it. Every other key, extended ones too, shows the next page.
    if (con.read_key().code == ESC) {
        if (!con.key_waiting()) throw ProgramEnd{0};
        con.read_key();
    }
    con.line_end();
    // Puts the cursor back on the row where the prompt was written, and the colours are restored
    // because the prompt was drawn in low video.
    con.screen.goto_xy(con.screen.where_x(), con.screen.where_y() - 1);
    con.suppress_recording(false);
    con.screen.text_color(COLOR1);
    con.screen.text_background(BACKGROUND1);
}

bool PART_OF(STRING20 STRING_A, STRING20 STRING_B, int MIN_LENGTH) {
    const std::size_t n = STRING_A.length();
    // The request must have at least MIN_LENGTH characters, must be no longer than the keyword,
    // and must match it letter by letter in any case. Against "DATA FORMAT" with minimum 3, "dat"
    // matches, "da" fails on length and "datas" fails at index 4 ('S' against ' '). An empty
    // request matches only rows whose minimum is 0.
    if (static_cast<int>(n) < MIN_LENGTH) return false;
    const std::size_t common = std::min(n, STRING_B.length());
    for (std::size_t i = 0; i < common; ++i)
        if (upcase(STRING_A[i]) != upcase(STRING_B[i])) return false;
    return n <= STRING_B.length();
}

void READLINE(STRING20& LINEOUT) {
    Console& con = console();
    platform::Screen& scr = con.screen;
    LINEOUT.clear();
    std::string line;
    const int start_col = scr.where_x();
    const int start_row = scr.where_y();
    int cursor_col = start_col;
    bool insert_mode = false;
    int first = 0;
    int second = ' ';

    // An extended key is Esc with its scan code; Esc brings a key typed right after it (as
    // terminals send Alt+key), which edits nothing. Nothing else is read ahead, so typed-ahead
    // keys are kept.
    auto read_key = [&] {
        second = ' ';
        const platform::Key key = con.read_key();
        if (key.is_extended()) {
            first = 27;
            second = key.scan;
        } else {
            first = key.code;
            if (first == 27 && con.key_waiting()) {
                const platform::Key next = con.read_key();
                second = next.is_extended() ? 0 : next.code;
            }
        }
    };
    auto esc_alone = [&] { return first == 27 && second == ' '; };
    auto length = [&] { return static_cast<int>(line.size()); };
    auto redraw = [&](int cursor_after) {
        scr.goto_xy(start_col, start_row);
        con.write(line);
        con.write(" ");
        scr.goto_xy(cursor_after, start_row);
    };
    auto act = [&] {
        if (first == 27) {
            switch (second) {
                case scan::Insert: insert_mode = !insert_mode; break;
                case scan::Left:
                    if (cursor_col > start_col) scr.goto_xy(--cursor_col, start_row);
                    break;
                case scan::Right:
                    if (cursor_col < start_col + length()) scr.goto_xy(++cursor_col, start_row);
                    break;
                case scan::End:
                    cursor_col = start_col + length();
                    scr.goto_xy(cursor_col, start_row);
                    break;
                case scan::Home:
                    cursor_col = start_col;
                    scr.goto_xy(cursor_col, start_row);
                    break;
                case scan::Delete:
                    if (cursor_col < start_col + length()) {
                        line.erase(static_cast<std::size_t>(cursor_col - start_col), 1);
                        redraw(cursor_col);
                    }
                    break;
                default: break;
            }
            return;
        }
        if (first == kBackspace) {
            if (cursor_col > start_col) {
                line.erase(static_cast<std::size_t>(cursor_col - start_col - 1), 1);
                redraw(cursor_col - 1);
                --cursor_col;
            }
            return;
        }
        const auto index = static_cast<std::size_t>(cursor_col - start_col);
        const char ch = static_cast<char>(first);
        // A character typed after the last one of a full line is not taken, and not shown.
        if (index >= STRING20::kMax) return;
        con.write(std::string_view(&ch, 1));
        if (!insert_mode) {
            if (index < line.size())
                line[index] = ch;
            else
                line.push_back(ch);
            ++cursor_col;
        } else {
            line.insert(index, 1, ch);
            // In insert mode a full line briefly grows to 21 characters, and the character pushed
            // past position 20 is dropped. The tail is then rewritten from the inserted position
            // onward.
            if (line.size() > STRING20::kMax) line.pop_back();
            ++cursor_col;
            con.write(std::string_view(line).substr(index + 1));
            scr.goto_xy(cursor_col, start_row);
        }
    };

    read_key();
    // Enter or Esc alone as the very first key returns with LINEOUT empty, and no line end is
    // written.
    if (first == kEnter || esc_alone()) return;
    for (;;) {
        act();
        read_key();
        // Esc alone after editing also returns with LINEOUT empty, since it was cleared on entry,
        // so the typed text is discarded.
        if (esc_alone()) return;
        if (first == kEnter) break;
    }
    con.line_end();
    LINEOUT = line;
}

void clear_window() { console().clear_window(); }

void write(std::string_view text) { console().write(text); }

void writeln(std::string_view text) {
    console().write(text);
    console().line_end();
}

// The one place where an extended key is the DOS pair: 0 first, its scan code at the next call.
char readkey() {
    Console& con = console();
    if (con.pending_scan) {
        const int code = *con.pending_scan;
        con.pending_scan.reset();
        return static_cast<char>(code);
    }
    const platform::Key key = con.read_key();
    if (key.is_extended()) {
        // The scan code waits in the console, so the next readkey returns it and keypressed
        // reports a key meanwhile.
        con.pending_scan = key.scan;
        return 0;
    }
    return static_cast<char>(key.code);
}

bool keypressed() { return console().pending_scan.has_value() || console().key_waiting(); }

std::string read_console_line() {
    Console& con = console();
    // When the key source supplies a whole line, as StdinKeys does for input that is not a
    // terminal, the line is echoed and returned as is, without editing.
    if (auto whole = con.keys().read_line()) {
        con.write(*whole);
        con.line_end();
        return *whole;
    }
    platform::Screen& scr = con.screen;
    std::string line;
    auto erase_last = [&] {
        line.pop_back();
        scr.goto_xy(scr.where_x() - 1, scr.where_y());
        scr.put(' ');
        scr.goto_xy(scr.where_x() - 1, scr.where_y());
    };
    // The transcript gets the line as finally entered, not every key of its editing.
    con.suppress_recording(true);
    for (;;) {
        const platform::Key key = con.read_key();
        const int k = key.code;
        if (key.is_extended()) {
            // extended keys do nothing here
        } else if (k == kEnter) {
            con.suppress_recording(false);
            con.record_text(line);
            con.line_end();
            return line;
        } else if (k == kBackspace) {
            if (!line.empty()) erase_last();
        } else if (k == 27) {
            while (!line.empty()) erase_last();
        } else if (k >= 32 && k != 127 && scr.where_x() < 80) {
            const char ch = static_cast<char>(k);
            line.push_back(ch);
            con.write(std::string_view(&ch, 1));
        }
    }
}

}  // namespace grafdoc
