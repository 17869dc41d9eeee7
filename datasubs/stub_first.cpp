// Placeholder bodies so that the unit links while it is being written.
#include "datasubs/datasubs.h"

#include <iostream>
#include <stdexcept>

// The report is built from location_, so this relies on location_ being declared before report_;
// code 2 at "a.dat" gives "Runtime error 2 at a.dat."
RUNTIME_ERROR::RUNTIME_ERROR(int code, std::string location)
    : PROGRAM_HALT(code), location_(std::move(location)),
      report_("Runtime error " + std::to_string(code) + " at " + location_ + ".") {}
// Throws at once without flushing the console; whoever catches PROGRAM_HALT reads the exit code
// from it.
void HALT(int exit_code) { throw PROGRAM_HALT(exit_code); }
void RUN_ERROR(int code, std::string_view location) { throw RUNTIME_ERROR(code, std::string(location)); }
// The body runs with no catch here, so a PROGRAM_HALT or RUNTIME_ERROR leaves this call rather
// than becoming an exit code; a normal return gives 0.
int RUN_PROGRAM(int, const char* const[], const std::function<void()>& body) { body(); return 0; }
void SET_PARAMS(std::vector<std::string>) {}
// Parameters are dropped, so the count is 0 and PARAM_STR is empty for every k.
int PARAM_COUNT() { return 0; }
std::string PARAM_STR(int) { return {}; }
void SET_CONSOLE(std::istream&, std::ostream&) {}
void RESET_CONSOLE() {}
// SET_CONSOLE keeps nothing, so the console stays std::cin and std::cout.
std::istream& CONSOLE_IN() { return std::cin; }
std::ostream& CONSOLE_OUT() { return std::cout; }
void WRITE_CONSOLE_LINE(std::string_view text) { std::cout << text << '\n'; }
void GET_FILE_NAME(int, std::string_view, std::string& name) { name.clear(); }
void GET_INT_PARAM(int, std::string_view, std::int16_t& value) { value = 0; }
void ADD_DEFAULT_EXT(std::string&, std::string_view) {}
bool FILE_EXISTS(const std::string&) { return false; }
// Every parse and format reports failure; the two _STR functions throw instead.
bool PARSE_INT32(std::string_view, std::int32_t&) { return false; }
bool PARSE_INT16(std::string_view, std::int16_t&) { return false; }
bool PARSE_REAL(std::string_view, double&) { return false; }
bool FORMAT_REAL17(double, char*) { return false; }
bool FORMAT_REAL23(double, char*) { return false; }
std::string REAL17_STR(double) { throw std::invalid_argument("REAL17_STR"); }
std::string REAL23_STR(double) { throw std::invalid_argument("REAL23_STR"); }
// NAME and WHERE both return this name, which stays empty because OPEN stores nothing.
struct TEXT_INPUT::IMPL { std::string name; };
TEXT_INPUT::TEXT_INPUT() : impl_(std::make_unique<IMPL>()) {}
TEXT_INPUT::~TEXT_INPUT() = default;
void TEXT_INPUT::OPEN(const std::string&) {}
void TEXT_INPUT::REWIND() {}
void TEXT_INPUT::CLOSE() {}
bool TEXT_INPUT::IS_OPEN() const { return false; }
const std::string& TEXT_INPUT::NAME() const { return impl_->name; }
// Returning false at once ends any reading loop before its first pass.
bool TEXT_INPUT::READ_LINE(std::string_view&) { return false; }
bool TEXT_INPUT::READ_TOKEN(std::string_view&) { return false; }
std::int64_t TEXT_INPUT::LINE_NUMBER() const { return 0; }
std::string TEXT_INPUT::WHERE() const { return impl_->name; }
struct TEXT_OUTPUT::IMPL { std::string name; };
TEXT_OUTPUT::TEXT_OUTPUT() : impl_(std::make_unique<IMPL>()) {}
TEXT_OUTPUT::~TEXT_OUTPUT() = default;
void TEXT_OUTPUT::CREATE(const std::string&) {}
void TEXT_OUTPUT::CLOSE() {}
bool TEXT_OUTPUT::IS_OPEN() const { return false; }
const std::string& TEXT_OUTPUT::NAME() const { return impl_->name; }
void TEXT_OUTPUT::WRITE_LINE(std::string_view) {}
void TEXT_OUTPUT::WRITE_INT_LINE(std::int64_t) {}
// False here matches what a failed format reports.
bool TEXT_OUTPUT::WRITE_REAL17_LINE(double) { return false; }
void TEXT_OUTPUT::WRITE_REAL23_LINE(double) {}
// Each field reader zeroes its value and reports END_OF_FILE, as at the end of a real file.
FIELD_STATUS READ_INT_FIELD(TEXT_INPUT&, std::int32_t& v) { v = 0; return FIELD_STATUS::END_OF_FILE; }
FIELD_STATUS READ_INT16_FIELD(TEXT_INPUT&, std::int16_t& v) { v = 0; return FIELD_STATUS::END_OF_FILE; }
FIELD_STATUS READ_REAL_FIELD(TEXT_INPUT&, double& v) { v = 0; return FIELD_STATUS::END_OF_FILE; }
bool READ_TEXT_FIELD(TEXT_INPUT&, std::string& t) { t.clear(); return false; }
bool IS_SCATTER_LINE(std::string_view) { return false; }
// Resets the header to a value-initialized DATA_HEADER.
void INIT_HEADER(DATA_HEADER& header) { header = DATA_HEADER{}; }
void READ_HEADER(TEXT_INPUT&, DATA_HEADER&) {}
void WRITE_HEADER(TEXT_OUTPUT&, const DATA_HEADER&) {}
