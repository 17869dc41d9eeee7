#include "col2curv/table_input.h"

#include "datasubs/datasubs.h"
#include "datasubs/low_bytes.h"

#include <string_view>

namespace {

// One read() brings this much; the passes re-read the whole table many times.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr char kCtrlZ = '\x1a';
static_assert(kBlockSize <= kLongestLine, "a line within one block is never cut");

// What the free-form scanner takes as part of a number.
bool is_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

}  // namespace

std::string_view drop_cut_number(std::string_view line) {
    while (!line.empty() && is_number_char(line.back())) line.remove_suffix(1);
    return line;
}

std::uint64_t TableInput::first_line() const {
    char start[3] = {};
    int error = 0;
    return file_.read_at(start, sizeof start, 0, error) == 3 && std::string_view(start, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

void TableInput::open(const std::string& name) {
    close();
    name_ = name;
    file_ = open_input(name);
    const platform::FileInfo info = file_.info();
    size_ = info.regular ? info.size : 0;
    block_.resize(kBlockSize);
    start_over();
}

void TableInput::start_over() {
    block_start_ = 0;
    pos_ = end_ = 0;
    eof_ = false;
    lf_may_follow_ = false;
    bom_pending_ = true;
    line_number_ = 0;
}

void TableInput::rewind() {
    // A pipe or terminal cannot be read a second time: say so rather than convert half a table.
    if (file_.rewind() != 0) run_error(kErrDiskRead, name_);
    start_over();
}

void TableInput::close() {
    file_.close();  // nothing was written: a failing close of an input loses nothing
}

bool TableInput::fill() {
    if (pos_ < end_) return true;
    if (eof_) return false;
    for (;;) {
        int error = 0;
        const long n = file_.read(block_.data(), block_.size(), error);
        if (n > 0) {
            block_start_ += end_;
            pos_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            block_start_ += end_;
            pos_ = end_ = 0;
            eof_ = true;
            return false;
        }
        run_error(kErrDiskRead, where());
    }
}

bool TableInput::at_end() {
    if (!fill()) return true;
    if (bom_pending_) {
        bom_pending_ = false;
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        if (end_ - pos_ >= kBom.size() && std::string_view(block_.data() + pos_, kBom.size()) == kBom) {
            pos_ += kBom.size();
            if (!fill()) return true;
        }
    }
    if (lf_may_follow_) {
        lf_may_follow_ = false;
        if (block_[pos_] == '\n') {
            ++pos_;
            if (!fill()) return true;
        }
    }
    return block_[pos_] == kCtrlZ;
}

void TableInput::keep(const char* data, std::size_t size) {
    line_length_ += size;
    if (line_cut_) return;
    const std::size_t room = kLongestLine - long_line_.size();
    if (size <= room) {
        long_line_.append(data, size);
        return;
    }
    long_line_.append(data, room);
    line_cut_ = true;
    long_line_.resize(drop_cut_number(long_line_).size());
}

std::string_view TableInput::read_line() {
    line_length_ = 0;
    line_cut_ = false;
    if (at_end()) {
        // Past the end the file gives only empty lines; a Ctrl-Z stays where it is.
        ++line_number_;
        return {};
    }
    long_line_.clear();
    bool spans_blocks = false;
    for (;;) {
        const char* const data = block_.data();
        // Most bytes of a table are above Ctrl-Z; only those at or below need a closer look.
        std::size_t i = datasubs::next_low_byte(data, pos_, end_);
        while (i < end_ && data[i] != '\r' && data[i] != '\n' && data[i] != kCtrlZ)
            i = datasubs::next_low_byte(data, i + 1, end_);
        if (i < end_) {
            const char c = data[i];
            std::string_view line(data + pos_, i - pos_);
            if (spans_blocks) {
                keep(line.data(), line.size());
                line = long_line_;
            } else {
                line_length_ = line.size();
            }
            pos_ = c == kCtrlZ ? i : i + 1;  // the Ctrl-Z stays: it ends the file for at_end
            if (c == '\r') {
                if (pos_ < end_) {
                    if (data[pos_] == '\n') ++pos_;
                } else {
                    lf_may_follow_ = true;  // decided when the next block is there
                }
            }
            ++line_number_;
            return line;
        }
        keep(data + pos_, end_ - pos_);
        spans_blocks = true;
        pos_ = end_;
        if (!fill()) {
            ++line_number_;
            return long_line_;
        }
    }
}

std::string TableInput::where() const { return name_ + " line " + std::to_string(line_number_ + 1); }
