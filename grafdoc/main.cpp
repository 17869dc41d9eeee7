// grafdoc: the plotting suite's help viewer.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grafdoc/console.h"
#include "grafdoc/grafdoc.h"
#include "grafdoc/search.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace {

// Writes everything or gives up quietly: a reader that went away (grafdoc | head) is no error.
class Output {
public:
    void write(std::string_view bytes) {
        if (!broken_) broken_ = platform::write_all(platform::kStandardOutput, bytes) != 0;
    }

private:
    bool broken_ = false;
};

class StdinKeys : public grafdoc::KeySource {
public:
    platform::Key read_key(const std::function<void()>& idle) override { return keyboard_.read_key(idle); }
    bool key_waiting() override { return keyboard_.key_waiting(); }
    std::optional<std::string> read_line() override {
        if (platform::is_terminal(platform::kStandardInput)) return std::nullopt;
        std::string line;
        for (;;) {
            if (!keyboard_.key_waiting() && keyboard_.at_end()) return line;
            const platform::Key k = keyboard_.read_key();
            if (k.code == 13) return line;
            if (!k.is_extended()) line.push_back(static_cast<char>(k.code));
        }
    }

private:
    platform::Keyboard keyboard_{platform::kStandardInput};
};

// Keys for a viewer whose output is not a terminal while its input is one: nobody sees a prompt,
// so every wait takes the answer it takes at the end of the input, and the keyboard is left to
// whoever reads the output (grafdoc graf | less).
class NoKeys : public grafdoc::KeySource {
public:
    platform::Key read_key(const std::function<void()>&) override { return platform::Key::character(27); }
    bool key_waiting() override { return false; }
    std::optional<std::string> read_line() override { return std::string(); }
};

// The synopsis for --help: how to call the viewer and the keys of each of its waits.
constexpr std::string_view kHelp = R"(Usage: grafdoc [TOPIC]
       grafdoc -k WORD | --search WORD
       grafdoc --help | --version

The GRAF plotting suite's help viewer. Without TOPIC it shows the menu of
topics under its title bar and asks "Help topic? "; with TOPIC (the first
word only) it shows that one topic and ends. Any abbreviation of a topic
keyword down to its minimum length is taken, in any letter case: dat for
DATA FORMAT, gr for GRAF. Without a terminal the pages come out as plain text.

  -k, --search WORD     list every topic and GRAF option page whose text holds
                        WORD, in any letter case: one line each, the request
                        that opens it (what to type at "Help topic? ", then
                        at "Graf sub-topic?" or the printers' key), a colon
                        and the first line that holds WORD; exit status 1
                        when no page holds it
      --help            display this help and exit
      --version         output version information and exit
      --                end the options

Keys:
  Help topic?           Left, Right, Home, End, Insert (insert or overwrite),
                        Delete and Backspace edit the request; Enter shows
                        the topic; Esc, or Enter on an empty line, ends the
                        program
  -- more --            any key shows the next page; Esc ends the program
  Hit any key to continue...
                        any key goes back to the menu; Esc ends the program
  Graf sub-topic?       an option name (label or /label) and Enter shows
                        its page; an empty line ends the topic
  PRINTERS              E, P, H or 2 shows that printer's page; any other
                        key ends the topic

The topics are listed in grafdoc(1). Full documentation: man grafdoc
)";

// What the command line asks for. Options may stand anywhere before --; the other arguments make
// up the topic request. -k WORD, -kWORD, --search WORD, --search=WORD: WORD may hold blanks when
// quoted.
struct Arguments {
    enum class Action { View, Help, Version, Search, Fault } action = Action::View;
    std::string request;  // View: the words of the topic request, joined by blanks
    std::string word;     // Search
    std::string fault;    // a usage fault: told on standard error, exit status 2
};

Arguments parse_arguments(int argc, char** argv) {
    Arguments args;
    std::vector<std::string_view> operands;
    std::optional<std::string_view> search_option;
    std::optional<std::string_view> word;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options_end || !arg.starts_with('-') || arg == "-") {
            operands.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "--version") {
            args.action = arg == "--help" ? Arguments::Action::Help : Arguments::Action::Version;
            return args;
        } else if (arg == "-k" || arg == "--search") {
            search_option = arg;
            word = i + 1 < argc ? std::optional<std::string_view>(argv[++i]) : std::nullopt;
        } else if (arg.starts_with("--search=")) {
            search_option = "--search";
            word = arg.substr(9);
        } else if (arg.starts_with("-k")) {
            search_option = "-k";
            word = arg.substr(2);
        } else {
            args.action = Arguments::Action::Fault;
            args.fault = "unknown option '" + std::string(arg) + "'";
            return args;
        }
    }
    if (!search_option) {
        for (const std::string_view operand : operands) {
            if (!args.request.empty()) args.request += ' ';
            args.request += operand;
        }
        return args;
    }
    args.action = Arguments::Action::Fault;
    if (!word) {
        args.fault = "option '" + std::string(*search_option) + "' requires an argument";
    } else if (word->empty()) {
        args.fault = "the search word is empty";
    } else if (!operands.empty()) {
        args.fault = "one search word only; quote a phrase: '" + std::string(operands.front()) + "' is one too many";
    } else {
        args.action = Arguments::Action::Search;
        args.word = *word;
    }
    return args;
}

int usage_fault(const std::string& fault) {
    const std::string message = "grafdoc: " + fault + "\nTry 'grafdoc --help' for more information.\n";
    static_cast<void>(platform::write_all(platform::kStandardError, message));
    return 2;
}

int search(const std::string& word) {
    const std::vector<grafdoc::SearchHit> hits = grafdoc::search_help(word);
    std::string text;
    for (const grafdoc::SearchHit& hit : hits) text += hit.request + ": " + hit.line + "\n";
    Output().write(text);
    return hits.empty() ? 1 : 0;
}

}  // namespace

int run(const std::string& tail) {
    const bool draw = platform::is_terminal(platform::kStandardOutput) && !platform::terminal_is_dumb();
    StdinKeys stdin_keys;
    NoKeys no_keys;
    grafdoc::KeySource& keys = !draw && platform::is_terminal(platform::kStandardInput)
                                   ? static_cast<grafdoc::KeySource&>(no_keys)
                                   : stdin_keys;
    grafdoc::Console console(keys);
    grafdoc::ConsoleScope scope(console);

    if (!draw) {
        // Not a terminal, or one that takes no escape sequences: the topic text as plain lines,
        // without frames or prompts at breaks.
        platform::install_signal_handlers();
        Output out;
        console.plain = [&out](std::string_view text) { out.write(text); };
        return grafdoc::run_grafdoc(tail);
    }

    int code = 0;
    {
        platform::TerminalScreen terminal;
        console.present = [&terminal](const platform::Screen& s) { terminal.present(s); };
        code = grafdoc::run_grafdoc(tail);
        terminal.present(console.screen);
    }
    return code;
}

int main(int argc, char** argv) {
    const Arguments args = parse_arguments(argc, argv);
    switch (args.action) {
        case Arguments::Action::Help: Output().write(kHelp); return 0;
        case Arguments::Action::Version: Output().write("grafdoc " GRAF_VERSION "\n"); return 0;
        case Arguments::Action::Fault: return usage_fault(args.fault);
        case Arguments::Action::Search: return search(args.word);
        case Arguments::Action::View: break;
    }
    try {
        return run(args.request);
    } catch (const std::exception& e) {
        // The terminal's owner has already given it back while the exception unwound.
        std::fprintf(stderr, "grafdoc: %s\n", e.what());
        return 1;
    }
}
