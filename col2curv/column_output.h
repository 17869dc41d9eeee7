// The output data file of col2curv, written column by column into places known in advance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

// Every value of the body is 23 characters and CR LF, so value `row` of output line `k` (both
// from 0) lies at HEADER_SIZE + (k * ROW_COUNT + row) * 25, and all lines can be filled in one
// pass over the table. A regular file takes positioned writes; anything else (a pipe, a
// terminal, a device) only appends. Every failure throws RUNTIME_ERROR: open failures with the
// code of the cause, write and close failures with 101.
class COLUMN_OUTPUT {
public:
    COLUMN_OUTPUT() = default;
    COLUMN_OUTPUT(const COLUMN_OUTPUT&) = delete;
    COLUMN_OUTPUT& operator=(const COLUMN_OUTPUT&) = delete;

    // Creates (or truncates) the file.
    void CREATE(const std::string& name);
    bool SEEKABLE() const { return seekable_; }

    // Appends at the end of what was written so far.
    void APPEND(std::string_view bytes);
    // Writes at an offset from the start of the file (SEEKABLE only).
    void WRITE_AT(std::string_view bytes, std::uint64_t offset);
    // Closes the file, reporting a failure, and a file that was deleted while it was written:
    // the data went nowhere, which a run must not pass off as success.
    void CLOSE();

private:
    [[noreturn]] void WRITE_FAILED() const;

    platform::File file_;  // a stop on error closes it; what was written stays as it is
    bool seekable_ = false;
    std::string name_;
};
