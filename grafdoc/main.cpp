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

The topics are listed in grafdoc(1).
)";

// grafdoc -k WORD, -kWORD, --search WORD, --search=WORD: WORD may hold blanks when quoted.
struct SearchArguments {
    std::string word;
    std::string error;  // a usage fault: told on standard error, exit status 2
};

std::optional<SearchArguments> search_arguments(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    std::string_view option;
    std::optional<std::string_view> word;
    int next = 2;
    if (first == "-k" || first == "--search") {
        option = first;
        if (argc > 2) word = argv[next++];
    } else if (first.starts_with("--search=")) {
        option = "--search";
        word = first.substr(9);
    } else if (first.starts_with("-k")) {
        option = "-k";
        word = first.substr(2);
    } else {
        return std::nullopt;
    }
    SearchArguments args;
    if (!word) {
        args.error = "option '" + std::string(option) + "' requires an argument";
    } else if (word->empty()) {
        args.error = "the search word is empty";
    } else if (next < argc) {
        args.error = "one search word only; quote a phrase: '" + std::string(argv[next]) + "' is one too many";
    } else {
        args.word = *word;
    }
    return args;
}

int search(const SearchArguments& args) {
    if (!args.error.empty()) {
        const std::string message =
            "grafdoc: " + args.error + "\nTry 'grafdoc --help' for more information.\n";
        static_cast<void>(platform::write_all(platform::kStandardError, message));
        return 2;
    }
    const std::vector<grafdoc::SearchHit> hits = grafdoc::SEARCH_HELP(args.word);
    std::string text;
    for (const grafdoc::SearchHit& hit : hits) text += hit.request + ": " + hit.line + "\n";
    Output().write(text);
    return hits.empty() ? 1 : 0;
}

}  // namespace

int run(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }

    const bool draw = platform::is_terminal(platform::kStandardOutput) && !platform::terminal_is_dumb();
    StdinKeys stdin_keys;
    NoKeys no_keys;
    grafdoc::KeySource& keys =
        !draw && platform::is_terminal(platform::kStandardInput) ? static_cast<grafdoc::KeySource&>(no_keys)
                                                                 : stdin_keys;
    grafdoc::Console console(keys);
    grafdoc::ConsoleScope scope(console);

    if (!draw) {
        // Not a terminal, or one that takes no escape sequences: the topic text as plain lines,
        // without frames or prompts at breaks.
        platform::install_signal_handlers();
        Output out;
        console.plain = [&out](std::string_view text) { out.write(text); };
        return grafdoc::RUN_GRAFDOC(tail);
    }

    int code = 0;
    {
        platform::TerminalScreen terminal;
        console.present = [&terminal](const platform::Screen& s) { terminal.present(s); };
        code = grafdoc::RUN_GRAFDOC(tail);
        terminal.present(console.screen);
    }
    return code;
}

int main(int argc, char** argv) {
    // Only as the one and only argument; no topic keyword begins with a minus sign.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        Output().write(kHelp);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        Output().write("grafdoc " GRAF_VERSION "\n");
        return 0;
    }
    if (const auto args = search_arguments(argc, argv)) return search(*args);
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // The terminal's owner has already given it back while the exception unwound.
        std::fprintf(stderr, "grafdoc: %s\n", e.what());
        return 1;
    }
}
