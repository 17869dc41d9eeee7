// OPTION_MENU: lets the user step into a long run with a single key press: leave for a shell
// and come back, halt, or continue.
#pragma once

#include <functional>

// While an OptionMenuKeys lives, a terminal on standard input gives single key presses (no
// Enter needed, no echo) and is given back on every way out: normal return, HALT, and the
// signals that platform::install_signal_handlers() catches. When standard input is not a
// terminal there are no key presses: it changes nothing and OPTION_MENU never shows the menu.
class OptionMenuKeys {
public:
    OptionMenuKeys();
    ~OptionMenuKeys();
    OptionMenuKeys(const OptionMenuKeys&) = delete;
    OptionMenuKeys& operator=(const OptionMenuKeys&) = delete;
};

// Call it often while working. It returns at once unless a key is waiting; the keyboard itself
// is looked at only every few milliseconds, so calling it once per line costs next to nothing.
// With a key waiting it shows the menu and reads keys until C, D or H (the waiting key counts,
// so c, d or h pressed during the work choose at once). D runs the user's shell (SHELL, else
// /bin/sh) with the terminal in its normal mode and comes back; H ends the program with exit
// code 1 through HALT. Outside an OptionMenuKeys it does nothing.
void OPTION_MENU();

// Runs just before the menu is written, so that a caller can erase what it keeps on the
// screen, such as a progress line. Empty: nothing.
void set_option_menu_prologue(std::function<void()> prologue);
