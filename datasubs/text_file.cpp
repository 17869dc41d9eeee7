// Buffered text files and the field readers of the data format.
//
// Data files run to gigabytes, so both directions move large blocks through
// one fixed buffer and split lines in place: memory stays constant and the
// time goes into number conversion rather than system calls.
#include "datasubs/datasubs.h"
#include "datasubs/low_bytes.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <stdexcept>

namespace {

// The fuzz build makes the blocks tiny, so that inputs of a few hundred bytes
// reach every refill, every line that straddles two blocks and every cut.
#ifndef DATASUBS_INPUT_BLOCK
#define DATASUBS_INPUT_BLOCK (std::size_t{1} << 20)
#endif
#ifndef DATASUBS_OUTPUT_BLOCK
#define DATASUBS_OUTPUT_BLOCK (std::size_t{1} << 20)
#endif
constexpr std::size_t kInputBlock = DATASUBS_INPUT_BLOCK;
constexpr std::size_t kOutputBlock = DATASUBS_OUTPUT_BLOCK;
constexpr char kCtrlZ = '\x1a';

}  // namespace

// The DOS codes that users of these tools know from their reports.
int open_error_code(int err, const std::string& name) {
    switch (err) {
        case ENOENT: return platform::parent_is_directory(name) ? kErrFileNotFound : kErrPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return kErrPathNotFound;
        case EMFILE:
        case ENFILE: return 4;  // too many open files
        default: return kErrAccessDenied;
    }
}

// ---------------------------------------------------------------------------
// Opening an input
// ---------------------------------------------------------------------------

namespace {

// Copies everything `read` gives into an unnamed temporary file, rewound for reading.
// read(buffer, size) returns the bytes read, 0 at the end, -1 after a failure.
template <typename Read>
platform::File copy_to_temporary(const std::string& name, Read read) {
    std::string dir;
    int error = 0;
    platform::File copy = platform::File::unnamed_temporary(dir, error);
    const std::string where = name + " (copied to " + dir + ")";
    if (!copy.is_open()) run_error(open_error_code(error, dir + "/"), where);
    std::vector<char> buffer(kInputBlock);
    for (;;) {
        const long got = read(buffer.data(), buffer.size());
        if (got < 0) run_error(kErrDiskRead, name);
        if (got == 0) break;
        if (copy.write_all(std::string_view(buffer.data(), static_cast<std::size_t>(got))) != 0) {
            run_error(kErrDiskWrite, where);
        }
    }
    if (copy.rewind() != 0) run_error(kErrDiskWrite, where);
    return copy;
}

// Standard input is read once, however often - is opened; the copy lives as long as the run.
platform::File& standard_input_copy() {
    static platform::File copy;
    if (!copy.is_open()) {
        // Through the console stream: a name typed at a prompt may have brought the data that
        // follows it into the stream's buffer.
        std::istream& in = console_in();
        copy = copy_to_temporary(std::string(kStandardStreamName), [&in](char* buffer, std::size_t size) -> long {
            if (in.bad()) return -1;
            in.read(buffer, static_cast<std::streamsize>(size));
            if (in.bad()) return -1;
            return static_cast<long>(in.gcount());
        });
    }
    return copy;
}

}  // namespace

platform::File open_input(const std::string& name) {
    int error = 0;
    if (name == kStandardStreamName) {
        platform::File again = standard_input_copy().open_again(error);
        if (!again.is_open()) run_error(open_error_code(error, name), name);
        return again;
    }
    platform::File file = platform::File::open_read(name, error);
    if (!file.is_open()) run_error(open_error_code(error, name), name);
    const platform::FileInfo info = file.info();
    if (info.directory) run_error(kErrAccessDenied, name);
    if (info.pipe) {
        // Read directly the first time, so that a long first pass shows its progress and takes
        // keys like any other; the copy is made on the way.
        std::string dir;
        platform::File spool = platform::File::unnamed_temporary(dir, error);
        if (!spool.is_open()) run_error(open_error_code(error, dir + "/"), name + " (copied to " + dir + ")");
        file.spool_into(std::move(spool));
    }
    return file;
}

// ---------------------------------------------------------------------------
// TextInput
// ---------------------------------------------------------------------------

