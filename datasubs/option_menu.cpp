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

// The menu's text goes to the terminal its keys come from. When that is standard output too,
// the text goes through the console, in order with everything else the program writes there.
class MenuOutput {
public:
    MenuOutput() {
        if (!platform::same_terminal(platform::kStandardInput, platform::kStandardOutput))
            terminal_.emplace(platform::kStandardInput);
    }
    void say(const std::string& text) {
        if (terminal_) {
            terminal_->write(text);
        } else {
            console_out() << text;
            console_out().flush();
        }
    }

private:
    std::optional<platform::KeyTerminalOutput> terminal_;
};

struct MenuState {
    // A run started with & leaves the terminal to the shell until it is brought to the foreground.
    platform::TerminalMode mode{platform::InputMode::KeyPress, platform::InBackground::Wait};
    platform::Keyboard keyboard{0};
    MenuOutput out;
    Clock::time_point next_check{};
    unsigned calls_to_skip = 0;
};

std::optional<MenuState> g_menu;
std::function<void()> g_prologue;

std::string shell_path() {
    const char* shell = std::getenv("SHELL");
    return shell && *shell ? shell : "/bin/sh";
}

std::string shell_failure(int code) {
    std::string text = "Error in executing DOS shell: ";
    switch (code) {
        case platform::start_error::NotFound: text += "Command.com not found.\n"; break;
        case platform::start_error::NoMemory:
            text += "Not enough memory!  Use memory option in\n";
            text += "main program.  For example:  {$M $8000, $1000, $1000}\n";
            break;
        case platform::start_error::TooLarge: text += "Invalid environment.\n"; break;
        case platform::start_error::NotExecutable: text += "Invalid format.\n"; break;
        default: break;  // the line stays open
    }
    return text;
}

void run_shell(MenuState& menu) {
    menu.out.say("Executing DOS shell; use EXIT to return to program.\n");
    menu.mode.suspend();
    const platform::ChildRun run = platform::run_and_wait({shell_path()});
    menu.mode.resume();
    if (run.start_error != platform::start_error::None) menu.out.say(shell_failure(run.start_error));
}

// The next key as one upper-cased code; an extended key chooses nothing (-1), so that arrows and
// function keys never halt the program or start a shell. 0 at the end of the input.
int read_menu_key(platform::Keyboard& keyboard) {
    const platform::Key key = keyboard.read_key();
    if (keyboard.at_end()) return 0;
    if (key.is_extended()) return -1;
    return std::toupper(static_cast<unsigned char>(key.code));
}

}  // namespace

OptionMenuKeys::OptionMenuKeys() {
    if (platform::is_terminal(0)) g_menu.emplace();
}

OptionMenuKeys::~OptionMenuKeys() { g_menu.reset(); }

void set_option_menu_prologue(std::function<void()> prologue) { g_prologue = std::move(prologue); }

void OPTION_MENU() {
    if (!g_menu) return;
    MenuState& menu = *g_menu;
    if (menu.calls_to_skip > 0) {
        --menu.calls_to_skip;
        return;
    }
    menu.calls_to_skip = kCallsPerClockRead - 1;
    const Clock::time_point now = Clock::now();
    if (now < menu.next_check) return;
    menu.next_check = now + kKeyCheckInterval;
    // Keys typed while the run is in the background are the shell's; reading them would stop it.
    if (!platform::is_foreground(platform::kStandardInput) || !menu.mode.reclaim()) return;
    if (menu.keyboard.at_end() || !menu.keyboard.key_waiting()) return;

    if (g_prologue) g_prologue();
    menu.out.say(
        "\n\nEnter option: D = Exit to DOS shell\n"
        "              H = Halt\n"
        "              C = Continue\n");
    for (;;) {
        const int key = read_menu_key(menu.keyboard);
        // The terminal is gone: nobody can answer, so the work goes on rather than wait forever.
        if (key == 0 || key == 'C') break;
        if (key == 'D') {
            run_shell(menu);
            break;
        }
        if (key == 'H') {
            g_menu.reset();  // the terminal's mode goes back before anything else is written
            halt(1);
        }
    }
    menu.out.say("Continuing program execution...\n");
    // The user may have spent minutes in the menu or the shell; look again soon.
    menu.next_check = Clock::now();
}
