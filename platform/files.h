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
    std::uint64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;
};

// An open file, closed when its owner goes away.
class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Sets `error` and gives a closed File on failure.
    static File open_read(const std::string& name, int& error);
    // For writing: created if missing, emptied if present.
    static File create(const std::string& name, int& error);

    bool is_open() const { return fd_ >= 0; }
    // Bytes read into buf (0 at the end of the file), or -1 with `error` set.
    long read(char* buf, std::size_t size, int& error);
    int write_all(std::string_view bytes);
    int write_all_at(std::string_view bytes, std::uint64_t offset);
    int rewind();
    // Closes now and says whether the last of the data reached the file.
    int close();
    FileInfo info() const;

private:
    int fd_ = -1;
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

}  // namespace platform
