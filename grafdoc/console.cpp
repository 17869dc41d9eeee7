/*
 * Sends viewer output to the screen model, the observer and an optional plain writer. It keeps one
 * global Console, which ConsoleScope installs and later restores, so console() needs a live scope.
 */
#include "grafdoc/console.h"

namespace grafdoc {

namespace {
Console* g_console = nullptr;
}

void Console::write(std::string_view text) {
    screen.write(text);
    // Suppression hides text only from the observer; the screen and the plain writer still get it.
    if (observer && !suppressed_) observer->text(text);
    if (plain) plain(text);
}

void Console::line_end() {
    screen.line_end();
    if (observer && !suppressed_) observer->line_end();
    if (plain) plain("\n");
}

void Console::clear_window() {
    screen.clear_window();
    if (observer) observer->window_cleared();
}

void Console::record_break() {
    if (observer) observer->page_break();
}

platform::Key Console::read_key() {
    return keys_.read_key([this] {
        if (present) present(screen);
    });
}

Console& console() { return *g_console; }

ConsoleScope::ConsoleScope(Console& c) : previous_(g_console) { g_console = &c; }
ConsoleScope::~ConsoleScope() { g_console = previous_; }

}  // namespace grafdoc
