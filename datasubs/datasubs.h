// DATASUBS: the unit shared by the data utilities (joindat, col2curv).
//
// Plot data files (header record, field readers, the two written real forms),
// command-line and console entry of names and integers, default extension,
// existence test, and the way a program stops.
//
// How a program stops. Nothing in this unit calls exit(). A routine that must
// end the program writes its console text and throws ProgramHalt (exit code
// only) or RuntimeError (the run-time error report). run_program, called from
// main(), catches both, writes the report of a RuntimeError, flushes the
// console and returns the exit code. Destructors therefore run on every stop,
// and tests can catch the exceptions directly.
//
// Console. The usage text and the prompts go to the console output stream,
// standard output unless set_console redirected it; reports of failures and
// warnings (the run-time error report included) go to standard error, so that
// standard output can carry the data of the output name -. Console lines are
// read from standard input.
//
// Arrays of the record (ICON_SPEC, TEXT_FIELD) are indexed from 0: entry k of
// the file is element k - 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// ---------------------------------------------------------------------------
// Program end and the run-time error report
// ---------------------------------------------------------------------------

// Ends the program with an exit code; the console text was written before.
class ProgramHalt : public std::exception {
public:
    explicit ProgramHalt(int exit_code) noexcept : exit_code_(exit_code) {}
    int exit_code() const noexcept { return exit_code_; }
    const char* what() const noexcept override { return "program halted"; }

private:
    int exit_code_;
};

// An input/output failure that the program does not handle itself.
// Reported as "Runtime error <code> at <location>." with exit code <code>.
// Codes: 2 file not found, 3 path not found, 5 access denied, 100 disk read
// error, 101 disk write error, 106 malformed number.
class RuntimeError : public ProgramHalt {
public:
    RuntimeError(int code, std::string location);
    int code() const noexcept { return exit_code(); }
    const std::string& location() const noexcept { return location_; }
    // The console line without its line end, e.g. "Runtime error 106 at a.dat line 12."
    const std::string& report() const noexcept { return report_; }
    const char* what() const noexcept override { return report_.c_str(); }

private:
    std::string location_;
    std::string report_;
};

inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrDiskRead = 100;
inline constexpr int kErrDiskWrite = 101;
inline constexpr int kErrMalformedNumber = 106;

// Throws ProgramHalt(exit_code). Flushes the console first.
[[noreturn]] void halt(int exit_code);

// Throws RuntimeError(code, location); run_program writes the report.
[[noreturn]] void run_error(int code, std::string_view location);

// The body of a program's main(): records the command line for the parameter
// routines, runs body, and turns ProgramHalt / RuntimeError into the exit
// code (writing the run-time error report). Returns 0 when body returns.
int run_program(int argc, const char* const argv[], const std::function<void()>& body);

// ---------------------------------------------------------------------------
// Command line and console
// ---------------------------------------------------------------------------

// The program's name as called, without its directory (run_program sets it from argv[0]); it
// names the temporary files of outputs. "datasubs" before run_program.
void set_program_name(std::string name);
const std::string& program_name();

// Writes text and a line end to standard error, after flushing the console so that the two
// keep their order where they meet; to the console stream while set_console redirects it.
void write_error_line(std::string_view text);

// Writes a prompt where the user sees it: the console, or the terminal that the answer is typed
// on when standard output goes somewhere else (a file, a pipe).
void write_prompt(std::string_view text);

// The options of a data tool, taken before run_program sees the command line.
struct ToolOptions {
    std::string_view name;     // as in its messages: "joindat"
    std::string_view help;     // the whole text of --help
    std::string_view version;  // printed by --version after the name
    // From the third operand on, a negative integer such as -3 is an operand (col2curv's column
    // indicators) rather than an option.
    bool negative_numbers_from_third = false;
};

// --help and --version (anywhere before --) print to standard output and give 0; any other
// argument that starts with - (but is not - itself) is reported as an unknown option on
// standard error and gives 2; -- ends the options. Otherwise the arguments that are no options
// stay in `operands` (argv[0] first) and the result is -1.
int take_options(int argc, const char* const argv[], const ToolOptions& tool, std::vector<const char*>& operands);

// The program's parameters (argv[1..]); run_program sets them from argv.
void set_params(std::vector<std::string> params);
int param_count();
// Parameter k, counted from 1; empty when k is out of range.
std::string param_str(int k);

