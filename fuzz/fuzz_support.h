// Shared pieces of the fuzz targets: a scratch directory in memory, files
// written from the fuzzer's bytes, and a check that stops the run loudly.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// A finding: libFuzzer keeps the input that led here.
[[noreturn]] inline void FAIL(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) FAIL(what, detail);
}

// One directory per fuzzing process, in memory where the machine has it,
// removed at a normal exit (a crash leaves it for the post-mortem).
inline char g_scratch[256];

inline const std::string& scratch_dir() {
    static const std::string dir = [] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/grafsuite-fuzz-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) {
                std::snprintf(g_scratch, sizeof g_scratch, "%s", pattern.c_str());
                std::atexit([] {
                    std::error_code ignored;
                    std::filesystem::remove_all(g_scratch, ignored);
                });
                return pattern;
            }
        }
        FAIL("no scratch directory");
    }();
    return dir;
}

inline std::string Scratch(const char* name) { return scratch_dir() + "/" + name; }

inline void write_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "cannot create", path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        check(n > 0, "cannot write", path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

inline std::string read_file(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

inline bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace fuzz
