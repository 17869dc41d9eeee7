#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// The GRAF topic's opening screens, answered with an empty sub-topic, and the data reading and
// conversion option pages. Those pages open with a blank line before their title, so their
// first line is not given here; graf_subtopic_test.cpp finds every option page by its title.
std::vector<TopicPages> graf_data_pages() {
    return {
        {"GRAF",
         MAINGRAFDOC,
         {{24, true},
          {22, false, "  /HS                (Hires plot size specified inline)"},
          // The last seven options, a blank line, the prompt and the empty answer's line.
          {10, false, "  /SPARSE            (Sparse icon marks and transverse lines)"}},
         "  \r"},
        {"GRAF /BINARY", GRAF_BINARY, {{15, false}}},
        {"GRAF /RAW", GRAF_RAW, {{18, false}}},
        {"GRAF /IGNORE", GRAF_IGNORE, {{17, false}}},
        {"GRAF /DECIBELS", GRAF_DECIBELS, {{7, false}}},
        {"GRAF /DBI", GRAF_DBI, {{13, false}}},
        {"GRAF /LOGX", GRAF_LOGX, {{21, false}}},
        {"GRAF /LOGY", GRAF_LOGY, {{20, false}}},
        {"GRAF /NORMALIZE", GRAF_NORMALIZE, {{7, false}}},
        {"GRAF /MAGNITUDE", GRAF_MAGNITUDE, {{13, false}}},
        {"GRAF /FC", GRAF_FC, {{14, false}}},
        {"GRAF /ZOOM", GRAF_ZOOM, {{9, false}}},
        {"GRAF /ZI", GRAF_ZI, {{12, false}}},
    };
}

}  // namespace grafdoc::test
