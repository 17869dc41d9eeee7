/*
 * Wraps POSIX descriptors in a movable File that owns up to two of them: the one read or written,
 * and an optional spool that copies every byte read so that rewind() can replay a pipe. The name
 * of a file made by create_temporary goes into fixed static buffers, where the signal clean-up
 * (remove_temporary_now) can unlink it without allocating; write_temporary_note then tells the
 * user what happened. Failures come back as errno values with 0 for success, and the read and
 * write loops retry EINTR. Free functions answer questions about names through stat, lstat, access
 * and readlink.
 */
#include "platform/files.h"

#include "platform/signal_cleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {

namespace {
// Called only after a successful stat, hence exists is true; sockets count as pipes, and
// permissions keep only the nine rwx bits, dropping setuid, setgid and sticky.
FileInfo to_info(const struct stat& st) {
    FileInfo info;
    info.exists = true;
    info.regular = S_ISREG(st.st_mode);
    info.directory = S_ISDIR(st.st_mode);
    info.pipe = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
    info.size = static_cast<std::uint64_t>(st.st_size);
    info.device = static_cast<std::uint64_t>(st.st_dev);
    info.inode = static_cast<std::uint64_t>(st.st_ino);
    info.links = static_cast<std::uint64_t>(st.st_nlink);
    info.permissions = static_cast<unsigned>(st.st_mode) & 0777U;
    info.group = static_cast<unsigned>(st.st_gid);
    return info;
}

// The temporary file of a run, where a signal handler can reach it: a fixed buffer, and a flag
// that says whether it holds a name.
char g_temporary[PATH_MAX + 1];
// Set only after g_temporary holds the whole name, so a handler that sees 1 never reads a
// half-copied name.
volatile sig_atomic_t g_have_temporary = 0;
// The line that tells the user, when a signal ends the run, what became of the output.
char g_temporary_note[1024];
// Zero means no note; set_temporary_note zeroes it before copying and sets it after, so a handler
// never writes a partial line.
volatile std::size_t g_temporary_note_size = 0;
// Raised only by remove_temporary_now, so the note appears only when a handler really removed the
// file.
volatile sig_atomic_t g_temporary_note_due = 0;

// Holds every signal off while a file is created and its name recorded or removed, so that no
// handler runs in between and no signal leaves a file behind.
class AllSignalsBlocked {
public:
    // The previous mask goes into saved_, and the destructor restores exactly that, so nested
    // blocks unwind correctly.
    AllSignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &saved_);
    }
    ~AllSignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    AllSignalsBlocked(const AllSignalsBlocked&) = delete;
    AllSignalsBlocked& operator=(const AllSignalsBlocked&) = delete;

private:
    sigset_t saved_{};
};

// Runs inside signal handlers, so it uses only unlink and flag stores; clearing the flag keeps a
// second signal from unlinking the name again.
void remove_temporary_now() noexcept {
    if (!g_have_temporary) return;
    ::unlink(g_temporary);
    g_have_temporary = 0;
    g_temporary_note_due = 1;
}

// A single write whose result is dropped, since a handler has no way to report or retry; nothing
// is written unless a removal happened and a note is set.
void write_temporary_note() noexcept {
    if (!g_temporary_note_due || g_temporary_note_size == 0) return;
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, g_temporary_note, g_temporary_note_size);
}

// Every byte, or the errno value of the failure.
int write_all_to(int fd, std::string_view bytes) {
    // Partial writes are resumed: of 10 bytes, if write takes 4, the loop sends the remaining 6.
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return EIO;  // nothing taken: never spin on it
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}
}  // namespace

File::~File() { close(); }

// Closes this object's own descriptors first so they are not leaked, then takes both from other
// and leaves it closed.
File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        spool_fd_ = other.spool_fd_;
        other.fd_ = -1;
        other.spool_fd_ = -1;
    }
    return *this;
}

// Any earlier spool is closed; the spool argument gives up its descriptor and is left closed.
void File::spool_into(File&& spool) {
    if (spool_fd_ >= 0) ::close(spool_fd_);
    spool_fd_ = spool.fd_;
    spool.fd_ = -1;
}

// On failure the File comes back closed (descriptor -1); error is set on both paths.
File File::open_read(const std::string& name, int& error) {
    File f;
    f.fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    error = f.fd_ < 0 ? errno : 0;
    return f;
}

File File::create(const std::string& name, int& error) {
    File f;
    // The 0666 mode is reduced by the umask.
    f.fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    error = f.fd_ < 0 ? errno : 0;
    return f;
}

