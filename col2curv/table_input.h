// The table being converted, read line by line in large blocks, as often as the passes need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Lines end at CR, CR LF or LF; a Ctrl-Z ends the file; a UTF-8 byte-order mark at its start is
// no part of the first line. Memory holds one block and at most one line of kLongestLine bytes,
// never the table: a longer line is read only that far (every pass cuts it the same way, and a
// number that the cut would split is left out with the rest). Open, read and rewind failures
// throw RuntimeError (through run_error) with the file's name and line.
inline constexpr std::size_t kLongestLine = std::size_t{4} << 20;

// What is left of a line read only as far as kLongestLine: the number that the cut may have
// split goes with the rest.
std::string_view drop_cut_number(std::string_view line);

class TableInput {
public:
    TableInput() = default;
    TableInput(const TableInput&) = delete;
    TableInput& operator=(const TableInput&) = delete;

    void open(const std::string& name);
    void rewind();
    void close();

    // The next line without its line end; at the end of the input an empty line. The view
    // stays valid until the next call of read_line, at_end or REWIND.
    std::string_view read_line();
    // True when nothing but a Ctrl-Z or nothing at all is left. A pass reads a line first and
    // asks afterwards, so an empty input still gives one empty line.
    bool at_end();
    // The whole length of the line last read, and whether read_line gave only its start.
    std::uint64_t line_length() const { return line_length_; }
    bool line_cut() const { return line_cut_; }

    // Bytes of the file taken so far in this pass, and the file's size when it is known (0 for a
    // pipe or device), for the progress line.
    std::uint64_t offset() const { return block_start_ + pos_; }
    std::uint64_t size() const { return size_; }
    // The open file, for threads that read parts of it by offset.
    const platform::File& file() const { return file_; }
    // Where the first line starts: after a byte-order mark, if the file begins with one.
    std::uint64_t first_line() const;

    // "<name> line <n>" for the run-time error report, n being the line that a failed read was
    // after: the one past the last line returned.
    std::string where() const;

private:
    void start_over();  // reading state back to the start of the file
    // Makes at least one byte available unless the file is at its end; false at the end.
    bool fill();
    // Adds a piece of the current line to long_line_, as far as kLongestLine allows.
    void keep(const char* data, std::size_t size);

    platform::File file_;
    std::string name_;
    std::vector<char> block_;
    std::uint64_t block_start_ = 0;  // offset in the file of block_[0]
    std::uint64_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool lf_may_follow_ = false;  // the last line ended with CR; an LF next belongs to it
    bool bom_pending_ = false;    // the start of the file has not been looked at yet
    std::string long_line_;       // a line that did not fit in what was left of the block
    std::uint64_t line_length_ = 0;
    bool line_cut_ = false;
    std::int64_t line_number_ = 0;
};
