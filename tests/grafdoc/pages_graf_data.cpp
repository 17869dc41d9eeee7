#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

std::vector<TopicPages> graf_data_pages() {
    return {
    };
}

}  // namespace grafdoc::test
