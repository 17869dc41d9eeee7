// The options of the data tools: the GNU conventions that users of other tools bring along.
#include "datasubs/datasubs.h"

#include "platform/terminal.h"

#include <string>

namespace {

// An option's text goes out in one write; a failed write is a failed run (joindat --help > /dev/full).
int PRINT(const std::string& text) { return platform::write_all(platform::kStandardOutput, text) == 0 ? 0 : 1; }

// "-3", "-12": a column indicator, not an option.
bool IS_NEGATIVE_NUMBER(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    for (const char c : arg.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

int TAKE_OPTIONS(int argc, const char* const argv[], const TOOL_OPTIONS& tool, std::vector<const char*>& operands) {
    operands.assign(argv, argv + (argc > 0 ? 1 : 0));
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool operand = options_end || arg == STANDARD_STREAM_NAME || !arg.starts_with('-') ||
                             (tool.NEGATIVE_NUMBERS_FROM_THIRD && operands.size() >= 3 && IS_NEGATIVE_NUMBER(arg));
        if (operand) {
            operands.push_back(argv[i]);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help") {
            return PRINT(std::string(tool.HELP));
        } else if (arg == "--version") {
            return PRINT(std::string(tool.NAME) + " " + std::string(tool.VERSION) + "\n");
        } else {
            const std::string name(tool.NAME);
            static_cast<void>(platform::write_all(platform::kStandardError,
                                                  name + ": unknown option '" + std::string(arg) + "'\nTry '" + name +
                                                      " --help' for more information.\n"));
            return 2;
        }
    }
    return -1;
}
