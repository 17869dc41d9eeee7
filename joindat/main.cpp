// JoinDat: combines two plot data files of one kind (linear or scatter) into one.
#include "datasubs/datasubs.h"
#include "joindat/joindat.h"
#include "platform/terminal.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHelp = R"(Usage: joindat INFILE1 INFILE2 OUTFILE
Combine two plot data files of the GRAF suite, both linear or both scatter,
into OUTFILE: the lines (or data sets) of INFILE1, then those of INFILE2, under
the header of INFILE1 with the icon specifiers of both; shorter linear lines
are padded with zeros. A name without an extension gets .dat. The name - reads
standard input (kept in a temporary file, since the inputs are read more than
once) or, as OUTFILE, writes standard output. Names left out are asked for;
without any argument the usage text is shown. Messages go to standard error.

      --help     display this help and exit
      --version  output version information and exit
      --         end the options: a later argument that begins with - is a name

Full documentation: man joindat
)";

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<const char*> operands;
    const int code = take_options(argc, argv, {"joindat", kHelp, GRAF_VERSION}, operands);
    if (code >= 0) return code;
    // Ctrl-C and the like must take the unfinished output's temporary file with them.
    platform::install_signal_handlers();
    return run_program(static_cast<int>(operands.size()), operands.data(), joindat);
}
