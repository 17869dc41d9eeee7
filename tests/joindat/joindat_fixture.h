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

// Path of the built program, joined at compile time from the GRAF_BUILD_DIR string literal.
inline const std::string kJoindat = GRAF_BUILD_DIR "/joindat";

// Lines ended by CR LF.
inline std::string crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Base is testing::Test for TEST_F and TestWithParam for parameterized suites, so both kinds share
// these helpers.
template <typename Base = ::testing::Test>
class JoindatDir : public Base {
protected:
    void write(const std::string& name, const std::string& content) const { scratch_.write(name, content); }
    // Reads in binary so CR LF stays as written; nullopt when the file cannot be opened, which
    // lets tests tell a missing output from an empty one.
    std::optional<std::string> Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ProcessResult run(const std::vector<std::string>& args, const std::string& input = "") const {
        return run_process(kJoindat, args, dir_.string(), input);
    }
    // Declared before dir_ so it is constructed first; dir_ is initialised from its path.
    ScratchDir scratch_{"joindat"};
    std::filesystem::path dir_ = scratch_.path();
};
