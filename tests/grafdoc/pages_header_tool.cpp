/*
 * Lists the header-file, installation, viewing, printing and data-conversion tool topics as
 * TopicPages rows: a name, a call that opens the topic by its request, and the pages it is
 * expected to show. Each page entry gives the number of lines the page shows, whether the window
 * was cleared before it, and the page's first line.
 */
#include "viewer_harness.h"

namespace grafdoc::test {

// Header file topics, installation/viewing/printing tools and data conversion tools: every one
// is a single page on a cleared window.
std::vector<TopicPages> header_tool_pages() {
    // Each row has one page entry, as every topic here is one page. "Vistas" is requested in mixed
    // case while its title reads "VISTAS:", so the request need not match the title's letter case.
    return {
        // Header files.
        {"HEADER FILES", topic("HEADER FILES"), {{22, true, "HEADER FILES:"}}},
        {"DEFAULT HEADER", topic("DEFAULT HEADER"), {{8, true, "Default header:"}}},
        {"DESIGNER", topic("DESIGNER"), {{21, true, "DESIGNER:"}}},
        {"RETOUCH", topic("RETOUCH"), {{16, true, "RETOUCH:"}}},
        {"APPOINT", topic("APPOINT"), {{10, true, "APPOINT:"}}},
        {"PEPPER", topic("PEPPER"), {{6, true, "Pepper:"}}},
        {"FLAT", topic("FLAT"), {{6, true, "FLAT:"}}},
        {"RELIEF", topic("RELIEF"), {{6, true, "RELIEF:"}}},
        // Installation, viewing and printing tools.
        {"OUTFIT", topic("OUTFIT"), {{5, true, "OUTFIT:"}}},
        {"PREFS", topic("PREFS"), {{15, true, "PREFS:"}}},
        {"Vistas", topic("Vistas"), {{8, true, "VISTAS:"}}},
        {"GLANCE", topic("GLANCE"), {{12, true, "GLANCE:"}}},
        {"RECOPY", topic("RECOPY"), {{9, true, "Recopy:"}}},
        {"PURGE", topic("PURGE"), {{9, true, "Purge:"}}},
        {"IMG_PACK", topic("IMG_PACK"), {{10, true, "Img_Pack:"}}},
        {"IMG_UNPK", topic("IMG_UNPK"), {{10, true, "Img_Unpk:"}}},
        // Data conversion tools.
        {"HARMONIC", topic("HARMONIC"), {{8, true, "HARMONIC:"}}},
        {"FITCURVE", topic("FITCURVE"), {{8, true, "FitCurve:"}}},
        {"MIRROR", topic("MIRROR"), {{7, true, "MIRROR:"}}},
        {"TRAC2RAD", topic("TRAC2RAD"), {{8, true, "TRAC2RAD:"}}},
        {"PEPR2RAD", topic("PEPR2RAD"), {{8, true, "PEPR2RAD:"}}},
    };
}

}  // namespace grafdoc::test
