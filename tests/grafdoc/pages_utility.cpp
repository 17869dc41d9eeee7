#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

std::vector<TopicPages> utility_pages() {
    return {
    };
}

}  // namespace grafdoc::test
