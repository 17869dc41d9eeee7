// SPLIT: the split screen topics. SPLITSCR is offered every request ahead of the dispatch chain
// and decides for itself; it serves two keywords, and tests the second whatever the first gave.
#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

void SPLITSCR() {
    for (const CatalogueRow& row : SELF_TESTED_KEYWORDS())
        if (row.behaviour == SPLITSCR && PART_OF(TOPIC, row.keyword, row.min_length)) SHOW_PAGE(*row.page);
}

}  // namespace grafdoc
