// col2curv: the program's entry.
#include "col2curv/col2curv.h"
#include "datasubs/datasubs.h"
#include "platform/terminal.h"

#include <string_view>
#include <vector>

namespace {

// Printed for --help. take_options receives it together with the program's name and version.
constexpr std::string_view kHelp = R"(Usage: col2curv INFILE OUTFILE [COLUMN]...
Convert a table of numbers in the text file INFILE into the linear plot data
file OUTFILE: every COLUMN (all columns when none is given) becomes one line
(curve), in the order given, and every row that holds as many numbers as the
fullest row becomes one point. A name without an extension gets .dat. The name
- reads standard input (kept in a temporary file, since the table is read more
than once) or, as OUTFILE, writes standard output. With fewer than two names
the usage text is shown. A key pressed during the run opens a menu: D runs
$SHELL, H halts, C continues. Messages go to standard error.

      --help     display this help and exit
      --version  output version information and exit
      --         end the options: a later argument that begins with - is a name

Full documentation: man col2curv
)";

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<const char*> operands;
    // A code of 0 or more ends the run at once and main returns it. A negative code means the
    // remaining names were collected in operands.
    const int code = take_options(argc, argv, {"col2curv", kHelp, GRAF_VERSION, true}, operands);
    if (code >= 0) return code;
    // Installed only after the options are handled, so help and version output run without them.
    platform::install_signal_handlers();
    // run_program gets the operand count and array, and runs col2curv with its default column
    // memory as the program's body.
    return run_program(static_cast<int>(operands.size()), operands.data(), [] { col2curv(); });
}
