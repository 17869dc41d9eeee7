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

RuntimeError::RuntimeError(int code, std::string location)
    : ProgramHalt(code),
      location_(std::move(location)),
      report_("Runtime error " + std::to_string(code) + " at " + location_ + ".") {}

void halt(int exit_code) {
    console_out().flush();
    throw ProgramHalt(exit_code);
}

void run_error(int code, std::string_view location) { throw RuntimeError(code, std::string(location)); }

int run_program(int argc, const char* const argv[], const std::function<void()>& body) {
    if (argc > 0 && argv[0] != nullptr) {
        const std::string_view called(argv[0]);
        const std::size_t slash = called.find_last_of('/');
        if (slash + 1 < called.size() || slash == std::string_view::npos)
            set_program_name(std::string(called.substr(slash + 1)));
    }
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
    set_params(std::move(params));

    int exit_code = 0;
    try {
        body();
    } catch (const RuntimeError& error) {
        write_error_line(error.report());
        exit_code = error.code();
    } catch (const ProgramHalt& halt) {
        exit_code = halt.exit_code();
    } catch (const std::exception& error) {
        // Out of memory and the like: still a sentence and a failing exit code.
        write_error_line(std::string("Program halted: ") + error.what());
        exit_code = 1;
    }
    console_out().flush();
    return exit_code;
}

void set_program_name(std::string name) {
    if (!name.empty()) g_program = std::move(name);
}

const std::string& program_name() { return g_program; }

void write_error_line(std::string_view text) {
    if (g_console_out != &std::cout) {
        write_console_line(text);
        return;
    }
    console_out().flush();
    std::string line(text);
    line += '\n';
    platform::write_all(platform::kStandardError, line);  // nothing better to do when it fails
}

void write_prompt(std::string_view text) {
    // Only a person at a terminal reads a prompt; when the keys come from one that standard
    // output is not, the prompt goes to that terminal (joindat a | less, joindat a > log).
    if (g_console_out == &std::cout && platform::is_terminal(platform::kStandardInput) &&
        !platform::same_terminal(platform::kStandardInput, platform::kStandardOutput)) {
        platform::KeyTerminalOutput(platform::kStandardInput).write(text);
        return;
    }
    console_out() << text << std::flush;
}

void set_params(std::vector<std::string> params) { g_params = std::move(params); }

int param_count() { return static_cast<int>(g_params.size()); }

std::string param_str(int k) {
    if (k < 1 || k > param_count()) return {};
    return g_params[static_cast<std::size_t>(k - 1)];
}

void set_console(std::istream& in, std::ostream& out) {
    g_console_in = &in;
    g_console_out = &out;
}

void reset_console() {
    g_console_in = &std::cin;
    g_console_out = &std::cout;
}

std::istream& console_in() { return *g_console_in; }

std::ostream& console_out() { return *g_console_out; }

void write_console_line(std::string_view text) { console_out() << text << '\n'; }

void clear_console_screen() {
    // Only a real terminal gets the escape sequence; a log or a pipe would
    // just collect two stray control codes.
    if (g_console_out == &std::cout && platform::is_terminal(platform::kStandardOutput))
        console_out() << platform::clear_screen_sequence() << std::flush;
}
