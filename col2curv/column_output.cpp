#include "col2curv/column_output.h"

#include "datasubs/datasubs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The codes that a failed create had before: the users' scripts know them.
int CREATE_ERROR_CODE(int error, const std::string& name)
{
    switch (error) {
    case ENOENT: {
        const std::size_t slash = name.find_last_of('/');
        if (slash == std::string::npos) return ERR_FILE_NOT_FOUND;
        const std::string dir = slash == 0 ? std::string("/") : name.substr(0, slash);
        struct stat st {};
        return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ERR_FILE_NOT_FOUND : ERR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ERR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return 4;  // too many open files
    default: return ERR_ACCESS_DENIED;
    }
}

}  // namespace

COLUMN_OUTPUT::~COLUMN_OUTPUT()
{
    if (fd_ >= 0) ::close(fd_);  // a stop on error: what was written stays, as it is
}

void COLUMN_OUTPUT::CREATE(const std::string& name)
{
    name_ = name;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) RUN_ERROR(CREATE_ERROR_CODE(errno, name), name);
    fd_ = fd;
    struct stat st {};
    seekable_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void COLUMN_OUTPUT::WRITE_FAILED() const { RUN_ERROR(ERR_DISK_WRITE, name_); }

void COLUMN_OUTPUT::APPEND(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            WRITE_FAILED();
        }
        if (put == 0) WRITE_FAILED();
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

void COLUMN_OUTPUT::WRITE_AT(std::string_view bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0) {
            if (errno == EINTR) continue;
            WRITE_FAILED();
        }
        if (put == 0) WRITE_FAILED();
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += static_cast<std::uint64_t>(put);
    }
}

void COLUMN_OUTPUT::CLOSE()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    struct stat st {};
    const bool deleted = seekable_ && ::fstat(fd, &st) == 0 && st.st_nlink == 0;
    if (::close(fd) != 0 && errno != EINTR) WRITE_FAILED();
    if (deleted) RUN_ERROR(ERR_DISK_WRITE, name_ + ", which was deleted while it was written");
}
