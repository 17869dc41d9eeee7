// Every catalogue row and every sub-topic row, through the request loop's own path: the
// keyword (or the answer) opens exactly the row's page file, its breaks and window clears
// where the file's markers put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafdoc/catalogue.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

// What a page file makes the console record when it is shown on a clear window.
std::vector<TranscriptEvent> expected_events(const grafdoc::Page& page) {
    // The page is shown on a clear window, so the expected record always opens with a Clear before
    // any line of the page.
    std::vector<TranscriptEvent> events{{TranscriptEvent::Clear, {}}};
    std::string_view text = page.text;
    while (!text.empty()) {
        // Cuts off one line at a time; each marker line stands alone, so it is compared whole
        // rather than searched for inside other text.
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        if (line == kMoreMarker) {
            events.push_back({TranscriptEvent::Break, {}});
        } else if (line == kMoreClearMarker) {
            // The more-and-clear marker pauses first and then clears, so a Break comes before the
            // Clear.
            events.push_back({TranscriptEvent::Break, {}});
            events.push_back({TranscriptEvent::Clear, {}});
        } else {
            events.push_back({TranscriptEvent::Line, std::string(line)});
        }
    }
    return events;
}

// Turns events into one text line each, for the want and got dumps in failure messages.
std::string describe(const std::vector<TranscriptEvent>& events) {
    std::string out;
    for (const TranscriptEvent& e : events) {
        switch (e.kind) {
            case TranscriptEvent::Line: out += "| " + e.text + "\n"; break;
            case TranscriptEvent::Clear: out += "<clear>\n"; break;
            case TranscriptEvent::Break: out += "<more>\n"; break;
        }
    }
    return out;
}

// Runs `run` with `keys` and returns what the console recorded.
std::vector<TranscriptEvent> transcript_of(const std::function<void()>& run, std::string_view keys) {
    Viewer v(keys);
    HEADER("GRAFDOC  V 3.5");
    // Recording begins only after HEADER has run.
    v.start_transcript();
    try {
        run();
    } catch (const OutOfKeys&) {
        ADD_FAILURE() << "waited for more keys than given";
    }
    // A closing break is recorded and then dropped if it is last, so the returned events never end
    // in a Break.
    v.con.record_break();
    std::vector<TranscriptEvent> events = v.transcript();
    if (!events.empty() && events.back().kind == TranscriptEvent::Break) events.pop_back();
    return events;
}

std::string spaces_for_breaks(const grafdoc::Page& page) {
    std::string keys;
    // Adds one space for each occurrence of kMoreMarker, one key per pause; ++at starts the next
    // search past the match. Two markers give "  ".
    for (std::size_t at = 0; (at = page.text.find(kMoreMarker, at)) != std::string_view::npos; ++at) keys += ' ';
    return keys;
}

bool starts_with(const std::vector<TranscriptEvent>& all, const std::vector<TranscriptEvent>& part, std::size_t from) {
    // Checks the length first so that all is never indexed past its end; an empty part matches at
    // any from up to all.size().
    if (from + part.size() > all.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (all[from + i].kind != part[i].kind || all[from + i].text != part[i].text) return false;
    return true;
}

TEST(Catalogue, EveryKeywordOpensItsPage) {
    for (const CatalogueRow& row : catalogue()) {
        SCOPED_TRACE(std::string(row.keyword));
        // Enter after the page: no printer chosen, no GRAF option asked for.
        const auto got = transcript_of(topic(std::string(row.keyword)), spaces_for_breaks(*row.page) + "\r");
        const auto want = expected_events(*row.page);
        EXPECT_TRUE(starts_with(got, want, 0)) << "want:\n" << describe(want) << "got:\n" << describe(got);
        // Rows with a behaviour may record more after their page, so only plain rows must match
        // the expected events exactly.
        if (!row.behaviour) {
            EXPECT_EQ(got.size(), want.size()) << describe(got);
        }
    }
}

TEST(Catalogue, EverySubTopicAnswerOpensItsPage) {
    for (const SubTopicRow& row : subtopics()) {
        SCOPED_TRACE(std::string(row.answer));
        const bool graf = row.owner == MAINGRAFDOC;
        ASSERT_TRUE(graf || row.owner == HELP_PRINTERS);
        const grafdoc::Page& owner_page = page_of(row.owner);
        // A GRAF sub-topic needs the owner page's pauses passed, then the answer and Enter; the
        // printers topic takes the answer alone.
        const std::string keys =
            graf ? spaces_for_breaks(owner_page) + std::string(row.answer) + "\r" : std::string(row.answer);
        const auto got = transcript_of(topic(graf ? "GRAF" : "PRINTERS"), keys + spaces_for_breaks(*row.page));
        const auto want = expected_events(*row.page);
        // Guards the subtraction below, which would wrap around if got were shorter than want.
        ASSERT_GE(got.size(), want.size()) << describe(got);
        // The sub-topic page comes after the owner page, so it is matched at the end of the
        // record.
        EXPECT_TRUE(starts_with(got, want, got.size() - want.size())) << "want at the end:\n"
                                                                      << describe(want) << "got:\n"
                                                                      << describe(got);
    }
}

// The menu lists every topic's label once, and nothing else between its headings.
TEST(Catalogue, MenuListsEveryLabel) {
    std::string menu;
    for_each_text_line(menu_page(), [&](std::string_view line) { menu += std::string(line) + "\n"; });
    std::size_t labels = 0;
    for (const CatalogueRow& row : catalogue()) {
        EXPECT_NE(menu.find(std::string(row.label)), std::string::npos) << row.label;
        ++labels;
    }
    std::size_t words_in_grid = 0;
    // Empty lines and the line starting with "Help is" are skipped; every other line counts one
    // word per 20-column slot it reaches, so a 45-character line counts 3.
    for_each_text_line(menu_page(), [&](std::string_view line) {
        if (line.empty() || line.starts_with("Help is")) return;
        for (std::size_t col = 0; col < line.size(); col += 20) ++words_in_grid;
    });
    EXPECT_EQ(words_in_grid, labels);
}

}  // namespace
}  // namespace grafdoc::test
