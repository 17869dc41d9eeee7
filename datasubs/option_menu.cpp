#include "datasubs/option_menu.h"

#include "datasubs/datasubs.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/terminal.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough that polling the keyboard costs nothing against the work, short enough that a
// key press is answered at once.
constexpr std::chrono::milliseconds kKeyCheckInterval{5};
// Reading the clock is cheap but not free; a batch loop calls OPTION_MENU for every short line.
constexpr unsigned kCallsPerClockRead = 16;

struct MENU_STATE {
    platform::TerminalMode mode{platform::InputMode::KeyPress};
    platform::Keyboard keyboard{0};
    Clock::time_point next_check{};
    unsigned calls_to_skip = 0;
};

std::optional<MENU_STATE> g_menu;
std::function<void()> g_prologue;

std::string SHELL_PATH()
{
    const char* shell = std::getenv("SHELL");
    return shell && *shell ? shell : "/bin/sh";
}

void WRITE_SHELL_FAILURE(std::ostream& out, int code)
{
    out << "Error in executing DOS shell: ";
    switch (code) {
    case platform::start_error::NotFound: out << "Command.com not found.\n"; break;
    case platform::start_error::NoMemory:
        out << "Not enough memory!  Use memory option in\n"
            << "main program.  For example:  " << '{' << "$M $8000," << " $1000, $1000" << '}' << '\n';
        break;
    case platform::start_error::TooLarge: out << "Invalid environment.\n"; break;
    case platform::start_error::NotExecutable: out << "Invalid format.\n"; break;
    default: break;  // the line stays open
    }
}

void RUN_SHELL(MENU_STATE& menu)
{
    std::ostream& out = CONSOLE_OUT();
    out << "Executing DOS shell; use EXIT to return to program.\n";
    out.flush();
    menu.mode.suspend();
    const platform::ChildRun run = platform::run_and_wait({SHELL_PATH()});
    menu.mode.resume();
    if (run.start_error != platform::start_error::None) WRITE_SHELL_FAILURE(out, run.start_error);
}

// The next key as one upper-cased code; an extended key (0 and its scan code) is one key that
// chooses nothing, so that arrows and function keys, whose scan codes look like letters (Up is
// 'H', F10 is 'D'), never halt the program or start a shell. 0 at the end of the input.
int READ_MENU_KEY(platform::Keyboard& keyboard)
{
    const int key = keyboard.read_key();
    if (keyboard.at_end()) return 0;
    if (key == 0) {
        keyboard.read_key();
        return -1;
    }
    return std::toupper(static_cast<unsigned char>(key));
}

}  // namespace

OPTION_MENU_KEYS::OPTION_MENU_KEYS()
{
    if (platform::is_terminal(0)) g_menu.emplace();
}

OPTION_MENU_KEYS::~OPTION_MENU_KEYS() { g_menu.reset(); }

void SET_OPTION_MENU_PROLOGUE(std::function<void()> prologue) { g_prologue = std::move(prologue); }

void OPTION_MENU()
{
    if (!g_menu) return;
    MENU_STATE& menu = *g_menu;
    if (menu.calls_to_skip > 0) {
        --menu.calls_to_skip;
        return;
    }
    menu.calls_to_skip = kCallsPerClockRead - 1;
    const Clock::time_point now = Clock::now();
    if (now < menu.next_check) return;
    menu.next_check = now + kKeyCheckInterval;
    if (menu.keyboard.at_end() || !menu.keyboard.key_waiting()) return;

    if (g_prologue) g_prologue();
    std::ostream& out = CONSOLE_OUT();
    out << "\n\nEnter option: D = Exit to DOS shell\n"
        << "              H = Halt\n"
        << "              C = Continue\n";
    out.flush();
    for (;;) {
        const int key = READ_MENU_KEY(menu.keyboard);
        // The terminal is gone: nobody can answer, so the work goes on rather than wait forever.
        if (key == 0 || key == 'C') break;
        if (key == 'D') {
            RUN_SHELL(menu);
            break;
        }
        if (key == 'H') {
            g_menu.reset();  // the terminal's mode goes back before anything else is written
            HALT(1);
        }
    }
    out << "Continuing program execution...\n";
    out.flush();
    // The user may have spent minutes in the menu or the shell; look again soon.
    menu.next_check = Clock::now();
}
