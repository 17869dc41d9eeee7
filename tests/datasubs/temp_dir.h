// A scratch directory per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TEMP_DIR_TEST : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "datasubs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string PATH(const std::string& name) const { return (dir_ / name).string(); }

    std::string WRITE(const std::string& name, const std::string& content) const {
        std::ofstream(PATH(name), std::ios::binary) << content;
        return PATH(name);
    }

    std::string READ(const std::string& name) const {
        std::ifstream in(PATH(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
};
