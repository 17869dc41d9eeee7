#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// The GRAF topic's axis, label, legend, output and drawing-mode option pages, called directly:
// the sub-topic loop clears the window before it calls one, so no page clears by itself. Every
// page but /SPLIT opens with a blank line above its title, so only /SPLIT's title can be named
// as a first line here. The second page of /C must begin inside the sentence on the s command,
// which pins its page break to the right line.
std::vector<TopicPages> graf_axis_output_pages() {
    return {
        // Axis, label and legend.
        {"GRAF /PX", GRAF_PX, {{10, false}}},
        {"GRAF /PY", GRAF_PY, {{10, false}}},
        {"GRAF /IX", GRAF_IX, {{10, false}}},
        {"GRAF /IY", GRAF_IY, {{10, false}}},
        {"GRAF /IZ", GRAF_IZ, {{10, false}}},
        {"GRAF /ASF", GRAF_ASF, {{20, false}}},
        {"GRAF /LABEL", GRAF_LABEL, {{12, false}}},
        {"GRAF /QUICK_LABEL", GRAF_QUICK_LABEL, {{12, false}}},
        {"GRAF /BL", GRAF_BL, {{7, false}}},
        {"GRAF /SL", GRAF_SL, {{17, false}}},
        {"GRAF /MOVE", GRAF_MOVE, {{11, false}}},
        {"GRAF /SIDE", GRAF_SIDE, {{6, false}}},
        {"GRAF /IC", GRAF_IC, {{10, false}}},
        {"GRAF /IR", GRAF_IR, {{11, false}}},
        {"GRAF /DOTS", GRAF_DOTS, {{16, false}}},
        {"GRAF /SPARSE", GRAF_SPARSE, {{14, false}}},
        // Output and drawing mode.
        {"GRAF /RESOLUTION", GRAF_RESOLUTION, {{16, false}}},
        {"GRAF /HS", GRAF_HS, {{14, false}}},
        {"GRAF /FONT", GRAF_FONT, {{14, false}}},
        {"GRAF /PCX", GRAF_PCX, {{7, false}}},
        {"GRAF /WPL", GRAF_WPL, {{13, false}}},
        {"GRAF /WPC", GRAF_WPC, {{12, false}}},
        {"GRAF /SAVE", GRAF_SAVE, {{14, false}}},
        {"GRAF /COMP", GRAF_COMP, {{14, false}}},
        {"GRAF /ENV", GRAF_ENV, {{20, false}}},
        {"GRAF /SPLIT", GRAF_SPLIT, {{22, false, "GRAF /SPLIT"}, {15, false}}},
        {"GRAF /C", GRAF_C,
         {{22, false}, {12, false, "of an average density given by the last value, shade: an integer"}}},
        {"GRAF /WIN", GRAF_WIN, {{15, false}}},
    };
}

}  // namespace grafdoc::test
