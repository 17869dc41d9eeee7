// The GRAF topic's sub-topic prompt: which option page an answer opens, and how the prompt loop
// behaves on wrong and empty answers.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "grafdoc/console.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

// Keys that page through the two opening page breaks.
constexpr const char* kPastOpening = "  ";
constexpr const char* kLastListLine = "  /ZI                (zoom-inline, specify zoom parameters on command line)";

struct AnswerCase {
    std::string keys;   // typed at the prompt, before Enter
    std::string title;  // title line of the page that opens; empty: "Invalid sub-topic"
};

const std::vector<AnswerCase> kAnswers = {
    // The shortest answer for every page.
    {"r", "GRAF /RESOLUTION"},
    {"l", "GRAF /LABEL"},
    {"mo", "GRAF /MOVE"},
    {"ig", "GRAF /IGNORE"},
    {"bl", "GRAF /BL"},
    {"spa", "GRAF /SPARSE"},
    {"px", "GRAF /PX"},
    {"py", "GRAF /PY"},
    {"c", "GRAF /C"},
    {"wi", "GRAF /WIN"},
    {"fc", "GRAF /FC"},
    {"co", "GRAF /COMP"},
    {"fo", "GRAF /FONT"},
    {"sp", "GRAF /SPLIT"},
    {"a", "GRAF /ASF"},
    {"zi", "GRAF /ZI"},
    {"dbi", "GRAF /DBI"},
    {"dots", "GRAF /DOTS"},
    {"ra", "GRAF /RAW"},
    {"logx", "GRAF /LOGX"},
    {"logy", "GRAF /LOGY"},
    {"z", "GRAF /ZOOM"},
    {"w", "GRAF /WPL"},
    {"wpc", "GRAF /WPC"},
    {"e", "GRAF /ENV"},
    {"h", "GRAF /HS"},
    {"b", "GRAF /BINARY"},
    {"q", "GRAF /QUICK_LABEL"},
    {"sa", "GRAF /SAVE"},
    {"sl", "GRAF /SL"},
    {"si", "GRAF /SIDE"},
    {"d", "GRAF /DECIBELS"},
    {"ic", "GRAF /IC"},
    {"ir", "GRAF /IR"},
    {"ix", "GRAF /IX"},
    {"iy", "GRAF /IY"},
    {"iz", "GRAF /IZ"},
    {"n", "GRAF /NORMALIZE"},
    {"pc", "GRAF /PCX"},
    {"m", "GRAF /MAGNITUDE"},
    // Each is shorter than the minimum of every keyword it begins.
    {"s", ""},
    {"p", ""},
    {"f", ""},
    {"i", ""},
    {"lo", ""},
    {"log", ""},
    {"db", ""},
    {"do", ""},
    {"dot", ""},
    {"xyz", ""},
    // "wpl" is tested before "wpc", so only the full "wpc" reaches /WPC.
    {"wp", "GRAF /WPL"},
    {"/w", "GRAF /WPL"},
    {"/wp", "GRAF /WPL"},
    {"wpl", "GRAF /WPL"},
    {"/wpc", "GRAF /WPC"},
    {"WPC", "GRAF /WPC"},
    // Longer than a keyword: "co" is not "c"; and neighbours that share a first letter.
    {"bi", "GRAF /BINARY"},
    {"mag", "GRAF /MAGNITUDE"},
    {"magnitude", "GRAF /MAGNITUDE"},
    {"comp", "GRAF /COMP"},
    {"compx", ""},
    // The underscore is part of the keyword.
    {"quicklabel", ""},
    {"quick", "GRAF /QUICK_LABEL"},
    {"quick_label", "GRAF /QUICK_LABEL"},
    {"/Quick_Label", "GRAF /QUICK_LABEL"},
    // A leading slash costs one more character of the minimum.
    {"/", ""},
    {"/r", "GRAF /RESOLUTION"},
    {"/m", "GRAF /MAGNITUDE"},
    {"/mo", "GRAF /MOVE"},
    {"/s", ""},
    {"/sp", "GRAF /SPLIT"},
    {"/spa", "GRAF /SPARSE"},
    {"/lo", ""},
    {"/logx", "GRAF /LOGX"},
    {"//asf", ""},
    // Letter case does not matter; blanks are characters like any other.
    {"ASF", "GRAF /ASF"},
    {"Asf", "GRAF /ASF"},
    {"/ASF", "GRAF /ASF"},
    {"asf ", ""},
    {" asf", ""},
    {" ", ""},
    // No keyword with its slash is longer than 12 characters.
    {"/quick_label", "GRAF /QUICK_LABEL"},
    {"/quick_labelx", ""},
    {"resolutionxyz", ""},
    {"resolution resolution resolution", ""},
    // The console's own line editing: Backspace erases a character, Esc the line so far.
    {"fcx\b", "GRAF /FC"},
    {"xyz\x1b"
     "fc",
     "GRAF /FC"},
};

// The answer that the typed keys leave after the console's editing.
std::string edited(const std::string& keys) {
    std::string line;
    for (const char c : keys) {
        if (c == '\b') {
            if (!line.empty()) line.pop_back();
        } else if (c == '\x1b') {
            line.clear();
        } else {
            line += c;
        }
    }
    return line;
}

