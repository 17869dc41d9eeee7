#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// The long reference topics. SPLITSCR and ASF test the request themselves, so their rows set
// the request first. Pages that run on below the previous one start uncleared: page 11 of the
// data format, pages 2 and 3 of split screens, the second page of PANES, the last page of the
// ASF format and page 7 of the examples.
std::vector<TopicPages> reference_pages() {
    return {
        {"Data format", topic("Data format"),
         {{13, true, "Data format:"}, {14, true}, {13, true}, {23, true}, {22, true}, {20, true},
          {20, true}, {18, true}, {13, true}, {21, true}, {5, false}, {19, true}, {17, true},
          {13, true}}},
        {"Split screens", [] { TOPIC = "SPLIT SCREENS"; SPLITSCR(); },
         {{20, true, "Split screens:"}, {22, false}, {11, false}}},
        {"Panes", [] { TOPIC = "PANES"; SPLITSCR(); },
         {{22, true, "PANES:"}, {13, false}}},
        {"ASF format", [] { TOPIC = "ASF FORMAT"; ASF(); },
         {{22, true, "Axis Specification Files: File Format:"},
          {22, true, "The content and format of the ASF is as follows:"},
          {21, true, "Example:"},
          {8, false}}},
        {"Examples", topic("Examples"),
         {{8, true, "EXAMPLES:"}, {22, true}, {9, true}, {15, true}, {9, true}, {22, true},
          {2, false}, {11, true}, {5, true}}},
    };
}

}  // namespace grafdoc::test
