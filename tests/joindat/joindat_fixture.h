// A scratch directory per test in which joindat runs as a process.
#pragma once

#include "run_process.h"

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
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "joindat-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    void WRITE(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    std::optional<std::string> READ(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    PROCESS_RESULT RUN(const std::vector<std::string>& args, const std::string& input = "") const {
        return RUN_PROCESS(JOINDAT, args, dir_.string(), input);
    }
    std::filesystem::path dir_;
};