// Redirects console input and output (tests); the streams must outlive their use.
void set_console(std::istream& in, std::ostream& out);
// Back to standard input and standard output.
void reset_console();
std::istream& console_in();
std::ostream& console_out();
// Writes text and a line end to the console.
void write_console_line(std::string_view text);
// Clears the screen when the console is a terminal; otherwise does nothing.
void clear_console_screen();

// Longest text field of a data file; longer lines are cut when read. File
// names are kept whole: a cut path would name some other file.
inline constexpr std::size_t kShortStringMax = 255;

// Name from parameter k, or asked for with prompt when the command line has
// fewer than k parameters. At the end of console input: writes
// "No file name was entered (end of input).  Program halted." and HALT(1).
void GET_FILE_NAME(int k, std::string_view prompt, std::string& name);

// 16-bit integer from parameter k (a bad parameter gives 0 and the warning
// line), or asked for with prompt until the entry is an integer. At the end of
// console input: writes "No number was entered (end of input).  Program halted."
// and HALT(1).
void GET_INT_PARAM(int k, std::string_view prompt, std::int16_t& value);

// The name - stands for standard input as an input and standard output as the output.
inline constexpr std::string_view kStandardStreamName = "-";

// Appends ext (given with or without its point) when name has no extension.
// Taken as given, whatever it looks like: the name -, and a name that exists as
// given and is neither a regular file nor a directory (/dev/null, a FIFO, the
// /dev/fd/63 of a shell's <(...)) or lies in /dev or /proc (/dev/stdout
// redirected to a file): such a name with .dat added names nothing.
void ADD_DEFAULT_EXT(std::string& name, std::string_view ext);

// False only when no directory entry has that name; any other outcome
// (including a path whose directory does not exist) counts as present and is
// reported by the later open. The name - is always present.
bool FILE_EXISTS(const std::string& name);

// True when writing the output would replace or overwrite the regular file that the input
// names (the output - is compared through standard output: joindat a b - >> a.dat). An input
// - is read from its own copy and never is.
bool output_is_input(const std::string& output, const std::string& input);

// Opens an input for reading; failures throw RuntimeError at the name. The programs read their
// inputs more than once, so what can be read only once is kept in an unnamed temporary file
// (platform::File::unnamed_temporary), which nothing can leave behind. The name - for standard
// input is copied whole at its first opening, through console_in (after any names typed at the
// prompts), and every opening reads that copy. A pipe or FIFO by name (the /dev/fd/63 of
// <(...)) is read directly the first time, keeping what it gives, and from the copy after a
// rewind.
platform::File open_input(const std::string& name);

// True when both names lead to one file (same device and inode): through other spellings,
// hard links or symbolic links. False when either cannot be looked up, since a name that
// does not exist yet cannot be an existing input.
bool SAME_FILE(std::string_view first, std::string_view second);

// The run-time error code of a failed open or create (errno `err`): 2 file not found, 3 path
// not found, 4 too many open files, 5 access denied.
int open_error_code(int err, const std::string& name);

// ---------------------------------------------------------------------------
// Numbers: token syntax and the two written real forms
// ---------------------------------------------------------------------------

// Strict token syntax of the data files. Integer: optional sign, digits.
// Real: optional sign, then digits with an optional point and fraction (or a
// point and digits), then an optional exponent E/e, optional sign, digits.
// Nothing else: no blanks, "nan", "inf", hexadecimal or locale forms.
// Every digit of a long token counts. False for a malformed token or a value
// outside the result type; a real too small for a double reads as 0.
bool parse_int32(std::string_view token, std::int32_t& value);
bool parse_int16(std::string_view token, std::int16_t& value);
bool parse_real(std::string_view token, double& value);

inline constexpr std::size_t kReal17Width = 17;
inline constexpr std::size_t kReal23Width = 23;

// " d.ddddddddddE+xx": 11 significant digits, rounded half up (away from
// zero on the magnitude) on exact ties, two exponent digits. Writes exactly
// 17 characters to out and returns true; returns false, writing nothing, when
// the rounded value needs a three-digit exponent or is not finite.
bool FORMAT_REAL17(double value, char* out);
// " d.ddddddddddddddE+xxxx": 15 significant digits, four exponent digits.
// Writes exactly 23 characters; false (nothing written) only when not finite.
bool FORMAT_REAL23(double value, char* out);

