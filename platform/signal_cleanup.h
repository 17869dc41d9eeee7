// Actions that must run when a fatal signal ends the program, before it dies of the signal:
// removing a half-written temporary file, giving the terminal back. The handlers that
// install_signal_handlers() sets run them, newest first.
#pragma once

namespace platform {

// Called from a signal handler: only async-signal-safe calls, no allocation, no locks.
using SignalCleanup = void (*)() noexcept;

// Registers `action` once (a second registration of the same action is ignored); at most
// eight actions are kept.
void add_signal_cleanup(SignalCleanup action) noexcept;
void run_signal_cleanups() noexcept;

// One last line for the user, written after the cleanups and after the terminal is given back
// (so that it lands on a clean line of a sane terminal): what became of an unfinished output.
void set_signal_report(SignalCleanup report) noexcept;
void run_signal_report() noexcept;

}  // namespace platform