// For beside "out/plot.dat" and tag "t" the pattern is "out/.t.XXXXXX"; without a slash it is
// ".t.XXXXXX" in the current directory.
File File::create_temporary(const std::string& beside, std::string_view tag, std::string& temp_name, int& error) {
    File f;
    const std::size_t slash = beside.find_last_of('/');
    std::string pattern = slash == std::string::npos ? std::string() : beside.substr(0, slash + 1);
    pattern += '.';
    pattern += tag;
    pattern += ".XXXXXX";
    // The name must fit g_temporary with its terminator, since the handler reads it from there.
    if (pattern.size() >= sizeof g_temporary) {
        error = ENAMETOOLONG;
        return f;
    }
    // Registered before the file exists, so a handler is in place by the time there is something
    // to remove.
    add_signal_cleanup(remove_temporary_now);
    // A signal between creating the file and recording its name would leave the file behind.
    const AllSignalsBlocked blocked;
    // mkostemp fills in the XXXXXX of pattern in place, which is why pattern is copied out only
    // afterwards.
    f.fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    error = f.fd_ < 0 ? errno : 0;
    if (f.fd_ >= 0) {
        // The + 1 copies the terminating NUL that unlink in the handler relies on.
        std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
        g_have_temporary = 1;
        temp_name = pattern;
    }
    return f;
}

File File::standard_output(int& error) {
    File f;
    // Asking for the lowest free descriptor of at least 3 keeps the duplicate off 0, 1 and 2.
    f.fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    error = f.fd_ < 0 ? errno : 0;
    return f;
}

File File::unnamed_temporary(std::string& dir, int& error) {
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    dir = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    File f;
    // Where the file system does not support O_TMPFILE this open fails and the named fallback
    // below runs.
    f.fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (f.fd_ >= 0) {
        error = 0;
        return f;
    }
    // File systems without O_TMPFILE: a named file, unlinked before any signal can come.
    std::string pattern = dir + "/.grafsuite.XXXXXX";
    const AllSignalsBlocked blocked;
    f.fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    error = f.fd_ < 0 ? errno : 0;
    // With all signals still blocked the name is gone before any handler could run; the file lives
    // on through the descriptor only.
    if (f.fd_ >= 0) ::unlink(pattern.c_str());
    return f;
}

// Opening the /proc path makes a new open file description, so its offset is independent of this
// one.
File File::open_again(int& error) const { return open_read("/proc/self/fd/" + std::to_string(fd_), error); }

