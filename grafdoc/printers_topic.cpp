// The printers topic: its page ends with a menu of printers, and one key opens a printer's page.
#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

void HELP_PRINTERS() {
    show_page(page_of(HELP_PRINTERS));
    KEY = readkey();
    if (KEY == 0) {
        // An extended key (arrow, function key) chooses nothing. Its scan code is taken here
        // too, so that the key is used up whole instead of answering the next wait for a key.
        static_cast<void>(readkey());
        return;
    }
    const char key[] = {KEY, '\0'};
    for (const SubTopicRow& row : subtopics()) {
        if (row.owner == HELP_PRINTERS && PART_OF(key, row.answer, row.min_length)) {
            clear_window();
            write_page(*row.page);
            return;
        }
    }
    // Any other key (Esc included) leaves the menu page on the screen.
}

}  // namespace grafdoc
