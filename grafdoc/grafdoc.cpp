/*
 * Runs the help viewer's request loop. run_grafdoc draws the title bar once, then for each pass
 * takes a request, either typed after the menu or the command tail's first word, trims it and
 * clears VALID. serve_request then offers it to every catalogue row whose keyword it abbreviates,
 * each running its own behaviour or showing its page. Afterwards a wait for a key decides whether
 * the menu comes back.
 */
#include "grafdoc/grafdoc.h"

#include "grafdoc/catalogue.h"
#include "grafdoc/console.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

namespace {
constexpr std::string_view kTitle = "GRAFDOC  V 3.5";

// Trailing blanks are stripped until one character is left, and a lone blank is then cleared. For
// example "   " becomes " " and then empty, so an all-blank request ends the loop like an empty
// line.
void normalise(STRING20& request) {
    std::string s = request.str();
    while (s.size() > 1 && s.back() == ' ') s.pop_back();
    if (s == " ") s.clear();
    request = s;
}

}  // namespace

void serve_request() {
    SPLITSCR();
    ASF();
    for (const CatalogueRow& row : dispatch_chain()) {
        if (!PART_OF(TOPIC, row.keyword, row.min_length)) continue;
        if (row.behaviour)
            row.behaviour();
        else
            show_page(*row.page);
    }
}

namespace {
// Returns false when the user ends the program here (the Esc key alone).
bool continue_wait() {
    writeln();
    writeln("Hit any key to continue...");
    KEY = readkey();
    // A 0 means an extended key whose scan code readkey holds back. Treating it as Esc is
    // harmless, because keypressed sees that held code, the next readkey consumes it, and the wait
    // continues instead of ending.
    if (KEY == 0) KEY = 27;
    if (KEY == 27) {
        if (!keypressed()) return false;
        KEY = readkey();
    }
    return true;
}
}  // namespace

std::string first_word(std::string_view command_tail) {
    auto separator = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t i = 0;
    while (i < command_tail.size() && separator(command_tail[i])) ++i;
    std::size_t j = i;
    while (j < command_tail.size() && !separator(command_tail[j])) ++j;
    return std::string(command_tail.substr(i, j - i));
}

int run_grafdoc(std::string_view command_tail) {
    const std::string word = first_word(command_tail);
    const bool one_shot = !word.empty();
    try {
        ESC = 27;
        HEADER(kTitle);
        for (;;) {
            clear_window();
            console().screen.text_color(COLOR1);
            console().screen.text_background(BACKGROUND1);
            if (one_shot) {
                TOPIC = word;
            } else {
                DISPLAY_MENU();
                write("Help topic? ");
                READLINE(TOPIC);
            }
            normalise(TOPIC);
            VALID = false;
            serve_request();
            if (!VALID && !TOPIC.empty()) {
                write(TOPIC);
                writeln(" is not a valid help topic.");
            }
            if (!TOPIC.empty() && !one_shot && !continue_wait()) break;
            // An empty request ends the loop, and so does the single request taken from the
            // command tail, after its one pass.
            if (TOPIC.empty() || one_shot) break;
        }
    } catch (const ProgramEnd& end) {
        return end.code;
    }
    return 0;
}

}  // namespace grafdoc