// The 23-character form of the value of a decimal token (optional sign,
// digits with an optional point, optional exponent) taken from its digits
// without converting it: the same characters as FORMAT_REAL23 of the token's
// nearest double. False, writing nothing, when that cannot be told from the
// digits alone (more than 15 significant digits, a magnitude near the ends of
// the double range, an exponent above 4998 in size) or the token is not of
// that shape; the caller then converts the token.
bool format_real23_digits(std::string_view token, char* out);
// The same for the 17-character form: the characters FORMAT_REAL17 writes for the value that
// parse_real gives the token. False, writing nothing, when the digits alone cannot tell (more
// than 15 significant digits, digits that end exactly halfway between two 11-digit values, an
// exponent that is not of two digits after rounding) or the token is not of that shape; the
// caller then converts the token, and its refusals stay those of the conversion.
bool format_real17_digits(std::string_view token, char* out);

// The same as strings; throw std::invalid_argument where the above return false.
std::string real17_str(double value);
std::string real23_str(double value);

// ---------------------------------------------------------------------------
// Data files: where an output goes
// ---------------------------------------------------------------------------

// The output file of a run. A run that fails or is stopped part-way must not cost the user the
// file that had the name, nor leave a file that looks complete and is not. So an output that
// is (or will be) a regular file is written to a hidden temporary file in the same directory,
// ".<program>.XXXXXX", and COMMIT renames it over the name once everything was written and
// closed; until then the name holds exactly what it held. A replaced file's permissions (and,
// where the system allows, its group) carry over; a new file gets 0666 less the umask. A name
// that is a symbolic link replaces the file the link ends at, so the link stays a link. An
// output that is not a regular file (a device such as /dev/null, a FIFO, a terminal) cannot
// be replaced and is written directly, as a stream.
//
// An OutputFile that goes away without COMMIT removes its temporary file, and the fatal-signal
// handlers of platform::install_signal_handlers() remove it too. Failures throw RuntimeError
// at the output's name: the open error code of the cause when it cannot be created, 101 for
// everything after.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void create(const std::string& name);
    bool is_open() const { return file_.is_open(); }
    // Written directly: the name is no regular file.
    bool is_stream() const { return stream_; }
    const std::string& name() const { return name_; }
    platform::File& file() { return file_; }

    // Fails at once with the write error when the file system has less room than `bytes`, or
    // the file-size limit is lower, instead of filling the disk first. Streams are not checked.
    void check_space(std::uint64_t bytes);
    [[noreturn]] void write_failed() const;
    // Closes, then puts the file in place under its name; a failure of either is a write error.
    void commit();
    // Removes the temporary file now; nothing that was written reaches the name.
    void discard() noexcept;

private:
    std::string name_;
    std::string target_;     // where the name's links end
    std::string temporary_;  // empty for a stream and after COMMIT or DISCARD
    platform::File file_;
    bool stream_ = false;
};

// ---------------------------------------------------------------------------
// Data files: buffered input and output
// ---------------------------------------------------------------------------

// A text file read in large blocks. Lines end at CR, CR LF or LF; a Ctrl-Z
// ends the file; a UTF-8 byte-order mark at its start is no part of the first
// line. Open failures and read errors throw RuntimeError.
class TextInput {
public:
    TextInput();
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    void open(const std::string& name);
    void rewind();
    void close();
    bool is_open() const;
    const std::string& name() const;

    // Next line without its line end. False at end of file. The view stays
    // valid until the next call on this file. Lines longer than the internal
    // block are cut to its size (text fields keep 255 characters anyway).
    bool read_line(std::string_view& line);
    // Number field: skips blanks, control characters and line ends, returns
    // the run of characters above the blank, and drops the rest of its line.
    // False at end of file.
    bool read_token(std::string_view& token);
    // True when the last token ran into the cut of an overlong line, so that
    // it may have lost characters.
    bool token_cut() const;

    // Number of the line last returned (counted from 1), 0 before the first.
    std::int64_t line_number() const;
    // "<name> line <n>", for messages and run-time error reports.
    std::string where() const;

