// The help's data: the pages (grafdoc/pages/*.txt, built into the program) and the catalogue
// table that says which request opens which page, in which order requests are tested, and
// what the menu lists. The tables are generated at build time from grafdoc/pages.
#pragma once

#include <span>
#include <string_view>

namespace grafdoc {

// One page file as the screen shows it, one line after another. A line "~~ more" stands for
// a "-- more --" break after which the text goes on below; "~~ more, clear" for one after
// which the window is cleared.
struct Page {
    std::string_view name;  // path under grafdoc/pages, without .txt
    std::string_view text;
};

inline constexpr std::string_view kMoreMarker = "~~ more";
inline constexpr std::string_view kMoreClearMarker = "~~ more, clear";

struct CatalogueRow {
    std::string_view keyword;
    int min_length;
    std::string_view label;  // the menu's text
    const Page* page;
    void (*behaviour)();  // nullptr: the page is simply shown
    bool self_tested;     // the behaviour is offered every request and tests TOPIC itself
};

// A page that a topic's behaviour opens with an answer of its own (GRAF options, printers).
struct SubTopicRow {
    void (*owner)();
    std::string_view answer;
    int min_length;
    const Page* page;
};

// Every topic row in test order: the self-tested ones first, then the dispatch chain.
std::span<const CatalogueRow> catalogue();
std::span<const CatalogueRow> self_tested_keywords();
std::span<const CatalogueRow> dispatch_chain();
std::span<const SubTopicRow> subtopics();
std::span<const Page> pages();
const Page& menu_page();

// The page of the row whose behaviour is `behaviour`.
const Page& page_of(void (*behaviour)());

// Writes a page from the cursor down, with its breaks.
void write_page(const Page& page);
// Serves a request with a page: VALID, a clear window, the page.
void show_page(const Page& page);

// Writes the 23-line menu of topics from the cursor down.
void DISPLAY_MENU();

// Calls each line of the page that the screen shows (markers left out).
template <typename F>
void for_each_text_line(const Page& page, F&& f) {
    std::string_view text = page.text;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (line != kMoreMarker && line != kMoreClearMarker) f(line);
    }
}

}  // namespace grafdoc
