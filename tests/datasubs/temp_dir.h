// A scratch directory per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Fixture that gives each test its own scratch directory through a ScratchDir member and forwards
// file naming, writing and reading to it.
class TempDirTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return scratch_.file(name); }
    std::string write(const std::string& name, const std::string& content) const {
        return scratch_.write(name, content);
    }
    std::string Read(const std::string& name) const { return scratch_.read(name); }

    // Declared before dir_ on purpose: members are built in declaration order, so scratch_ exists
    // when dir_ asks it for its path.
    ScratchDir scratch_{"datasubs"};
    std::filesystem::path dir_ = scratch_.path();
};