struct TextInput::Impl {
    std::string name;
    platform::File file;
    std::vector<char> buf;
    std::size_t pos = 0;
    std::size_t end = 0;
    bool at_eof = false;     // nothing more to read: end of the file or a Ctrl-Z
    bool after_cr = false;   // the last line ended in CR; an LF next belongs to it
    bool skip_rest = false;  // the last line was cut; its remainder is still unread
    bool token_cut = false;  // the last token ran into the cut of an overlong line
    bool line_cut = false;
    bool bom_checked = false;
    std::int64_t line = 0;
    std::uint64_t buf_offset = 0;  // file offset of buf[0]

    void reset() {
        pos = end = 0;
        buf_offset = 0;
        at_eof = after_cr = skip_rest = token_cut = line_cut = bom_checked = false;
        line = 0;
    }

    // Editors on some systems start a UTF-8 file with a byte-order mark; it would otherwise
    // glue itself to the first count and make it malformed.
    void skip_bom() {
        bom_checked = true;
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        while (end - pos < kBom.size() && !at_eof && end - pos < buf.size()) {
            const std::size_t before = end - pos;
            fill();
            if (end - pos == before) break;
        }
        if (end - pos >= kBom.size() && std::string_view(buf.data() + pos, kBom.size()) == kBom) pos += kBom.size();
    }

    // Moves the unread bytes to the front and reads one more block behind them.
    void fill() {
        if (pos > 0) {
            std::memmove(buf.data(), buf.data() + pos, end - pos);
            end -= pos;
            buf_offset += pos;
            pos = 0;
        }
        if (at_eof || end == buf.size()) return;
        int error = 0;
        const long got = file.read(buf.data() + end, buf.size() - end, error);
        if (got < 0) run_error(kErrDiskRead, name + " line " + std::to_string(line));
        if (got == 0) {
            at_eof = true;
            return;
        }
        const auto fresh = static_cast<std::size_t>(got);
        if (const void* z = std::memchr(buf.data() + end, kCtrlZ, fresh)) {
            end = static_cast<std::size_t>(static_cast<const char*>(z) - buf.data());
            at_eof = true;
        } else {
            end += fresh;
        }
    }

    // True when a byte is available at pos.
    bool have_byte() {
        if (pos < end) return true;
        fill();
        return pos < end;
    }

    // The rest of the current line, up to its line end or a cut: the whole
    // line for read_line, or the part after a cut. False when nothing is left.
    bool next_piece(std::string_view& piece) {
        line_cut = false;
        std::size_t scanned = 0;
        for (;;) {
            // Line ends are rare among a line's bytes: looked for eight bytes at a time.
            std::size_t i = datasubs::next_low_byte(buf.data(), pos + scanned, end);
            while (i < end && buf[i] != '\r' && buf[i] != '\n') i = datasubs::next_low_byte(buf.data(), i + 1, end);
            if (i < end) {
                piece = std::string_view(buf.data() + pos, i - pos);
                after_cr = buf[i] == '\r';
                pos = i + 1;
                return true;
            }
            if (at_eof) {
                if (pos == end) return false;
                piece = std::string_view(buf.data() + pos, end - pos);
                pos = end;
                return true;
            }
            if (pos == 0 && end == buf.size()) {
                // Longer than the whole buffer: hand out what fits.
                piece = std::string_view(buf.data(), end);
                pos = end;
                skip_rest = true;
                line_cut = true;
                return true;
            }
            scanned = end - pos;
            fill();
        }
    }

    // Finishes what the previous line left: its LF after a CR, or the part
    // of an overlong line beyond the cut.
    void settle() {
        while (skip_rest) {
            if (!have_byte()) {
                skip_rest = false;
                break;
            }
            while (pos < end && buf[pos] != '\r' && buf[pos] != '\n') ++pos;
            if (pos < end) {
                after_cr = buf[pos] == '\r';
                ++pos;
                skip_rest = false;
            }
        }
        if (after_cr) {
            after_cr = false;
            if (have_byte() && buf[pos] == '\n') ++pos;
        }
    }
};

TextInput::TextInput() : impl_(std::make_unique<Impl>()) {}

TextInput::~TextInput() = default;

