// Searching the whole help for a word: which request opens each page that holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grafdoc {

struct SearchHit {
    std::string request;  // as typed at "Help topic? ", then the sub-topic's answer or key
    std::string line;     // the page's first line that holds the word, without leading blanks
};

// Every topic page, then each of its sub-topic pages, in catalogue order, whose text holds
// `word` in any letter case.
std::vector<SearchHit> search_help(std::string_view word);

}  // namespace grafdoc
