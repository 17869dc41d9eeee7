// Baselines for the joindat benchmark. Each reads the files named on the
// command line, converts every value line and writes the 17-character form to
// standard output (or nowhere), so that joindat can be set beside:
//   stdio   fgets + strtod + printf("% .10E"): the obvious C way
//   convert the whole files read into memory first, then token check + from_chars + FORMAT_REAL17,
//           no I/O at all: the floor that joindat's conversion work sets
#include "datasubs/datasubs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

int STDIO(int argc, char** argv) {
    char line[512];
    for (int i = 2; i < argc; ++i) {
        std::FILE* in = std::fopen(argv[i], "rb");
        if (!in) return 1;
        while (std::fgets(line, sizeof line, in)) {
            char* end = nullptr;
            const double v = std::strtod(line, &end);
            if (end != line) std::printf("% .10E\r\n", v);
        }
        std::fclose(in);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int CONVERT(int argc, char** argv) {
    std::size_t written = 0;
    char out[REAL17_WIDTH];
    for (int i = 2; i < argc; ++i) {
        std::string text;
        std::FILE* in = std::fopen(argv[i], "rb");
        if (!in) return 1;
        char block[1 << 16];
        std::size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
        std::fclose(in);
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t eol = text.find('\n', pos);
            if (eol == std::string::npos) eol = text.size();
            std::string_view line(text.data() + pos, eol - pos);
            while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line.remove_prefix(1);
            while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.remove_suffix(1);
            double v = 0.0;
            if (PARSE_REAL(line, v) && FORMAT_REAL17(v, out)) written += static_cast<unsigned char>(out[1]);
            pos = eol + 1;
        }
    }
    // Keeps the compiler from dropping the loop.
    return written == 1 ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "stdio") == 0) return STDIO(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "convert") == 0) return CONVERT(argc, argv);
    std::fprintf(stderr, "usage: joindat_baseline stdio|convert FILE...\n");
    return 1;
}
