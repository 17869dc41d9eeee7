// SPLIT: the split screen topics. SPLITSCR is offered every request ahead of the dispatch chain
// and decides for itself; it serves two keywords, and tests the second whatever the first gave.
#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

void SPLITSCR() {
    for (const CatalogueRow& row : self_tested_keywords())
        if (row.behaviour == SPLITSCR && PART_OF(TOPIC, row.keyword, row.min_length)) show_page(*row.page);
}

}  // namespace grafdoc
