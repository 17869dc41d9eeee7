#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// Data utility topics and display/output topics. Second pages continue below the first, so
// they start uncleared; Arrows and Slides open their second page with a blank line.
std::vector<TopicPages> utility_pages() {
    return {
        {"Inscribe", HELP_INSCRIBE, {{21, true, "Inscribe:"}, {2, false}}},
        {"Metrics", HELP_METRICS, {{22, true, "Metrics:"}, {21, false}}},
        {"NumList", HELP_NUMLIST, {{11, true, "NumList:"}}},
        {"JoinDat", HELP_JOINDAT, {{10, true, "JoinDat:"}}},
        {"Col2Curv", HELP_COL2CURV, {{11, true, "Col2Curv:"}}},
        {"Col2Pepr", HELP_COL2PEPR, {{11, true, "Col2Pepr:"}}},
        {"Probe", HELP_PROBE, {{12, true, "Probe:"}}},
        {"Arrows", HELP_ARROWS, {{22, true, "Arrows:"}, {18, false}}},
        {"Complex Data", HELP_COMPLEX, {{24, true, "Complex Data:"}, {21, false}}},
        {"PCX Files", HELP_PCX, {{6, true, "PCX Files:"}}},
        {"Slides", HELP_SLIDES, {{20, true, "Slides:"}, {12, false}}},
        {"Line type", HELP_LINETYPE, {{17, true, "Line type:"}}},
        {"Program Limits", HELP_LIMITS, {{18, true, "Program Limits:"}}},
    };
}

}  // namespace grafdoc::test
