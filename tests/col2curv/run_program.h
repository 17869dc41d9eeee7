// Running the real col2curv binary in a scratch directory and reading back what it did.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/scratch_dir.h"

namespace col2curv_test {

inline const std::string kBinary = GRAF_BUILD_DIR "/col2curv";

using RunResult = ProcessResult;
using ::ScratchDir;

// Runs col2curv in `dir` with standard input from `stdin_file` (default /dev/null).
inline RunResult RunCol2Curv(const ScratchDir& dir, const std::vector<std::string>& args,
                             const std::string& stdin_file = "/dev/null") {
    return run_process(kBinary, args, dir.path().string(), "", 120, rlim_t{1} << 30, 0, stdin_file);
}

// Joins lines, each ended by CR LF as the data files have them.
inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// Joins console lines, each ended by LF.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace col2curv_test
