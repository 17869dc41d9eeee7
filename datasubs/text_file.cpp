// Buffered text files and the field readers of the data format.
//
// Data files run to gigabytes, so both directions move large blocks through
// one fixed buffer and split lines in place: memory stays constant and the
// time goes into number conversion rather than system calls.
#include "datasubs/datasubs.h"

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
constexpr std::size_t INPUT_BLOCK = DATASUBS_INPUT_BLOCK;
constexpr std::size_t OUTPUT_BLOCK = DATASUBS_OUTPUT_BLOCK;
constexpr char CTRL_Z = '\x1a';

}  // namespace

// The DOS codes that users of these tools know from their reports.
int OPEN_ERROR_CODE(int err, const std::string& name) {
    switch (err) {
    case ENOENT:
        return platform::parent_is_directory(name) ? ERR_FILE_NOT_FOUND : ERR_PATH_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ERR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
        return 4;  // too many open files
    default:
        return ERR_ACCESS_DENIED;
    }
}

// ---------------------------------------------------------------------------
// Opening an input
// ---------------------------------------------------------------------------

namespace {

// Copies everything `read` gives into an unnamed temporary file, rewound for reading.
// read(buffer, size) returns the bytes read, 0 at the end, -1 after a failure.
template <typename READ>
platform::File COPY_TO_TEMPORARY(const std::string& name, READ read) {
    std::string dir;
    int error = 0;
    platform::File copy = platform::File::unnamed_temporary(dir, error);
    const std::string where = name + " (copied to " + dir + ")";
    if (!copy.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, dir + "/"), where);
    std::vector<char> buffer(INPUT_BLOCK);
    for (;;) {
        const long got = read(buffer.data(), buffer.size());
        if (got < 0) RUN_ERROR(ERR_DISK_READ, name);
        if (got == 0) break;
        if (copy.write_all(std::string_view(buffer.data(), static_cast<std::size_t>(got))) != 0) {
            RUN_ERROR(ERR_DISK_WRITE, where);
        }
    }
    if (copy.rewind() != 0) RUN_ERROR(ERR_DISK_WRITE, where);
    return copy;
}

// Standard input is read once, however often - is opened; the copy lives as long as the run.
platform::File& STANDARD_INPUT_COPY() {
    static platform::File copy;
    if (!copy.is_open()) {
        // Through the console stream: a name typed at a prompt may have brought the data that
        // follows it into the stream's buffer.
        std::istream& in = CONSOLE_IN();
        copy = COPY_TO_TEMPORARY(std::string(STANDARD_STREAM_NAME), [&in](char* buffer, std::size_t size) -> long {
            if (in.bad()) return -1;
            in.read(buffer, static_cast<std::streamsize>(size));
            if (in.bad()) return -1;
            return static_cast<long>(in.gcount());
        });
    }
    return copy;
}

}  // namespace

platform::File OPEN_INPUT(const std::string& name) {
    int error = 0;
    if (name == STANDARD_STREAM_NAME) {
        platform::File again = STANDARD_INPUT_COPY().open_again(error);
        if (!again.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, name), name);
        return again;
    }
    platform::File file = platform::File::open_read(name, error);
    if (!file.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, name), name);
    const platform::FileInfo info = file.info();
    if (info.directory) RUN_ERROR(ERR_ACCESS_DENIED, name);
    if (info.pipe) {
        // Read directly the first time, so that a long first pass shows its progress and takes
        // keys like any other; the copy is made on the way.
        std::string dir;
        platform::File spool = platform::File::unnamed_temporary(dir, error);
        if (!spool.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, dir + "/"), name + " (copied to " + dir + ")");
        file.spool_into(std::move(spool));
    }
    return file;
}

// ---------------------------------------------------------------------------
// TEXT_INPUT
// ---------------------------------------------------------------------------

