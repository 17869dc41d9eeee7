// HELPSUBS: the shared variables of the help viewer and the small routines every topic uses:
// the title bar, the page break, the keyword matcher, the topic line editor, and the console
// services (window clear, line output, keys) through which every topic writes.
#pragma once

#include <string>
#include <string_view>

namespace grafdoc {

// A string of at most 20 characters; assigning a longer value keeps its first 20.
class STRING20 {
public:
    static constexpr std::size_t kMax = 20;
    STRING20() = default;
    STRING20(std::string_view s) : text_(s.substr(0, kMax)) {}         // NOLINT: implicit like the original type
    STRING20(const char* s) : STRING20(std::string_view(s)) {}         // NOLINT
    STRING20(const std::string& s) : STRING20(std::string_view(s)) {}  // NOLINT
    STRING20& operator=(std::string_view s) {
        text_.assign(s.substr(0, kMax));
        return *this;
    }
    STRING20& operator=(const char* s) { return *this = std::string_view(s); }
    STRING20& operator=(const std::string& s) { return *this = std::string_view(s); }
    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](std::size_t i) const { return text_[i]; }
    void pop_back() { text_.pop_back(); }
    void clear() { text_.clear(); }
    friend bool operator==(const STRING20& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
};

// Shared variables.
extern STRING20 TOPIC;     // the current request
extern STRING20 SUBTOPIC;  // the answer to the GRAF topic's sub-topic prompt
extern char KEY;           // key of the continue wait and of the printers menu
extern bool VALID;         // a topic served the current request
extern char ESC;           // 27, set at start-up

// Body colours.
inline constexpr int COLOR1 = 15;
inline constexpr int BACKGROUND1 = 1;

// Thrown to end the program from deep inside (Esc at a page break or at the continue wait,
// end of keyboard input). main() catches it, so the terminal is given back by its owner.
struct ProgramEnd {
    int code = 0;
};

void HEADER(std::string_view L);
void MORE();
bool PART_OF(STRING20 STRING_A, STRING20 STRING_B, int MIN_LENGTH);
void READLINE(STRING20& LINEOUT);

// Console services for topics.
void clear_window();                // clear rows 2 to 25; cursor to the window's top left
void write(std::string_view text);  // at the cursor, no line end
void writeln(std::string_view text = {});
char readkey();     // one key, no echo: an extended key gives 0, then its scan code
bool keypressed();  // a key is waiting
// One plain console line, the console's own editing: Backspace erases a character, Esc erases
// the line typed so far. Ends with a line end on the screen. At end of input: empty.
std::string read_console_line();

}  // namespace grafdoc
