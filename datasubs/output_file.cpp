// OUTPUT_FILE: an output reaches its name only as a finished file.
#include "datasubs/datasubs.h"

#include <cerrno>

OUTPUT_FILE::~OUTPUT_FILE() { DISCARD(); }

void OUTPUT_FILE::CREATE(const std::string& name) {
    DISCARD();
    name_ = name;
    stream_ = false;
    // A write beyond ulimit -f must fail and be reported, not kill the run half-way.
    platform::ignore_file_size_signal();
    int error = 0;
    if (name == STANDARD_STREAM_NAME) {
        file_ = platform::File::standard_output(error);
        if (!file_.is_open()) RUN_ERROR(ERR_DISK_WRITE, name);
        stream_ = true;
        return;
    }
    // Names of open descriptors (/dev/stdout, /dev/fd/1) are links that lead nowhere a file could
    // be put beside, and a device or pipe cannot be replaced anyway: opened as given.
    const platform::FileInfo given = platform::file_info(name);
    if (given.exists && !given.directory &&
        (!given.regular || name.starts_with("/dev/") || name.starts_with("/proc/"))) {
        file_ = platform::File::create(name, error);
        if (!file_.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, name), name);
        stream_ = true;
        return;
    }
    error = platform::resolve_links(name, target_);
    if (error != 0) RUN_ERROR(OPEN_ERROR_CODE(error, name), name);

    const platform::FileInfo old = platform::file_info(target_);
    if (old.exists && !old.regular) {
        // Devices, FIFOs and terminals take the data as it comes; a directory is refused by the
        // open itself.
        file_ = platform::File::create(target_, error);
        if (!file_.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, target_), name);
        stream_ = true;
        return;
    }
    // Replacing a file the user may not write would get round its permissions.
    if (old.exists && (error = platform::write_access_error(target_)) != 0) {
        RUN_ERROR(OPEN_ERROR_CODE(error, target_), name);
    }
    file_ = platform::File::create_temporary(target_, PROGRAM_NAME(), temporary_, error);
    if (!file_.is_open()) RUN_ERROR(OPEN_ERROR_CODE(error, target_), name);
    // A signal that ends the run leaves the name as it was, and says so: the shell's own
    // report ("Terminated") does not tell whether the output survived.
    platform::set_temporary_note(PROGRAM_NAME() + ": " + name +
                                 (old.exists ? " was left as it was." : " was not created."));
    if (old.exists) file_.try_set_group(old.group);
    if (file_.set_permissions(old.exists ? old.permissions : platform::new_file_permissions()) != 0) WRITE_FAILED();
}

// The report is the one of a full disk; the line before it says why it came before any write.
void OUTPUT_FILE::CHECK_SPACE(std::uint64_t bytes) {
    if (stream_ || !file_.is_open()) return;
    const std::string need = PROGRAM_NAME() + ": the output " + name_ + " would take " + std::to_string(bytes) + " bytes, but ";
    const std::uint64_t limit = platform::file_size_limit();
    if (bytes > limit) {
        WRITE_ERROR_LINE(need + "the file-size limit is " + std::to_string(limit) + " bytes.");
        WRITE_FAILED();
    }
    std::uint64_t available = 0;
    if (file_.available_space(available) == 0 && available < bytes) {
        WRITE_ERROR_LINE(need + "only " + std::to_string(available) + " bytes are free there.");
        WRITE_FAILED();
    }
}

void OUTPUT_FILE::WRITE_FAILED() const { RUN_ERROR(ERR_DISK_WRITE, name_); }

void OUTPUT_FILE::COMMIT() {
    if (!file_.is_open()) return;
    if (file_.close() != 0) WRITE_FAILED();
    if (stream_) return;
    const int error = platform::rename_file(temporary_, target_);
    if (error == ENOENT && !platform::file_info(temporary_).exists) {
        RUN_ERROR(ERR_DISK_WRITE, name_ + ", which was deleted while it was written");
    }
    if (error != 0) WRITE_FAILED();
    platform::forget_temporary();
    temporary_.clear();
}

void OUTPUT_FILE::DISCARD() noexcept {
    file_.close();
    if (temporary_.empty()) return;
    platform::remove_file(temporary_);
    platform::forget_temporary();
    temporary_.clear();
}
