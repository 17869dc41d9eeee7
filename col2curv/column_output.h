// The output data file of col2curv, written column by column into places known in advance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datasubs/datasubs.h"

// Every value of the body is 23 characters and CR LF, so value `row` of output line `k` (both
// from 0) lies at HEADER_SIZE + (k * ROW_COUNT + row) * 25, and all lines can be filled in one
// pass over the table. A regular file (written through OUTPUT_FILE's temporary file) takes
// positioned writes; anything else (a pipe, a terminal, a device) only appends. Every failure
// throws RUNTIME_ERROR: open failures with the code of the cause, write and close failures
// with 101. Without CLOSE nothing reaches the output's name.
class COLUMN_OUTPUT {
public:
    COLUMN_OUTPUT() = default;
    COLUMN_OUTPUT(const COLUMN_OUTPUT&) = delete;
    COLUMN_OUTPUT& operator=(const COLUMN_OUTPUT&) = delete;

    void CREATE(const std::string& name);
    bool SEEKABLE() const { return !file_.IS_STREAM(); }
    // Fails at once when the finished file of `bytes` cannot fit.
    void CHECK_SPACE(std::uint64_t bytes) { file_.CHECK_SPACE(bytes); }

    // Appends at the end of what was written so far.
    void APPEND(std::string_view bytes);
    // Writes at an offset from the start of the file (SEEKABLE only).
    void WRITE_AT(std::string_view bytes, std::uint64_t offset);
    // The same for a worker thread, which must not throw: the errno of a failure, else 0. Several
    // threads may write their own places at once.
    int TRY_WRITE_AT(std::string_view bytes, std::uint64_t offset) noexcept
    {
        return file_.FILE().write_all_at(bytes, offset);
    }
    [[noreturn]] void WRITE_FAILED() const { file_.WRITE_FAILED(); }
    // Closes the file and puts it in place, reporting any failure (a temporary file that was
    // deleted while it was written included: the data went nowhere).
    void CLOSE();

private:
    OUTPUT_FILE file_;
};
