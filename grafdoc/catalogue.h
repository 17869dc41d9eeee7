// The one table of help topics: keyword, minimum abbreviation length and the procedure that
// shows it, in the order the request loop tests them.
#pragma once

#include <span>
#include <string_view>

namespace grafdoc {

struct CatalogueRow {
    std::string_view keyword;
    int min_length;
    void (*handler)();
};

// The 58 keywords of the dispatch chain, in test order.
std::span<const CatalogueRow> DISPATCH_CHAIN();

// The three keywords that SPLITSCR and ASF test themselves, before the chain.
std::span<const CatalogueRow> SELF_TESTED_KEYWORDS();

// Writes the 23-line menu of topics from the cursor down.
void DISPLAY_MENU();

}  // namespace grafdoc
