#include "viewer_harness.h"

namespace grafdoc::test {

// The GRAF topic's opening screens, answered with an empty sub-topic, and the data reading and
// conversion option pages. Those pages open with a blank line before their title, so their
// first line is not given here; graf_subtopic_test.cpp finds every option page by its title.
std::vector<TopicPages> graf_data_pages() {
    return {
        {"GRAF",
         topic("GRAF"),
         {{24, true},
          {22, false, "  /HS                (Hires plot size specified inline)"},
          // The last seven options, a blank line, the prompt and the empty answer's line.
          {10, false, "  /SPARSE            (Sparse icon marks and transverse lines)"}},
         "  \r"},
        {"GRAF /BINARY", graf_option("/BINARY"), {{15, false}}},
        {"GRAF /RAW", graf_option("/RAW"), {{18, false}}},
        {"GRAF /IGNORE", graf_option("/IGNORE"), {{17, false}}},
        {"GRAF /DECIBELS", graf_option("/DECIBELS"), {{7, false}}},
        {"GRAF /DBI", graf_option("/DBI"), {{13, false}}},
        {"GRAF /LOGX", graf_option("/LOGX"), {{21, false}}},
        {"GRAF /LOGY", graf_option("/LOGY"), {{20, false}}},
        {"GRAF /NORMALIZE", graf_option("/NORMALIZE"), {{7, false}}},
        {"GRAF /MAGNITUDE", graf_option("/MAGNITUDE"), {{13, false}}},
        {"GRAF /FC", graf_option("/FC"), {{14, false}}},
        {"GRAF /ZOOM", graf_option("/ZOOM"), {{9, false}}},
        {"GRAF /ZI", graf_option("/ZI"), {{12, false}}},
    };
}

}  // namespace grafdoc::test
