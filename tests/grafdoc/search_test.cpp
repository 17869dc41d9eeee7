// grafdoc -k: which pages the search finds for a word, and the line it shows for each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grafdoc/catalogue.h"
#include "grafdoc/search.h"

namespace grafdoc::test {
namespace {

struct SearchCase {
    const char* name;
    const char* word;
    std::vector<std::pair<std::string, std::string>> hits;  // request, line
};

const SearchCase kCases[] = {
    // Any letter case, in the word and on the page; a topic and its sub-page both listed, in
    // catalogue order, the sub-page named by the topic's keyword and its own answer.
    {"AnyCase",
     "LaserJet",
     {{"SPLIT SCREENS", "Density (for laserjet only; ignored by other printers)"},
      {"Examples", "split file supplied, SPLIT.SPL, was made for a laserjet printer. For a"},
      {"PRINTERS", "HP laserjets."},
      {"PRINTERS H", "HP laserjet:"}}},
    // Only the last page of a fourteen-page topic holds it: the whole page is searched.
    {"LastPageOfALongTopic",
     "bold #",
     {{"DATA FORMAT", "Finally, any line can be made bold with the command \"bold #\", given on a"}}},
    // A printer page that only a key opens.
    {"PrinterPage",
     "1792",
     {{"PRINTERS 2", "The 24 pin Epson can use a bit-map of 1792 horizontal by 1216 vertical pixels."}}},
    // A GRAF option page; the line is shown without its leading blanks.
    {"GrafOptionAndTheOptionList",
     "zoom-inline",
     {{"GRAF", "/ZI                (zoom-inline, specify zoom parameters on command line)"},
      {"GRAF /ZI", "This option, zoom-inline, puts the zoom parameters on the command line.  The"}}},
    // A phrase is searched as it stands.
    {"Phrase", "lissajous figure", {{"Examples", "shape: the Lissajous figure X = sine(3t), Y = sine(16t)."}}},
    // Markers, notes for the pages' editors, the menu and the prompts are not help text.
    {"MarkersAreNotText", "~~", {}},
    {"EditorsNotesAreNotText", "runs on over the break", {}},
    {"MenuIsNotATopic", "Help is also available", {}},
    {"NoSuchWord", "zyxwv", {}},
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsThePagesThatHoldTheWord) {
    const SearchCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> got;
    for (const SearchHit& hit : search_help(c.word)) got.emplace_back(hit.request, hit.line);
    EXPECT_EQ(got, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Words, Search, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// No page is left out: the first line of every page finds that page, under the request that
// opens it.
TEST(SearchEveryPage, EachPageIsFoundByItsFirstLine) {
    auto first_line = [](const grafdoc::Page& page) {
        std::string first;
        for_each_text_line(page, [&](std::string_view line) {
            if (first.empty()) first = std::string(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        });
        return first;
    };
    auto found = [](const std::string& word, const std::string& request) {
        for (const SearchHit& hit : search_help(word))
            if (hit.request == request) return true;
        return false;
    };
    for (const CatalogueRow& row : catalogue()) {
        EXPECT_TRUE(found(first_line(*row.page), std::string(row.keyword))) << row.keyword;
        for (const SubTopicRow& sub : subtopics()) {
            if (row.behaviour && sub.owner == row.behaviour) {
                const std::string request = std::string(row.keyword) + " " + std::string(sub.answer);
                EXPECT_TRUE(found(first_line(*sub.page), request)) << request;
            }
        }
    }
}

}  // namespace
}  // namespace grafdoc::test
