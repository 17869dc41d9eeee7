// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

class ScratchDir {
public:
    // In `parent` when given, else in the temporary directory.
    explicit ScratchDir(const std::string& prefix = "grafsuite_test", const std::filesystem::path& parent = {}) {
        const std::filesystem::path in = parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::string pattern = (in / (prefix + "_XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes `content` to the file `name` and returns its full name.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
        return file(name);
    }
    // The file's bytes; empty when it cannot be read.
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    void touch(const std::string& name) const { write(name, ""); }
    void mkdir(const std::string& name) const { std::filesystem::create_directory(path_ / name); }
    // Every name in the directory with its content.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            all[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>()};
        }
        return all;
    }

private:
    std::filesystem::path path_;
};
