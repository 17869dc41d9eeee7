// OutputFile: an output reaches its name only as a finished file.
#include "datasubs/datasubs.h"

#include <cerrno>

OutputFile::~OutputFile() { discard(); }

void OutputFile::create(const std::string& name) {
    discard();
    name_ = name;
    stream_ = false;
    // A write beyond ulimit -f must fail and be reported, not kill the run half-way.
    platform::ignore_file_size_signal();
    int error = 0;
    if (name == kStandardStreamName) {
        file_ = platform::File::standard_output(error);
        if (!file_.is_open()) run_error(kErrDiskWrite, name);
        stream_ = true;
        return;
    }
    // Names of open descriptors (/dev/stdout, /dev/fd/1, /proc/self/fd/1) stand for wherever the
    // shell sent that descriptor, often a regular file: replacing what the link leads to would
    // cut the shell's redirection off. A device or pipe cannot be replaced anyway. Both are
    // opened as given. Regular files elsewhere under /dev (a RAM disk such as /dev/shm) are
    // replaced like any other.
    const platform::FileInfo given = platform::file_info(name);
    const bool descriptor =
        name == "/dev/stdout" || name == "/dev/stderr" || name.starts_with("/dev/fd/") || name.starts_with("/proc/");
    if (given.exists && !given.directory && (!given.regular || descriptor)) {
        file_ = platform::File::create(name, error);
        if (!file_.is_open()) run_error(open_error_code(error, name), name);
        stream_ = true;
        return;
    }
    error = platform::resolve_links(name, target_);
    if (error != 0) run_error(open_error_code(error, name), name);

    const platform::FileInfo old = platform::file_info(target_);
    if (old.exists && !old.regular) {
        // Devices, FIFOs and terminals take the data as it comes; a directory is refused by the
        // open itself.
        file_ = platform::File::create(target_, error);
        if (!file_.is_open()) run_error(open_error_code(error, target_), name);
        stream_ = true;
        return;
    }
    // Replacing a file the user may not write would get round its permissions.
    if (old.exists && (error = platform::write_access_error(target_)) != 0) {
        run_error(open_error_code(error, target_), name);
    }
    file_ = platform::File::create_temporary(target_, program_name(), temporary_, error);
    if (!file_.is_open()) run_error(open_error_code(error, target_), name);
    // A signal that ends the run leaves the name as it was, and says so: the shell's own
    // report ("Terminated") does not tell whether the output survived.
    platform::set_temporary_note(program_name() + ": " + name +
                                 (old.exists ? " was left as it was." : " was not created."));
    if (old.exists) file_.try_set_group(old.group);
    if (file_.set_permissions(old.exists ? old.permissions : platform::new_file_permissions()) != 0) write_failed();
}

// The report is the one of a full disk; the line before it says why it came before any write.
void OutputFile::check_space(std::uint64_t bytes) {
    if (stream_ || !file_.is_open()) return;
    const std::string need =
        program_name() + ": the output " + name_ + " would take " + std::to_string(bytes) + " bytes, but ";
    const std::uint64_t limit = platform::file_size_limit();
    if (bytes > limit) {
        write_error_line(need + "the file-size limit is " + std::to_string(limit) + " bytes.");
        write_failed();
    }
    std::uint64_t available = 0;
    if (file_.available_space(available) == 0 && available < bytes) {
        write_error_line(need + "only " + std::to_string(available) + " bytes are free there.");
        write_failed();
    }
}

void OutputFile::write_failed() const { run_error(kErrDiskWrite, name_); }

void OutputFile::commit() {
    if (!file_.is_open()) return;
    if (file_.close() != 0) write_failed();
    if (stream_) return;
    const int error = platform::rename_file(temporary_, target_);
    if (error == ENOENT && !platform::file_info(temporary_).exists) {
        run_error(kErrDiskWrite, name_ + ", which was deleted while it was written");
    }
    if (error != 0) write_failed();
    platform::forget_temporary();
    temporary_.clear();
}

void OutputFile::discard() noexcept {
    file_.close();
    if (temporary_.empty()) return;
    platform::remove_file(temporary_);
    platform::forget_temporary();
    temporary_.clear();
}
