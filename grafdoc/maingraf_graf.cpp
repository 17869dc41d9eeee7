// The GRAF topic: the calling format and option list of the main plotting command, then a
// prompt for one option whose page is shown before the topic returns.
#include <string_view>

#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

namespace {

// The page of the first row that accepts the answer, with or without its slash.
const Page* FIND_SUBTOPIC(const STRING20& answer) {
    for (const SubTopicRow& row : SUBTOPICS()) {
        if (row.owner != MAINGRAFDOC) continue;
        const std::string_view slashed = row.answer;
        const std::string_view bare = slashed.substr(slashed.starts_with('/') ? 1 : 0);
        if (PART_OF(answer, slashed, row.min_length + 1) || PART_OF(answer, bare, row.min_length)) return row.page;
    }
    return nullptr;
}

}  // namespace

void MAINGRAFDOC() {
    SHOW_PAGE(PAGE_OF(MAINGRAFDOC));

    // VALID doubles as the loop condition: an answer that opens a page or an empty answer both
    // leave it set, so the main loop never reports the GRAF request as invalid.
    VALID = false;
    while (!VALID) {
        WRITELN("Graf sub-topic?");
        SUBTOPIC = READ_CONSOLE_LINE();
        if (const Page* page = FIND_SUBTOPIC(SUBTOPIC)) {
            SHOW_PAGE(*page);
        } else if (!SUBTOPIC.empty()) {
            WRITELN("Invalid sub-topic");
        } else {
            VALID = true;
        }
    }
}

}  // namespace grafdoc