// A screen row as the screen model reports it: trailing blanks removed.
std::string as_row(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The title of the page that the sub-topic loop opened: the first line with text after the
// window clear that follows the opening screens (most pages put a blank line above it). Empty
// when no page was opened.
std::string opened_title(const std::vector<TranscriptEvent>& transcript) {
    int clears = 0;
    for (const TranscriptEvent& e : transcript) {
        if (e.kind == TranscriptEvent::Clear) {
            ++clears;
        } else if (e.kind == TranscriptEvent::Line && clears == 2 && !e.text.empty()) {
            return e.text;
        }
    }
    return {};
}

TEST(GrafSubtopic, AnswerOpensItsPage) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE("answer \"" + c.keys + "\"");
        const bool valid = !c.title.empty();
        // A wrong answer is followed by an empty one, which ends the topic; after a right one
        // a Space serves the page break of /C and /SPLIT.
        Viewer v(std::string(kPastOpening) + c.keys + "\r" + (valid ? " " : "\r"));
        HEADER("GRAFDOC  V 3.5");
        v.start_transcript();
        try {
            MAINGRAFDOC();
        } catch (const OutOfKeys&) {
            ADD_FAILURE() << "the topic asked for more answers";
            continue;
        }
        EXPECT_TRUE(VALID);
        EXPECT_EQ(opened_title(v.transcript()), c.title);
        if (valid) {
            EXPECT_EQ(SUBTOPIC.str(), edited(c.keys));  // as typed: case and slash kept
        } else {
            // The prompt came back below the message, on the same screen.
            EXPECT_EQ(v.keys.remaining(), 0u);
            const std::vector<std::string> bottom = {
                kLastListLine,
                "",
                "Graf sub-topic?",
                as_row(edited(c.keys)),
                "Invalid sub-topic",
                "Graf sub-topic?",
                "",  // the empty answer
                "",  // the cursor's line
            };
            const std::vector<std::string> rows = v.rows();
            EXPECT_EQ(std::vector<std::string>(rows.end() - bottom.size(), rows.end()), bottom);
        }
    }
}

TEST(GrafSubtopic, WrongAnswersScrollUntilOneOpensAPage) {
    constexpr int kWrong = 30;  // more than a window's worth of lines
    std::string keys = kPastOpening;
    for (int i = 0; i < kWrong; ++i) keys += "xyz\r";
    keys += "ic\r";
    const std::vector<Page> pages = run_pages(MAINGRAFDOC, keys);
    EXPECT_TRUE(VALID);

    // Nothing clears the window between the opening screens and the chosen page.
    ASSERT_EQ(pages.size(), 4u);
    std::vector<std::string> want = {kLastListLine, "", "Graf sub-topic?"};
    for (int i = 0; i < kWrong; ++i) {
        want.insert(want.end(), {"xyz", "Invalid sub-topic", "Graf sub-topic?"});
    }
    want.push_back("ic");
    const std::vector<std::string>& opening = pages[2].lines;
    ASSERT_GE(opening.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(opening.end() - want.size(), opening.end()), want);

    EXPECT_TRUE(pages[3].cleared);
    ASSERT_GE(pages[3].lines.size(), 2u);
    EXPECT_EQ(pages[3].lines[1], "GRAF /IC");
}

// Standard input that is not a terminal: whole lines for the prompt, a Space for each page
// break, and an empty line once the input is used up.
class PipedInput : public KeySource {
public:
    explicit PipedInput(std::deque<std::string> lines) : lines_(std::move(lines)) {}
    platform::Key read_key(const std::function<void()>&) override { return platform::Key::character(' '); }
    bool key_waiting() override { return false; }
    std::optional<std::string> read_line() override {
        if (lines_.empty()) return std::string();
        std::string line = lines_.front();
        lines_.pop_front();
        return line;
    }

private:
    std::deque<std::string> lines_;
};

TEST(GrafSubtopic, WithoutATerminalTheAnswerIsALineOfInput) {
    struct Case {
        std::deque<std::string> input;
        std::vector<std::string> bottom;  // last rows of the screen, down to the cursor's line
    };
    const Case cases[] = {
        {{"xyz", "fc"}, {}},
        // The end of the input is an empty answer: the topic ends instead of asking forever.
        {{}, {kLastListLine, "", "Graf sub-topic?", "", ""}},
        {{"xyz"}, {kLastListLine, "", "Graf sub-topic?", "xyz", "Invalid sub-topic", "Graf sub-topic?", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.empty() ? std::string("no input") : c.input.front());
        PipedInput input(c.input);
        Console con{input};
        ConsoleScope scope{con};
        HEADER("GRAFDOC  V 3.5");
        VALID = false;
        MAINGRAFDOC();
        EXPECT_TRUE(VALID);
        if (c.bottom.empty()) {
            EXPECT_EQ(con.screen.row_text(3), "GRAF /FC");
        } else {
            std::vector<std::string> rows;
            for (int r = platform::kScreenRows - static_cast<int>(c.bottom.size()) + 1; r <= platform::kScreenRows;
                 ++r) {
                rows.push_back(con.screen.row_text(r));
            }
            EXPECT_EQ(rows, c.bottom);
        }
    }
}

}  // namespace
}  // namespace grafdoc::test
