// The GRAF topic: the calling format and option list of the main plotting command, then a
// prompt for one option whose page is shown before the topic returns.
#include <string_view>

#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

namespace {

// The page of the first row that accepts the answer, with or without its slash.
const Page* find_subtopic(const STRING20& answer) {
    for (const SubTopicRow& row : subtopics()) {
        if (row.owner != MAINGRAFDOC) continue;
        const std::string_view slashed = row.answer;
        const std::string_view bare = slashed.substr(slashed.starts_with('/') ? 1 : 0);
        if (PART_OF(answer, slashed, row.min_length + 1) || PART_OF(answer, bare, row.min_length)) return row.page;
    }
    return nullptr;
}

}  // namespace

void MAINGRAFDOC() {
    show_page(page_of(MAINGRAFDOC));

    // VALID doubles as the loop condition: an answer that opens a page or an empty answer both
    // leave it set, so the main loop never reports the GRAF request as invalid.
    VALID = false;
    while (!VALID) {
        writeln("Graf sub-topic?");
        SUBTOPIC = read_console_line();
        if (const Page* page = find_subtopic(SUBTOPIC)) {
            show_page(*page);
        } else if (!SUBTOPIC.empty()) {
            writeln("Invalid sub-topic");
        } else {
            VALID = true;
        }
    }
}

}  // namespace grafdoc
