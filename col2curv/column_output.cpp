#include "col2curv/column_output.h"

#include "datasubs/datasubs.h"

#include <cerrno>


void COLUMN_OUTPUT::CREATE(const std::string& name)
{
    name_ = name;
    int error = 0;
    file_ = platform::File::create(name, error);
    if (!file_.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, name), name);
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
