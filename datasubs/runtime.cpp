// Program end, the run-time error report, the command line and the console.
#include "datasubs/datasubs.h"

#include "platform/terminal.h"

#include <iostream>
#include <utility>

namespace {

std::vector<std::string> g_params;
std::string g_program = "datasubs";
std::istream* g_console_in = &std::cin;
std::ostream* g_console_out = &std::cout;

}  // namespace

RUNTIME_ERROR::RUNTIME_ERROR(int code, std::string location)
    : PROGRAM_HALT(code),
      location_(std::move(location)),
      report_("Runtime error " + std::to_string(code) + " at " + location_ + ".") {}

void HALT(int exit_code) {
    CONSOLE_OUT().flush();
    throw PROGRAM_HALT(exit_code);
}

void RUN_ERROR(int code, std::string_view location) { throw RUNTIME_ERROR(code, std::string(location)); }

int RUN_PROGRAM(int argc, const char* const argv[], const std::function<void()>& body) {
    if (argc > 0 && argv[0] != nullptr) {
        const std::string_view called(argv[0]);
        const std::size_t slash = called.find_last_of('/');
        if (slash + 1 < called.size() || slash == std::string_view::npos) SET_PROGRAM_NAME(std::string(called.substr(slash + 1)));
    }
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
    SET_PARAMS(std::move(params));

    int exit_code = 0;
    try {
        body();
    } catch (const RUNTIME_ERROR& error) {
        WRITE_ERROR_LINE(error.REPORT());
        exit_code = error.CODE();
    } catch (const PROGRAM_HALT& halt) {
        exit_code = halt.EXIT_CODE();
    } catch (const std::exception& error) {
        // Out of memory and the like: still a sentence and a failing exit code.
        WRITE_ERROR_LINE(std::string("Program halted: ") + error.what());
        exit_code = 1;
    }
    CONSOLE_OUT().flush();
    return exit_code;
}

void SET_PROGRAM_NAME(std::string name) {
    if (!name.empty()) g_program = std::move(name);
}

const std::string& PROGRAM_NAME() { return g_program; }

void WRITE_ERROR_LINE(std::string_view text) {
    if (g_console_out != &std::cout) {
        WRITE_CONSOLE_LINE(text);
        return;
    }
    CONSOLE_OUT().flush();
    std::string line(text);
    line += '\n';
    platform::write_all(platform::kStandardError, line);  // nothing better to do when it fails
}

void WRITE_PROMPT(std::string_view text) {
    // Only a person at a terminal reads a prompt; when the keys come from one that standard
    // output is not, the prompt goes to that terminal (joindat a | less, joindat a > log).
    if (g_console_out == &std::cout && platform::is_terminal(platform::kStandardInput) &&
        !platform::same_terminal(platform::kStandardInput, platform::kStandardOutput)) {
        platform::KeyTerminalOutput(platform::kStandardInput).write(text);
        return;
    }
    CONSOLE_OUT() << text << std::flush;
}

void SET_PARAMS(std::vector<std::string> params) { g_params = std::move(params); }

int PARAM_COUNT() { return static_cast<int>(g_params.size()); }

std::string PARAM_STR(int k) {
    if (k < 1 || k > PARAM_COUNT()) return {};
    return g_params[static_cast<std::size_t>(k - 1)];
}

void SET_CONSOLE(std::istream& in, std::ostream& out) {
    g_console_in = &in;
    g_console_out = &out;
}

void RESET_CONSOLE() {
    g_console_in = &std::cin;
    g_console_out = &std::cout;
}

std::istream& CONSOLE_IN() { return *g_console_in; }

std::ostream& CONSOLE_OUT() { return *g_console_out; }

void WRITE_CONSOLE_LINE(std::string_view text) { CONSOLE_OUT() << text << '\n'; }

void CLEAR_CONSOLE_SCREEN() {
    // Only a real terminal gets the escape sequence; a log or a pipe would
    // just collect two stray control codes.
    if (g_console_out == &std::cout && platform::is_terminal(platform::kStandardOutput)) CONSOLE_OUT() << platform::clear_screen_sequence() << std::flush;
}
