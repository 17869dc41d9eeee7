// The output data file of col2curv, written column by column into places known in advance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datasubs/datasubs.h"

// Every value of the body is 23 characters and CR LF, so value `row` of output line `k` (both
// from 0) lies at HEADER_SIZE + (k * ROW_COUNT + row) * 25, and all lines can be filled in one
// pass over the table. A regular file (written through OutputFile's temporary file) takes
// positioned writes; anything else (a pipe, a terminal, a device) only appends. Every failure
// throws RuntimeError: open failures with the code of the cause, write and close failures
// with 101. Without CLOSE nothing reaches the output's name.
class ColumnOutput {
public:
    ColumnOutput() = default;
    ColumnOutput(const ColumnOutput&) = delete;
    ColumnOutput& operator=(const ColumnOutput&) = delete;

    void create(const std::string& name);
    bool seekable() const { return !file_.is_stream(); }
    // Fails at once when the finished file of `bytes` cannot fit.
    void check_space(std::uint64_t bytes) { file_.check_space(bytes); }

    // Appends at the end of what was written so far.
    void append(std::string_view bytes);
    // Writes at an offset from the start of the file (SEEKABLE only).
    void write_at(std::string_view bytes, std::uint64_t offset);
    // The same for a worker thread, which must not throw: the errno of a failure, else 0. Several
    // threads may write their own places at once.
    int try_write_at(std::string_view bytes, std::uint64_t offset) noexcept {
        return file_.file().write_all_at(bytes, offset);
    }
    [[noreturn]] void write_failed() const { file_.write_failed(); }
    // Closes the file and puts it in place, reporting any failure (a temporary file that was
    // deleted while it was written included: the data went nowhere).
    void close();

private:
    OutputFile file_;
};
