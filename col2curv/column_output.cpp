#include "col2curv/column_output.h"

#include "datasubs/datasubs.h"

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
        return platform::file_info(dir).directory ? ERR_FILE_NOT_FOUND : ERR_PATH_NOT_FOUND;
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

void COLUMN_OUTPUT::CREATE(const std::string& name)
{
    name_ = name;
    int error = 0;
    file_ = platform::File::create(name, error);
    if (!file_.is_open()) RUN_ERROR(CREATE_ERROR_CODE(error, name), name);
    seekable_ = file_.info().regular;
}

void COLUMN_OUTPUT::WRITE_FAILED() const { RUN_ERROR(ERR_DISK_WRITE, name_); }

void COLUMN_OUTPUT::APPEND(std::string_view bytes)
{
    if (file_.write_all(bytes) != 0) WRITE_FAILED();
}

void COLUMN_OUTPUT::WRITE_AT(std::string_view bytes, std::uint64_t offset)
{
    if (file_.write_all_at(bytes, offset) != 0) WRITE_FAILED();
}

void COLUMN_OUTPUT::CLOSE()
{
    if (!file_.is_open()) return;
    const bool deleted = seekable_ && file_.info().links == 0;
    if (file_.close() != 0) WRITE_FAILED();
    if (deleted) RUN_ERROR(ERR_DISK_WRITE, name_ + ", which was deleted while it was written");
}