long File::read(char* buf, std::size_t size, int& error) {
    for (;;) {
        const ssize_t got = ::read(fd_, buf, size);
        if (got >= 0) {
            error = 0;
            // When spooling, each byte read is appended to the spool; a failed spool write returns
            // -1 even though bytes were read.
            if (spool_fd_ >= 0 && got > 0) {
                error = write_all_to(spool_fd_, std::string_view(buf, static_cast<std::size_t>(got)));
                if (error != 0) return -1;
            }
            return static_cast<long>(got);
        }
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

long File::read_at(char* buf, std::size_t size, std::uint64_t offset, int& error) const {
    for (;;) {
        // pread neither moves the file offset nor feeds the spool.
        const ssize_t got = ::pread(fd_, buf, size, static_cast<off_t>(offset));
        if (got >= 0) {
            error = 0;
            return static_cast<long>(got);
        }
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

int File::write_all(std::string_view bytes) { return write_all_to(fd_, bytes); }

int File::write_all_at(std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        // The offset moves with each partial write so the next piece lands right after the last.
        offset += static_cast<std::uint64_t>(put);
    }
    return 0;
}

int File::rewind() {
    // Drains the rest of the pipe through read(), which copies it into the spool, then switches to
    // the spool; spool_fd_ becomes -1, so a later rewind only seeks.
    if (spool_fd_ >= 0) {
        char buf[1 << 16];
        for (;;) {
            int error = 0;
            const long got = read(buf, sizeof buf, error);
            if (got < 0) return error;
            if (got == 0) break;
        }
        ::close(fd_);
        fd_ = spool_fd_;
        spool_fd_ = -1;
    }
    // The spool's offset sits at its end after the writes; seeking to 0 replays it from the start.
    return ::lseek(fd_, 0, SEEK_SET) < 0 ? errno : 0;
}

int File::seek(std::uint64_t offset) {
    // A larger offset would turn negative when cast to off_t.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return EINVAL;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
}

int File::close() {
    if (spool_fd_ >= 0) ::close(spool_fd_);
    spool_fd_ = -1;
    if (fd_ < 0) return 0;
    const int fd = fd_;
    // Cleared before closing, so a second close() is a no-op returning 0.
    fd_ = -1;
    // After EINTR the descriptor is gone on Linux; the data went where it could.
    return ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

FileInfo File::info() const {
    struct stat st {};
    // A closed File or a failed fstat gives a FileInfo with exists false.
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? to_info(st) : FileInfo{};
}

int File::set_permissions(unsigned permissions) {
    return ::fchmod(fd_, static_cast<mode_t>(permissions)) == 0 ? 0 : errno;
}

void File::try_set_group(unsigned group) {
    // A uid of -1 leaves the owner unchanged; a refusal is ignored.
    [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), static_cast<gid_t>(group));
}

int File::available_space(std::uint64_t& bytes) const {
    struct statvfs fs {};
    if (::fstatvfs(fd_, &fs) != 0) return errno;
    const auto blocks = static_cast<std::uint64_t>(fs.f_bavail);
    const auto size = static_cast<std::uint64_t>(fs.f_frsize);
    // f_bavail counts blocks free to unprivileged users; the product is clamped to the largest
    // uint64 rather than wrapping.
    bytes = size != 0 && blocks > std::numeric_limits<std::uint64_t>::max() / size
                ? std::numeric_limits<std::uint64_t>::max()
                : blocks * size;
    return 0;
}

FileInfo file_info(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? to_info(st) : FileInfo{};
}

FileInfo link_info(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 ? to_info(st) : FileInfo{};
}

int file_info_error(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 ? 0 : errno;
}

bool parent_is_directory(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) return true;
    // "/plot.dat" has its slash at 0 and checks "/"; "a/b.dat" checks "a".
    return file_info(slash == 0 ? std::string("/") : name.substr(0, slash)).directory;
}

bool same_file(const std::string& first, const std::string& second) {
    const FileInfo a = file_info(first);
    const FileInfo b = file_info(second);
    // A missing name makes the result false, even for two equal spellings.
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

int remove_file(const std::string& name) { return ::unlink(name.c_str()) == 0 ? 0 : errno; }

int rename_file(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int write_access_error(const std::string& name) { return ::access(name.c_str(), W_OK) == 0 ? 0 : errno; }

int resolve_links(const std::string& name, std::string& target) {
    target = name;
    for (int links = 0;; ++links) {
        struct stat st {};
        // A failed lstat (a dangling link) or a non-link ends the walk with success and the
        // current name as target.
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (links == 40) return ELOOP;
        // 64 bytes of headroom over st_size; if readlink fills the buffer the text may be cut, so
        // the buffer doubles and it reads again.
        std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 64, '\0');
        ssize_t got = 0;
        for (;;) {
            got = ::readlink(target.c_str(), text.data(), text.size());
            if (got < 0) return errno;
            if (static_cast<std::size_t>(got) < text.size()) break;
            text.resize(text.size() * 2);  // the link changed since lstat
        }
        text.resize(static_cast<std::size_t>(got));
        if (text.empty()) return ENOENT;
        const std::size_t slash = target.find_last_of('/');
        // A relative link is resolved against its own directory: link "d/l" holding "x" gives
        // "d/x".
        if (text.front() != '/' && slash != std::string::npos) text.insert(0, target, 0, slash + 1);
        target = std::move(text);
    }
}

unsigned new_file_permissions() {
    // The umask can only be read by setting it, so it is put back at once; umask 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666U & ~static_cast<unsigned>(mask);
}

std::uint64_t file_size_limit() {
    struct rlimit limit {};
    // No limit, or a failed query, is reported as the largest uint64.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

void ignore_file_size_signal() { ::signal(SIGXFSZ, SIG_IGN); }

void forget_temporary() noexcept {
    // After this a handler neither unlinks the renamed or removed name nor writes the note.
    g_have_temporary = 0;
    g_temporary_note_size = 0;
}

void set_temporary_note(std::string_view line) noexcept {
    // Zeroed first so a signal during the copy sees no note; a line that does not fit, newline
    // included, leaves it at zero.
    g_temporary_note_size = 0;
    set_signal_report(write_temporary_note);
    if (line.size() + 1 > sizeof g_temporary_note) return;  // a name that long goes without a note
    std::memcpy(g_temporary_note, line.data(), line.size());
    g_temporary_note[line.size()] = '\n';
    g_temporary_note_size = line.size() + 1;
}

}  // namespace platform
