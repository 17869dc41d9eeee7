#include "grafdoc/catalogue.h"

#include "grafdoc/helpsubs.h"

namespace grafdoc {

const Page& PAGE_OF(void (*behaviour)()) {
    for (const CatalogueRow& row : CATALOGUE())
        if (row.behaviour == behaviour) return *row.page;
    return MENU_PAGE();  // unreachable: the generator only declares behaviours that rows name
}

void WRITE_PAGE(const Page& page) {
    std::string_view text = page.text;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (line == kMoreMarker) {
            MORE();
        } else if (line == kMoreClearMarker) {
            MORE();
            CLEAR_WINDOW();
        } else {
            WRITELN(line);
        }
    }
}

void SHOW_PAGE(const Page& page) {
    VALID = true;
    CLEAR_WINDOW();
    WRITE_PAGE(page);
}

void DISPLAY_MENU() { WRITE_PAGE(MENU_PAGE()); }

}  // namespace grafdoc
