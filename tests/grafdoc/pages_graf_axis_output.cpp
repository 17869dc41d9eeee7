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
        {"GRAF /PX", graf_option("/PX"), {{10, false}}},
        {"GRAF /PY", graf_option("/PY"), {{10, false}}},
        {"GRAF /IX", graf_option("/IX"), {{10, false}}},
        {"GRAF /IY", graf_option("/IY"), {{10, false}}},
        {"GRAF /IZ", graf_option("/IZ"), {{10, false}}},
        {"GRAF /ASF", graf_option("/ASF"), {{20, false}}},
        {"GRAF /LABEL", graf_option("/LABEL"), {{12, false}}},
        {"GRAF /QUICK_LABEL", graf_option("/QUICK_LABEL"), {{12, false}}},
        {"GRAF /BL", graf_option("/BL"), {{7, false}}},
        {"GRAF /SL", graf_option("/SL"), {{17, false}}},
        {"GRAF /MOVE", graf_option("/MOVE"), {{11, false}}},
        {"GRAF /SIDE", graf_option("/SIDE"), {{6, false}}},
        {"GRAF /IC", graf_option("/IC"), {{10, false}}},
        {"GRAF /IR", graf_option("/IR"), {{11, false}}},
        {"GRAF /DOTS", graf_option("/DOTS"), {{16, false}}},
        {"GRAF /SPARSE", graf_option("/SPARSE"), {{14, false}}},
        // Output and drawing mode.
        {"GRAF /RESOLUTION", graf_option("/RESOLUTION"), {{16, false}}},
        {"GRAF /HS", graf_option("/HS"), {{14, false}}},
        {"GRAF /FONT", graf_option("/FONT"), {{14, false}}},
        {"GRAF /PCX", graf_option("/PCX"), {{7, false}}},
        {"GRAF /WPL", graf_option("/WPL"), {{13, false}}},
        {"GRAF /WPC", graf_option("/WPC"), {{12, false}}},
        {"GRAF /SAVE", graf_option("/SAVE"), {{14, false}}},
        {"GRAF /COMP", graf_option("/COMP"), {{14, false}}},
        {"GRAF /ENV", graf_option("/ENV"), {{20, false}}},
        {"GRAF /SPLIT", graf_option("/SPLIT"), {{22, false, "GRAF /SPLIT"}, {15, false}}},
        {"GRAF /C", graf_option("/C"),
         {{22, false}, {12, false, "of an average density given by the last value, shade: an integer"}}},
        {"GRAF /WIN", graf_option("/WIN"), {{15, false}}},
    };
}

}  // namespace grafdoc::test
