#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
FileInfo to_info(const struct stat& st) {
    FileInfo info;
    info.exists = true;
    info.regular = S_ISREG(st.st_mode);
    info.directory = S_ISDIR(st.st_mode);
    info.size = static_cast<std::uint64_t>(st.st_size);
    info.device = static_cast<std::uint64_t>(st.st_dev);
    info.inode = static_cast<std::uint64_t>(st.st_ino);
    info.links = static_cast<std::uint64_t>(st.st_nlink);
    return info;
}
}  // namespace

File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

File File::open_read(const std::string& name, int& error) {
    File f;
    f.fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    error = f.fd_ < 0 ? errno : 0;
    return f;
}

File File::create(const std::string& name, int& error) {
    File f;
    f.fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    error = f.fd_ < 0 ? errno : 0;
    return f;
}

long File::read(char* buf, std::size_t size, int& error) {
    for (;;) {
        const ssize_t got = ::read(fd_, buf, size);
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

int File::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return EIO;  // nothing taken: never spin on it
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

int File::write_all_at(std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += static_cast<std::uint64_t>(put);
    }
    return 0;
}

int File::rewind() { return ::lseek(fd_, 0, SEEK_SET) < 0 ? errno : 0; }

int File::close() {
    if (fd_ < 0) return 0;
    const int fd = fd_;
    fd_ = -1;
    // After EINTR the descriptor is gone on Linux; the data went where it could.
    return ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

FileInfo File::info() const {
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? to_info(st) : FileInfo{};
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
    return file_info(slash == 0 ? std::string("/") : name.substr(0, slash)).directory;
}

bool same_file(const std::string& first, const std::string& second) {
    const FileInfo a = file_info(first);
    const FileInfo b = file_info(second);
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

int remove_file(const std::string& name) { return ::unlink(name.c_str()) == 0 ? 0 : errno; }

}  // namespace platform
