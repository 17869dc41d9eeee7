#include "col2curv/column_output.h"

void COLUMN_OUTPUT::CREATE(const std::string& name) { file_.CREATE(name); }

void COLUMN_OUTPUT::APPEND(std::string_view bytes)
{
    if (file_.FILE().write_all(bytes) != 0) file_.WRITE_FAILED();
}

void COLUMN_OUTPUT::WRITE_AT(std::string_view bytes, std::uint64_t offset)
{
    if (file_.FILE().write_all_at(bytes, offset) != 0) file_.WRITE_FAILED();
}

void COLUMN_OUTPUT::CLOSE() { file_.COMMIT(); }
