// col2curv: the program's entry.
#include "col2curv/col2curv.h"
#include "datasubs/datasubs.h"
#include "platform/terminal.h"

#include <string_view>

int main(int argc, char* argv[])
{
    // Only as the one and only argument: beside other arguments it is a file name like any other.
    if (argc == 2 && std::string_view(argv[1]) == "--help") return RUN_PROGRAM(argc, argv, WRITE_COL2CURV_USAGE);
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return RUN_PROGRAM(argc, argv, [] { WRITE_CONSOLE_LINE("col2curv " GRAF_VERSION); });
    }
    platform::install_signal_handlers();
    return RUN_PROGRAM(argc, argv, [] { COL2CURV(); });
}
