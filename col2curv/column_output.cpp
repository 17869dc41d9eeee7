/*
 * Forwards each call to the OutputFile member, turning failed writes into its write failure.
 */
#include "col2curv/column_output.h"

void ColumnOutput::create(const std::string& name) { file_.create(name); }

void ColumnOutput::append(std::string_view bytes) {
    // A nonzero result means the write failed; write_failed then throws and does not return.
    if (file_.file().write_all(bytes) != 0) file_.write_failed();
}

void ColumnOutput::write_at(std::string_view bytes, std::uint64_t offset) {
    if (file_.file().write_all_at(bytes, offset) != 0) file_.write_failed();
}

void ColumnOutput::close() { file_.commit(); }
