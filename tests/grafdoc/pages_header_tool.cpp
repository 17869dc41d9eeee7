#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

std::vector<TopicPages> header_tool_pages() {
    return {
    };
}

}  // namespace grafdoc::test