    // For threads that read the rest of a regular file by offset: finishes the line last read
    // and gives the file offset where the next line starts. False when that is not worth it or
    // not possible: the rest is already in memory (a Ctrl-Z or the end was seen), or the file
    // is no regular file.
    bool next_line_at(std::uint64_t& offset);
    // After such threads have read on: reading goes on at OFFSET, where line number LINE + 1
    // starts; AFTER_CR when the line before ended in CR, so that an LF there still belongs to it.
    void continue_at(std::uint64_t offset, std::int64_t line, bool after_cr);
    const platform::File& file() const;
    // The size of the pieces that an overlong line is read in (see read_line).
    static std::size_t line_piece();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A text file written through a large buffer; every line ends with CR LF.
// It is an OutputFile: nothing reaches the name before CLOSE has succeeded.
// Create, write and close failures throw RuntimeError (101 for writes).
class TextOutput {
public:
    TextOutput();
    ~TextOutput();  // without CLOSE: nothing that was written is kept
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void create(const std::string& name);
    // Flushes, closes and puts the file in place; reports a failure with code 101.
    void close();
    // OutputFile::check_space for what was written so far and `more` bytes after it.
    void check_space(std::uint64_t more);
    bool is_open() const;
    const std::string& name() const;

    void write_line(std::string_view text);
    // Lines already made, line ends included.
    void write_bytes(std::string_view bytes);
    void write_int_line(std::int64_t value);
    // False (nothing written) when FORMAT_REAL17 refuses the value.
    bool write_real17_line(double value);
    // Throws std::invalid_argument for a value that is not finite.
    void write_real23_line(double value);

    // For threads that write parts of a regular file by offset: true when the output can take
    // positioned writes (no device or pipe).
    bool seekable() const;
    // Leaves the next `bytes` bytes to positioned writes and gives the offset where they start;
    // what is written afterwards goes behind them.
    std::uint64_t reserve(std::uint64_t bytes);
    // A positioned write into a reserved stretch, safe from several threads: the errno of a
    // failure, else 0; report it with write_failed.
    int try_write_at(std::string_view bytes, std::uint64_t offset) noexcept;
    [[noreturn]] void write_failed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ---------------------------------------------------------------------------
// Data files: fields
// ---------------------------------------------------------------------------

enum class FieldStatus { Ok, EndOfFile, Malformed };

// Number fields. At end of file the value is set to 0.
FieldStatus read_int_field(TextInput& file, std::int32_t& value);
FieldStatus read_int16_field(TextInput& file, std::int16_t& value);
FieldStatus read_real_field(TextInput& file, double& value);
// Text field: the next line, cut to 255 characters. False at end of file
// (text is then empty).
bool read_text_field(TextInput& file, std::string& text);

// The kind rule for the first line after the counts: true (scatter) when the
// line does not convert completely as a number and its first non-blank
// character is Y, N, y or n; false (linear) otherwise.
bool is_scatter_line(std::string_view line);

// ---------------------------------------------------------------------------
// Data files: the header record
// ---------------------------------------------------------------------------

inline constexpr int kMaxIcons = 16;
inline constexpr int kMaxTextFields = 25;

struct TEXT_FIELD_REC {
    std::string FIELD_TEXT;
    double FIELD_X = 0.0;
    double FIELD_Y = 0.0;
};

struct DATA_HEADER {
    bool HAS_TITLE = false;
    std::string TITLE_1;
    std::string TITLE_2;
    bool HAS_ICONS = false;
    std::int16_t ICON_COUNT = 0;
    std::array<std::string, kMaxIcons> ICON_SPEC;
    bool HAS_LIMITS = false;
    double X_MIN = 0.0;
    double X_MAX = 0.0;
    double Y_MIN = 0.0;
    double Y_MAX = 0.0;
    std::int32_t LINE_COUNT = 0;
    std::int32_t POINT_COUNT = 0;
    std::array<TEXT_FIELD_REC, kMaxTextFields> TEXT_FIELD;
    std::int16_t TEXT_COUNT = 0;
    bool HAS_COMMANDS = false;
};

void INIT_HEADER(DATA_HEADER& header);
// Reads the header blocks and both counts; the file is left at the first body
// line. A refused header writes its message and HALT(1); a malformed number
// is run_error(106, "<name> line <n>").
void READ_HEADER(TextInput& file, DATA_HEADER& header);
// Writes the header; an icon count above 16 writes its message and HALT(1)
// after -2 and the count.
void WRITE_HEADER(TextOutput& file, const DATA_HEADER& header);
