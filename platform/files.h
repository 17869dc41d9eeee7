// Files: opening, reading, writing, rewinding and closing, and what the file system says about
// a name. Errors are errno values (0 is success); callers turn them into their own reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FileInfo {
    bool exists = false;
    bool regular = false;
    bool directory = false;
    bool pipe = false;  // a pipe, a FIFO or a socket: read once, never rewound
    std::uint64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;
    unsigned permissions = 0;  // the rwx bits of owner, group and others
    unsigned group = 0;
};

// An open file, closed when its owner goes away.
class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept : fd_(other.fd_), spool_fd_(other.spool_fd_) {
        other.fd_ = -1;
        other.spool_fd_ = -1;
    }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Sets `error` and gives a closed File on failure.
    static File open_read(const std::string& name, int& error);
    // For writing: created if missing, emptied if present.
    static File create(const std::string& name, int& error);
    // A new, empty file in the directory that would hold `beside`, named ".<tag>.XXXXXX" so
    // that whoever finds it can tell what it is, readable and writable by the owner only. Its
    // name is set in `temp_name` and kept where the fatal-signal handlers remove it, until
    // forget_temporary() (one such name at a time).
    static File create_temporary(const std::string& beside, std::string_view tag, std::string& temp_name, int& error);

    // Standard output itself (a new descriptor of it), so that its data goes where the shell
    // sent it, appended where it appends; closing it leaves standard output open.
    static File standard_output(int& error);
    // A new, empty file in $TMPDIR (else /tmp) that has no name from the start, or loses it at
    // once: nothing is left behind on any way out, signals and SIGKILL included. `dir` is set to
    // the directory, for messages.
    static File unnamed_temporary(std::string& dir, int& error);
    // The same file opened once more for reading, with an offset of its own (through
    // /proc/self/fd, so an unnamed file can be opened again).
    File open_again(int& error) const;

    // A pipe is read once: from now on every byte read is kept in `spool` as well, and rewind()
    // reads what is left into it and goes on with the spool from its start.
    void spool_into(File&& spool);

    bool is_open() const { return fd_ >= 0; }
    // Bytes read into buf (0 at the end of the file), or -1 with `error` set.
    long read(char* buf, std::size_t size, int& error);
    // The same from a given offset, leaving the file position alone; several threads may read
    // one file this way at once.
    long read_at(char* buf, std::size_t size, std::uint64_t offset, int& error) const;
    int write_all(std::string_view bytes);
    // Safe from several threads at once, each writing its own part of the file.
    int write_all_at(std::string_view bytes, std::uint64_t offset);
    int rewind();
    // Goes on reading from OFFSET (a regular file only); errno of a failure, else 0.
    int seek(std::uint64_t offset);
    // Closes now and says whether the last of the data reached the file.
    int close();
    FileInfo info() const;
    int set_permissions(unsigned permissions);
    // Gives the group of a replaced file to its successor where the system allows it.
    void try_set_group(unsigned group);
    // Bytes that the file system holding the file can still take for this user.
    int available_space(std::uint64_t& bytes) const;

private:
    int fd_ = -1;
    int spool_fd_ = -1;
};

FileInfo file_info(const std::string& name);  // follows symbolic links
FileInfo link_info(const std::string& name);  // the name itself
// Why a name could not be looked at (0 when it could).
int file_info_error(const std::string& name);
// The directory that would hold `name` exists (a name without a directory part: the current
// directory, which always does).
bool parent_is_directory(const std::string& name);
// Both names reach the same file (device and inode), whatever their spelling.
bool same_file(const std::string& first, const std::string& second);
int remove_file(const std::string& name);
int rename_file(const std::string& from, const std::string& to);
// 0 when this process may write the existing file `name`, else why not.
int write_access_error(const std::string& name);

// Follows symbolic links from `name` to the name of the file they end at, which need not exist
// yet (a dangling link names the file to create); a relative link is read from the directory
// that holds it. ELOOP after 40 links; a name that is no link comes back as it is.
int resolve_links(const std::string& name, std::string& target);

// The permissions a new file gets: 0666 less the umask.
unsigned new_file_permissions();
// The largest file this process may write (the file-size limit, ulimit -f).
std::uint64_t file_size_limit();
// A write beyond the file-size limit then fails with EFBIG instead of killing the process, so
// that it is reported like any other failed write.
void ignore_file_size_signal();

// The temporary of create_temporary is finished with (renamed or removed): the signal
// handlers no longer touch its name.
void forget_temporary() noexcept;
// A line for standard error that the signal handlers write after they have removed the
// temporary of create_temporary: what became of the output. Kept until forget_temporary().
void set_temporary_note(std::string_view line) noexcept;

}  // namespace platform
