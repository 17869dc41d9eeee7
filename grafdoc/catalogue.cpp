/*
 * Turns catalogue pages into screen output. page_of finds a page through its row's behaviour, and
 * write_page walks a page's text line by line, turning the two marker lines into breaks. show_page
 * and DISPLAY_MENU both build on write_page.
 */
#include "grafdoc/catalogue.h"

#include "grafdoc/helpsubs.h"

namespace grafdoc {

const Page& page_of(void (*behaviour)()) {
    for (const CatalogueRow& row : catalogue())
        if (row.behaviour == behaviour) return *row.page;
    return menu_page();  // unreachable: the generator only declares behaviours that rows name
}

void write_page(const Page& page) {
    std::string_view text = page.text;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // A last line that has no newline is taken whole, so the loop ends instead of stopping on
        // npos.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (line == kMoreMarker) {
            MORE();
        } else if (line == kMoreClearMarker) {
            MORE();
            clear_window();
        } else {
            writeln(line);
        }
    }
}

void show_page(const Page& page) {
    VALID = true;
    clear_window();
    write_page(page);
}

void DISPLAY_MENU() { write_page(menu_page()); }

}  // namespace grafdoc
