#include "viewer_harness.h"

namespace grafdoc::test {

// Data utility topics and display/output topics. Second pages continue below the first, so
// they start uncleared; Arrows and Slides open their second page with a blank line.
std::vector<TopicPages> utility_pages() {
    return {
        {"Inscribe", topic("Inscribe"), {{21, true, "Inscribe:"}, {2, false}}},
        {"Metrics", topic("Metrics"), {{22, true, "Metrics:"}, {21, false}}},
        {"NumList", topic("NumList"), {{11, true, "NumList:"}}},
        {"JoinDat", topic("JoinDat"), {{10, true, "JoinDat:"}}},
        {"Col2Curv", topic("Col2Curv"), {{11, true, "Col2Curv:"}}},
        {"Col2Pepr", topic("Col2Pepr"), {{11, true, "Col2Pepr:"}}},
        {"Probe", topic("Probe"), {{12, true, "Probe:"}}},
        {"Arrows", topic("Arrows"), {{22, true, "Arrows:"}, {18, false}}},
        {"Complex Data", topic("Complex Data"), {{24, true, "Complex Data:"}, {21, false}}},
        {"PCX Files", topic("PCX Files"), {{6, true, "PCX Files:"}}},
        {"Slides", topic("Slides"), {{20, true, "Slides:"}, {12, false}}},
        {"Line type", topic("Line type"), {{17, true, "Line type:"}}},
        {"Program Limits", topic("Program Limits"), {{18, true, "Program Limits:"}}},
    };
}

}  // namespace grafdoc::test