struct TEXT_INPUT::IMPL {
    std::string name;
    platform::File file;
    std::vector<char> buf;
    std::size_t pos = 0;
    std::size_t end = 0;
    bool at_eof = false;       // nothing more to read: end of the file or a Ctrl-Z
    bool after_cr = false;     // the last line ended in CR; an LF next belongs to it
    bool skip_rest = false;    // the last line was cut; its remainder is still unread
    bool token_cut = false;    // the last token ran into the cut of an overlong line
    bool line_cut = false;
    bool bom_checked = false;
    std::int64_t line = 0;
    std::uint64_t buf_offset = 0;  // file offset of buf[0]

    void RESET() {
        pos = end = 0;
        buf_offset = 0;
        at_eof = after_cr = skip_rest = token_cut = line_cut = bom_checked = false;
        line = 0;
    }

    // Editors on some systems start a UTF-8 file with a byte-order mark; it would otherwise
    // glue itself to the first count and make it malformed.
    void SKIP_BOM() {
        bom_checked = true;
        constexpr std::string_view BOM = "\xEF\xBB\xBF";
        while (end - pos < BOM.size() && !at_eof && end - pos < buf.size()) {
            const std::size_t before = end - pos;
            FILL();
            if (end - pos == before) break;
        }
        if (end - pos >= BOM.size() && std::string_view(buf.data() + pos, BOM.size()) == BOM) pos += BOM.size();
    }

    // Moves the unread bytes to the front and reads one more block behind them.
    void FILL() {
        if (pos > 0) {
            std::memmove(buf.data(), buf.data() + pos, end - pos);
            end -= pos;
            buf_offset += pos;
            pos = 0;
        }
        if (at_eof || end == buf.size()) return;
        int error = 0;
        const long got = file.read(buf.data() + end, buf.size() - end, error);
        if (got < 0) RUN_ERROR(ERR_DISK_READ, name + " line " + std::to_string(line));
        if (got == 0) {
            at_eof = true;
            return;
        }
        const auto fresh = static_cast<std::size_t>(got);
        if (const void* z = std::memchr(buf.data() + end, CTRL_Z, fresh)) {
            end = static_cast<std::size_t>(static_cast<const char*>(z) - buf.data());
            at_eof = true;
        } else {
            end += fresh;
        }
    }

    // True when a byte is available at pos.
    bool HAVE_BYTE() {
        if (pos < end) return true;
        FILL();
        return pos < end;
    }

    // The rest of the current line, up to its line end or a cut: the whole
    // line for READ_LINE, or the part after a cut. False when nothing is left.
    bool NEXT_PIECE(std::string_view& piece) {
        line_cut = false;
        std::size_t scanned = 0;
        for (;;) {
            std::size_t i = pos + scanned;
            while (i < end && buf[i] != '\r' && buf[i] != '\n') ++i;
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
            FILL();
        }
    }

