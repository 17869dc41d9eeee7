#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// Header file topics, installation/viewing/printing tools and data conversion tools: every one
// is a single page on a cleared window.
std::vector<TopicPages> header_tool_pages() {
    return {
        // Header files.
        {"HEADER FILES", HELP_HEADER_FILES, {{22, true, "HEADER FILES:"}}},
        {"DEFAULT HEADER", HELP_DEFAULT_HEADER, {{8, true, "Default header:"}}},
        {"DESIGNER", HELP_DESIGNER, {{21, true, "DESIGNER:"}}},
        {"RETOUCH", HELP_RETOUCH, {{16, true, "RETOUCH:"}}},
        {"APPOINT", HELP_APPOINT, {{10, true, "APPOINT:"}}},
        {"PEPPER", HELP_PEPPER, {{6, true, "Pepper:"}}},
        {"FLAT", HELP_FLAT, {{6, true, "FLAT:"}}},
        {"RELIEF", HELP_RELIEF, {{6, true, "RELIEF:"}}},
        // Installation, viewing and printing tools.
        {"OUTFIT", HELP_OUTFIT, {{5, true, "OUTFIT:"}}},
        {"PREFS", HELP_PREFS, {{15, true, "PREFS:"}}},
        {"Vistas", HELP_VISTAS, {{8, true, "VISTAS:"}}},
        {"GLANCE", HELP_GLANCE, {{12, true, "GLANCE:"}}},
        {"RECOPY", HELP_RECOPY, {{9, true, "Recopy:"}}},
        {"PURGE", HELP_PURGE, {{9, true, "Purge:"}}},
        {"IMG_PACK", HELP_IMG_PACK, {{10, true, "Img_Pack:"}}},
        {"IMG_UNPK", HELP_IMG_UNPK, {{10, true, "Img_Unpk:"}}},
        // Data conversion tools.
        {"HARMONIC", HELP_HARMONIC, {{8, true, "HARMONIC:"}}},
        {"FITCURVE", HELP_FITCURVE, {{8, true, "FitCurve:"}}},
        {"MIRROR", HELP_MIRROR, {{7, true, "MIRROR:"}}},
        {"TRAC2RAD", HELP_TRAC2RAD, {{8, true, "TRAC2RAD:"}}},
        {"PEPR2RAD", HELP_PEPR2RAD, {{8, true, "PEPR2RAD:"}}},
    };
}

}  // namespace grafdoc::test
