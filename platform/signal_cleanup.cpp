/*
 * Keeps up to eight cleanup function pointers and one report pointer in static storage, so a
 * signal handler can read them without locks. Cleanups run newest first, then the report runs if
 * one is set.
 */
#include "platform/signal_cleanup.h"

#include <signal.h>

#include <array>

namespace platform {

namespace {
std::array<SignalCleanup, 8> g_actions{};
volatile sig_atomic_t g_count = 0;
SignalCleanup volatile g_report = nullptr;
}  // namespace

void add_signal_cleanup(SignalCleanup action) noexcept {
    const int count = g_count;
    for (int i = 0; i < count; ++i)
        if (g_actions[static_cast<std::size_t>(i)] == action) return;
    if (count >= static_cast<int>(g_actions.size())) return;
    // The slot is filled before the count makes it visible to a handler.
    g_actions[static_cast<std::size_t>(count)] = action;
    g_count = count + 1;
}

void run_signal_cleanups() noexcept {
    // Counting down from g_count calls the newest action first.
    for (int i = g_count; i > 0; --i) g_actions[static_cast<std::size_t>(i - 1)]();
}

void set_signal_report(SignalCleanup report) noexcept { g_report = report; }

void run_signal_report() noexcept {
    if (SignalCleanup report = g_report) report();
}

}  // namespace platform
