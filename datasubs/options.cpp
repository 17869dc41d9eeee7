// The options of the data tools: the GNU conventions that users of other tools bring along.
#include "datasubs/datasubs.h"

#include "platform/terminal.h"

#include <string>

namespace {

// An option's text goes out in one write; a failed write is a failed run (joindat --help > /dev/full).
int print(const std::string& text) { return platform::write_all(platform::kStandardOutput, text) == 0 ? 0 : 1; }

// "-3", "-12": a column indicator, not an option.
bool is_negative_number(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    for (const char c : arg.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

int take_options(int argc, const char* const argv[], const ToolOptions& tool, std::vector<const char*>& operands) {
    operands.assign(argv, argv + (argc > 0 ? 1 : 0));
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool operand = options_end || arg == kStandardStreamName || !arg.starts_with('-') ||
                             (tool.negative_numbers_from_third && operands.size() >= 3 && is_negative_number(arg));
        if (operand) {
            operands.push_back(argv[i]);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help") {
            return print(std::string(tool.help));
        } else if (arg == "--version") {
            return print(std::string(tool.name) + " " + std::string(tool.version) + "\n");
        } else {
            const std::string name(tool.name);
            static_cast<void>(platform::write_all(platform::kStandardError, name + ": unknown option '" +
                                                                                std::string(arg) + "'\nTry '" + name +
                                                                                " --help' for more information.\n"));
            return 2;
        }
    }
    return -1;
}
