// ASF_UNIT: the axis specification file topic. ASF is offered every request right after
// SPLITSCR and decides for itself whether the request is its own.
#include "grafdoc/catalogue.h"
#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"

namespace grafdoc {

void ASF() {
    for (const CatalogueRow& row : self_tested_keywords())
        if (row.behaviour == ASF && PART_OF(TOPIC, row.keyword, row.min_length)) show_page(*row.page);
}

}  // namespace grafdoc