void TextInput::open(const std::string& name) {
    close();
    impl_->name = name;
    impl_->file = open_input(name);
    impl_->buf.resize(kInputBlock);
    impl_->reset();
}

void TextInput::rewind() {
    if (!impl_->file.is_open()) return;
    if (impl_->file.rewind() != 0) run_error(kErrDiskRead, impl_->name);
    impl_->reset();
}

void TextInput::close() {
    impl_->file.close();
    impl_->reset();
}

bool TextInput::is_open() const { return impl_->file.is_open(); }

const std::string& TextInput::name() const { return impl_->name; }

bool TextInput::read_line(std::string_view& line) {
    Impl& f = *impl_;
    if (!f.file.is_open()) return false;
    if (!f.bom_checked) f.skip_bom();
    f.settle();
    if (!f.next_piece(line)) return false;
    ++f.line;
    return true;
}

namespace {

std::size_t first_non_blank(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    return i;
}

}  // namespace

bool TextInput::read_token(std::string_view& token) {
    Impl& f = *impl_;
    std::string_view line;
    while (read_line(line)) {
        std::size_t i = first_non_blank(line);
        // An overlong line that is blank up to its cut may hold the number
        // beyond it; skipping the rest would silently take the next line's
        // number in its place.
        while (i == line.size() && f.line_cut) {
            f.skip_rest = false;
            if (!f.next_piece(line)) break;
            i = first_non_blank(line);
        }
        if (i == line.size()) continue;
        std::size_t j = i;
        while (j < line.size() && static_cast<unsigned char>(line[j]) > ' ') ++j;
        token = line.substr(i, j - i);
        f.token_cut = f.line_cut && j == line.size();
        return true;
    }
    token = {};
    f.token_cut = false;
    return false;
}

bool TextInput::token_cut() const { return impl_->token_cut; }

std::int64_t TextInput::line_number() const { return impl_->line; }

std::string TextInput::where() const { return impl_->name + " line " + std::to_string(impl_->line); }

bool TextInput::next_line_at(std::uint64_t& offset) {
    Impl& f = *impl_;
    if (!f.file.is_open() || !f.file.info().regular) return false;
    if (!f.bom_checked) f.skip_bom();
    f.settle();
    if (f.at_eof) return false;
    offset = f.buf_offset + f.pos;
    return true;
}

void TextInput::continue_at(std::uint64_t offset, std::int64_t line, bool after_cr) {
    Impl& f = *impl_;
    if (const int error = f.file.seek(offset); error != 0)
        run_error(kErrDiskRead, f.name + " line " + std::to_string(line));
    f.reset();
    f.bom_checked = true;
    f.buf_offset = offset;
    f.line = line;
    f.after_cr = after_cr;
}

const platform::File& TextInput::file() const { return impl_->file; }

std::size_t TextInput::line_piece() { return kInputBlock; }

// ---------------------------------------------------------------------------
// TextOutput
// ---------------------------------------------------------------------------

struct TextOutput::Impl {
    OutputFile out;
    std::vector<char> buf;
    std::size_t used = 0;
    std::uint64_t flushed = 0;  // bytes handed to the file so far

    // A regular file takes positioned writes throughout, so that stretches left to other
    // threads (RESERVE) can lie between the parts written here.
    void write_all(const char* data, std::size_t size) {
        const std::string_view bytes(data, size);
        if ((out.is_stream() ? out.file().write_all(bytes) : out.file().write_all_at(bytes, flushed)) != 0) {
            out.write_failed();
        }
        flushed += size;
    }

    void flush() {
        const std::size_t size = used;
        used = 0;
        write_all(buf.data(), size);
    }

    // Room for n more bytes in the buffer.
    char* reserve(std::size_t n) {
        if (buf.size() - used < n) flush();
        return buf.data() + used;
    }
};

TextOutput::TextOutput() : impl_(std::make_unique<Impl>()) {}

TextOutput::~TextOutput() = default;

void TextOutput::create(const std::string& name) {
    if (impl_->out.is_open()) close();
    impl_->used = 0;
    impl_->flushed = 0;
    impl_->out.create(name);
    impl_->buf.resize(kOutputBlock);
}

