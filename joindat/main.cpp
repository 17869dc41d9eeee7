// JoinDat: combines two plot data files of one kind (linear or scatter) into one.
#include "datasubs/datasubs.h"
#include "joindat/joindat.h"
#include "platform/terminal.h"

#include <string_view>

int main(int argc, char* argv[]) {
    // Only as the one and only argument: beside other arguments it is a file name like any other.
    if (argc == 2 && std::string_view(argv[1]) == "--help") return RUN_PROGRAM(argc, argv, WRITE_USAGE);
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return RUN_PROGRAM(argc, argv, [] { WRITE_CONSOLE_LINE("joindat " GRAF_VERSION); });
    }
    // Ctrl-C and the like must take the unfinished output's temporary file with them.
    platform::install_signal_handlers();
    return RUN_PROGRAM(argc, argv, JOINDAT);
}
