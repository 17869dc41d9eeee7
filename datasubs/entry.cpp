// File names and integers from the command line or the console; default
// extension; existence test.
#include "datasubs/datasubs.h"

#include <cerrno>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {

// One console line without its line end; false at the end of input. A line
// typed into a DOS-style file still ends in CR, which is no part of it.
bool read_console_line(std::string& line) {
    if (!std::getline(console_in(), line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Without this the prompt loops would ask again for ever once input is gone.
[[noreturn]] void end_of_console_input(std::string_view what) {
    write_prompt("\n");
    write_error_line("No " + std::string(what) + " was entered (end of input).  Program halted.");
    halt(1);
}

bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

// Names are kept whole rather than cut to 255 characters: a cut path names a
// different file, and the output would then be created where nobody asked.
void GET_FILE_NAME(int k, std::string_view prompt, std::string& name) {
    if (param_count() >= k) {
        name = param_str(k);
        return;
    }
    write_prompt(prompt);
    if (!read_console_line(name)) end_of_console_input("file name");
}

void GET_INT_PARAM(int k, std::string_view prompt, std::int16_t& value) {
    if (param_count() >= k) {
        const std::string param = param_str(k);
        std::size_t i = 0;
        while (i < param.size() && is_blank(param[i])) ++i;
        if (!parse_int16(std::string_view(param).substr(i), value)) {
            value = 0;
            char number[8];
            std::snprintf(number, sizeof number, "%2d", k);
            write_error_line(std::string("Warning!  Error in command line parameter ") + number);
        }
        return;
    }
    for (;;) {
        write_prompt(prompt);
        // Like a number field, the entry may come after empty lines; the rest
        // of the line that holds it is dropped.
        std::string line;
        std::string_view token;
        while (token.empty()) {
            if (!read_console_line(line)) end_of_console_input("number");
            std::size_t i = 0;
            while (i < line.size() && is_blank(line[i])) ++i;
            std::size_t j = i;
            while (j < line.size() && !is_blank(line[j])) ++j;
            token = std::string_view(line).substr(i, j - i);
        }
        if (parse_int16(token, value)) return;
        write_error_line("*** Error in entry; try again ***");
    }
}

namespace {

// Devices, pipes and the names of open descriptors are used as they are: the default extension
// would turn them into names of nothing ("/dev/fd/63.dat" does not exist).
bool taken_as_given(const std::string& name) {
    if (name == kStandardStreamName) return true;
    const platform::FileInfo info = platform::file_info(name);
    if (!info.exists || info.directory) return false;
    return !info.regular || name.starts_with("/dev/") || name.starts_with("/proc/");
}

}  // namespace

void ADD_DEFAULT_EXT(std::string& name, std::string_view ext) {
    if (taken_as_given(name)) return;
    bool has_ext = !name.empty() && name.back() == '.';
    for (std::size_t i = 0; !has_ext && i + 1 < name.size(); ++i) {
        has_ext = name[i] == '.' && name[i + 1] != '.';
    }
    if (has_ext) return;
    if (ext.empty() || ext.front() != '.') name += '.';
    name += ext;
}

// A name is missing only when its directory exists and holds no entry of that
// name. When the directory part itself cannot be searched the name counts as
// present, so that the open reports the real cause (path not found, access
// denied) instead of a misleading "does not exist".
bool FILE_EXISTS(const std::string& name) {
    if (name.empty()) return false;
    if (name == kStandardStreamName) return true;
    const int error = platform::file_info_error(name);
    if (error == 0 || error != ENOENT) return true;
    return !platform::parent_is_directory(name);
}

bool SAME_FILE(std::string_view first, std::string_view second) {
    return platform::same_file(std::string(first), std::string(second));
}

bool output_is_input(const std::string& output, const std::string& input) {
    if (input == kStandardStreamName) return false;
    const std::string written = output == kStandardStreamName ? "/dev/stdout" : output;
    // A device or pipe loses nothing by being written to, and a terminal is both ends at once.
    if (!platform::file_info(written).regular) return false;
    return platform::same_file(written, input);
}