void TextOutput::close() {
    if (!impl_->out.is_open()) return;
    impl_->flush();
    impl_->out.commit();
}

void TextOutput::check_space(std::uint64_t more) {
    const std::uint64_t so_far = impl_->flushed + impl_->used;
    impl_->out.check_space(more > std::numeric_limits<std::uint64_t>::max() - so_far
                               ? std::numeric_limits<std::uint64_t>::max()
                               : so_far + more);
}

bool TextOutput::is_open() const { return impl_->out.is_open(); }

const std::string& TextOutput::name() const { return impl_->out.name(); }

bool TextOutput::seekable() const { return impl_->out.is_open() && !impl_->out.is_stream(); }

std::uint64_t TextOutput::reserve(std::uint64_t bytes) {
    impl_->flush();
    const std::uint64_t at = impl_->flushed;
    impl_->flushed += bytes;
    return at;
}

int TextOutput::try_write_at(std::string_view bytes, std::uint64_t offset) noexcept {
    return impl_->out.file().write_all_at(bytes, offset);
}

void TextOutput::write_failed() const { impl_->out.write_failed(); }

void TextOutput::write_line(std::string_view text) {
    Impl& f = *impl_;
    if (text.size() + 2 > f.buf.size()) {
        f.flush();
        f.write_all(text.data(), text.size());
        f.write_all("\r\n", 2);
        return;
    }
    char* o = f.reserve(text.size() + 2);
    std::memcpy(o, text.data(), text.size());
    o[text.size()] = '\r';
    o[text.size() + 1] = '\n';
    f.used += text.size() + 2;
}

void TextOutput::write_bytes(std::string_view bytes) {
    Impl& f = *impl_;
    if (bytes.size() > f.buf.size()) {
        f.flush();
        f.write_all(bytes.data(), bytes.size());
        return;
    }
    std::memcpy(f.reserve(bytes.size()), bytes.data(), bytes.size());
    f.used += bytes.size();
}

void TextOutput::write_int_line(std::int64_t value) {
    Impl& f = *impl_;
    char* o = f.reserve(24);
    const auto r = std::to_chars(o, o + 22, value);
    r.ptr[0] = '\r';
    r.ptr[1] = '\n';
    f.used += static_cast<std::size_t>(r.ptr - o) + 2;
}

bool TextOutput::write_real17_line(double value) {
    Impl& f = *impl_;
    char* o = f.reserve(kReal17Width + 2);
    if (!FORMAT_REAL17(value, o)) return false;
    o[kReal17Width] = '\r';
    o[kReal17Width + 1] = '\n';
    f.used += kReal17Width + 2;
    return true;
}

void TextOutput::write_real23_line(double value) {
    Impl& f = *impl_;
    char* o = f.reserve(kReal23Width + 2);
    if (!FORMAT_REAL23(value, o)) throw std::invalid_argument("a value that is not finite cannot be written");
    o[kReal23Width] = '\r';
    o[kReal23Width + 1] = '\n';
    f.used += kReal23Width + 2;
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

namespace {

template <typename T, typename Parse>
FieldStatus read_number(TextInput& file, T& value, Parse parse) {
    std::string_view token;
    if (!file.read_token(token)) {
        value = 0;
        return FieldStatus::EndOfFile;
    }
    // A token that runs into the cut of an overlong line may be missing digits.
    if (file.token_cut() || !parse(token, value)) {
        value = 0;
        return FieldStatus::Malformed;
    }
    return FieldStatus::Ok;
}

}  // namespace

FieldStatus read_int_field(TextInput& file, std::int32_t& value) {
    return read_number(file, value, [](std::string_view t, std::int32_t& v) { return parse_int32(t, v); });
}

FieldStatus read_int16_field(TextInput& file, std::int16_t& value) {
    return read_number(file, value, [](std::string_view t, std::int16_t& v) { return parse_int16(t, v); });
}

FieldStatus read_real_field(TextInput& file, double& value) {
    return read_number(file, value, [](std::string_view t, double& v) { return parse_real(t, v); });
}

bool read_text_field(TextInput& file, std::string& text) {
    std::string_view line;
    if (!file.read_line(line)) {
        text.clear();
        return false;
    }
    text.assign(line.substr(0, kShortStringMax));
    return true;
}
