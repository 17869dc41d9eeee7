// A scratch directory per test in which joindat runs as a process.
#pragma once

#include "support/run_process.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

inline const std::string JOINDAT = GRAF_BUILD_DIR "/joindat";

// Lines ended by CR LF.
inline std::string CRLF(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

template <typename BASE = ::testing::Test>
class JOINDAT_DIR : public BASE {
protected:
    void WRITE(const std::string& name, const std::string& content) const { scratch_.write(name, content); }
    std::optional<std::string> READ(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    PROCESS_RESULT RUN(const std::vector<std::string>& args, const std::string& input = "") const {
        return RUN_PROCESS(JOINDAT, args, dir_.string(), input);
    }
    ScratchDir scratch_{"joindat"};
    std::filesystem::path dir_ = scratch_.path();
};