    // Finishes what the previous line left: its LF after a CR, or the part
    // of an overlong line beyond the cut.
    void SETTLE() {
        while (skip_rest) {
            if (!HAVE_BYTE()) {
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
            if (HAVE_BYTE() && buf[pos] == '\n') ++pos;
        }
    }
};

TEXT_INPUT::TEXT_INPUT() : impl_(std::make_unique<IMPL>()) {}

TEXT_INPUT::~TEXT_INPUT() = default;

void TEXT_INPUT::OPEN(const std::string& name) {
    CLOSE();
    impl_->name = name;
    impl_->file = OPEN_INPUT(name);
    impl_->buf.resize(INPUT_BLOCK);
    impl_->RESET();
}

void TEXT_INPUT::REWIND() {
    if (!impl_->file.is_open()) return;
    if (impl_->file.rewind() != 0) RUN_ERROR(ERR_DISK_READ, impl_->name);
    impl_->RESET();
}

void TEXT_INPUT::CLOSE() {
    impl_->file.close();
    impl_->RESET();
}

bool TEXT_INPUT::IS_OPEN() const { return impl_->file.is_open(); }

const std::string& TEXT_INPUT::NAME() const { return impl_->name; }

bool TEXT_INPUT::READ_LINE(std::string_view& line) {
    IMPL& f = *impl_;
    if (!f.file.is_open()) return false;
    if (!f.bom_checked) f.SKIP_BOM();
    f.SETTLE();
    if (!f.NEXT_PIECE(line)) return false;
    ++f.line;
    return true;
}

namespace {

std::size_t FIRST_NON_BLANK(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    return i;
}

}  // namespace

bool TEXT_INPUT::READ_TOKEN(std::string_view& token) {
    IMPL& f = *impl_;
    std::string_view line;
    while (READ_LINE(line)) {
        std::size_t i = FIRST_NON_BLANK(line);
        // An overlong line that is blank up to its cut may hold the number
        // beyond it; skipping the rest would silently take the next line's
        // number in its place.
        while (i == line.size() && f.line_cut) {
            f.skip_rest = false;
            if (!f.NEXT_PIECE(line)) break;
            i = FIRST_NON_BLANK(line);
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

bool TEXT_INPUT::TOKEN_CUT() const { return impl_->token_cut; }

std::int64_t TEXT_INPUT::LINE_NUMBER() const { return impl_->line; }

std::string TEXT_INPUT::WHERE() const { return impl_->name + " line " + std::to_string(impl_->line); }

bool TEXT_INPUT::NEXT_LINE_AT(std::uint64_t& offset) {
    IMPL& f = *impl_;
    if (!f.file.is_open() || !f.file.info().regular) return false;
    if (!f.bom_checked) f.SKIP_BOM();
    f.SETTLE();
    if (f.at_eof) return false;
    offset = f.buf_offset + f.pos;
    return true;
}

const platform::File& TEXT_INPUT::FILE() const { return impl_->file; }

std::size_t TEXT_INPUT::LINE_PIECE() { return INPUT_BLOCK; }

// ---------------------------------------------------------------------------
// TEXT_OUTPUT
// ---------------------------------------------------------------------------

struct TEXT_OUTPUT::IMPL {
    OUTPUT_FILE out;
    std::vector<char> buf;
    std::size_t used = 0;
    std::uint64_t flushed = 0;  // bytes handed to the file so far

    // A regular file takes positioned writes throughout, so that stretches left to other
    // threads (RESERVE) can lie between the parts written here.
    void WRITE_ALL(const char* data, std::size_t size) {
        const std::string_view bytes(data, size);
        if ((out.IS_STREAM() ? out.FILE().write_all(bytes) : out.FILE().write_all_at(bytes, flushed)) != 0) {
            out.WRITE_FAILED();
        }
        flushed += size;
    }

    void FLUSH() {
        const std::size_t size = used;
        used = 0;
        WRITE_ALL(buf.data(), size);
    }

    // Room for n more bytes in the buffer.
    char* RESERVE(std::size_t n) {
        if (buf.size() - used < n) FLUSH();
        return buf.data() + used;
    }
};

TEXT_OUTPUT::TEXT_OUTPUT() : impl_(std::make_unique<IMPL>()) {}

TEXT_OUTPUT::~TEXT_OUTPUT() = default;

void TEXT_OUTPUT::CREATE(const std::string& name) {
    if (impl_->out.IS_OPEN()) CLOSE();
    impl_->used = 0;
    impl_->flushed = 0;
    impl_->out.CREATE(name);
    impl_->buf.resize(OUTPUT_BLOCK);
}

void TEXT_OUTPUT::CLOSE() {
    if (!impl_->out.IS_OPEN()) return;
    impl_->FLUSH();
    impl_->out.COMMIT();
}

void TEXT_OUTPUT::CHECK_SPACE(std::uint64_t more) {
    const std::uint64_t so_far = impl_->flushed + impl_->used;
    impl_->out.CHECK_SPACE(more > std::numeric_limits<std::uint64_t>::max() - so_far ? std::numeric_limits<std::uint64_t>::max() : so_far + more);
}

bool TEXT_OUTPUT::IS_OPEN() const { return impl_->out.IS_OPEN(); }

const std::string& TEXT_OUTPUT::NAME() const { return impl_->out.NAME(); }

bool TEXT_OUTPUT::SEEKABLE() const { return impl_->out.IS_OPEN() && !impl_->out.IS_STREAM(); }

std::uint64_t TEXT_OUTPUT::RESERVE(std::uint64_t bytes) {
    impl_->FLUSH();
    const std::uint64_t at = impl_->flushed;
    impl_->flushed += bytes;
    return at;
}

int TEXT_OUTPUT::TRY_WRITE_AT(std::string_view bytes, std::uint64_t offset) noexcept {
    return impl_->out.FILE().write_all_at(bytes, offset);
}

void TEXT_OUTPUT::WRITE_FAILED() const { impl_->out.WRITE_FAILED(); }

void TEXT_OUTPUT::WRITE_LINE(std::string_view text) {
    IMPL& f = *impl_;
    if (text.size() + 2 > f.buf.size()) {
        f.FLUSH();
        f.WRITE_ALL(text.data(), text.size());
        f.WRITE_ALL("\r\n", 2);
        return;
    }
    char* o = f.RESERVE(text.size() + 2);
    std::memcpy(o, text.data(), text.size());
    o[text.size()] = '\r';
    o[text.size() + 1] = '\n';
    f.used += text.size() + 2;
}

void TEXT_OUTPUT::WRITE_INT_LINE(std::int64_t value) {
    IMPL& f = *impl_;
    char* o = f.RESERVE(24);
    const auto r = std::to_chars(o, o + 22, value);
    r.ptr[0] = '\r';
    r.ptr[1] = '\n';
    f.used += static_cast<std::size_t>(r.ptr - o) + 2;
}

bool TEXT_OUTPUT::WRITE_REAL17_LINE(double value) {
    IMPL& f = *impl_;
    char* o = f.RESERVE(REAL17_WIDTH + 2);
    if (!FORMAT_REAL17(value, o)) return false;
    o[REAL17_WIDTH] = '\r';
    o[REAL17_WIDTH + 1] = '\n';
    f.used += REAL17_WIDTH + 2;
    return true;
}

void TEXT_OUTPUT::WRITE_REAL23_LINE(double value) {
    IMPL& f = *impl_;
    char* o = f.RESERVE(REAL23_WIDTH + 2);
    if (!FORMAT_REAL23(value, o)) throw std::invalid_argument("a value that is not finite cannot be written");
    o[REAL23_WIDTH] = '\r';
    o[REAL23_WIDTH + 1] = '\n';
    f.used += REAL23_WIDTH + 2;
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

namespace {

template <typename T, typename PARSE>
FIELD_STATUS READ_NUMBER(TEXT_INPUT& file, T& value, PARSE parse) {
    std::string_view token;
    if (!file.READ_TOKEN(token)) {
        value = 0;
        return FIELD_STATUS::END_OF_FILE;
    }
    // A token that runs into the cut of an overlong line may be missing digits.
    if (file.TOKEN_CUT() || !parse(token, value)) {
        value = 0;
        return FIELD_STATUS::MALFORMED;
    }
    return FIELD_STATUS::OK;
}

}  // namespace

FIELD_STATUS READ_INT_FIELD(TEXT_INPUT& file, std::int32_t& value) {
    return READ_NUMBER(file, value, [](std::string_view t, std::int32_t& v) { return PARSE_INT32(t, v); });
}

FIELD_STATUS READ_INT16_FIELD(TEXT_INPUT& file, std::int16_t& value) {
    return READ_NUMBER(file, value, [](std::string_view t, std::int16_t& v) { return PARSE_INT16(t, v); });
}

FIELD_STATUS READ_REAL_FIELD(TEXT_INPUT& file, double& value) {
    return READ_NUMBER(file, value, [](std::string_view t, double& v) { return PARSE_REAL(t, v); });
}

bool READ_TEXT_FIELD(TEXT_INPUT& file, std::string& text) {
    std::string_view line;
    if (!file.READ_LINE(line)) {
        text.clear();
        return false;
    }
    text.assign(line.substr(0, SHORT_STRING_MAX));
    return true;
}
